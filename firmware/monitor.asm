; The monitor image, $F800-$FFFF, of the 8K configuration: the vectors and
; entries, most routines that the 8K BASIC shares with it (screen, editor,
; numbers, printer, the Escape hook) and the monitor itself. The tape routines live in the
; 8K BASIC image; the monitor calls them through its table. RESET goes to
; the 8K BASIC's cold start, NMI to its warm start.
;
; Fixed addresses: the jump table at $F800 that the 8K BASIC calls, IRQ
; $F84E, SWI $F853, NMI $F858, RESET $FECC, the vectors at $FFF8. The
; entries are jumps; five bytes apart, they leave no room for more. The
; modules are spread over the gaps so that each fills its own.

        processor 6803
BASIC14K equ 0
        include "lib/hardware.asm"
        include "lib/ram.asm"
        include "lib/layout.asm"
        include "lib/entries.asm"

TABLEHERE set 0
        seg.u basic8ktable
        org $C000
        include "basic/table8k.asm"

TABLEHERE set 1
        seg monitor
        org $F800
        include "monitor/table.asm"
        include "lib/clock.asm"
        include "lib/printer.asm"

        PLACE $F84E
IRQ_ENTRY
        jmp irq_tick
        PLACE $F853
SWI_ENTRY
        jmp mon_swi
        PLACE $F858
NMI_ENTRY
        jmp warm

        include "lib/screen.asm"
        include "lib/editor.asm"
        include "lib/numbers.asm"
        include "lib/regs.asm"
        include "monitor/commands.asm"
        include "monitor/args.asm"
        include "lib/keyboard.asm"

        PLACE $FECC
RESET_ENTRY
        jmp cold

        include "monitor/tapecmds.asm"

        PLACE $FFF8
        dc.w IRQ_ENTRY, SWI_ENTRY, NMI_ENTRY, RESET_ENTRY
