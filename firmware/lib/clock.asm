; The interrupt: a tick counter, about 19.5 ticks a second, kept short.

irq_tick subroutine
        ldx TICKS
        inx
        stx TICKS
        rti
