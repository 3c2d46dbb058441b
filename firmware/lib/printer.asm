; The printer port. A line ends with CR alone.

; prn_out: print A once the printer takes it. Keeps every register.
prn_out subroutine
        pshb
.ready  ldab PRNSTAT
        bitb #2
        beq .ready
        staa PRNDATA
        pulb
        rts
