; The registers a SWI stops with: saved from its frame, and shown.

; swi_save: the first call of a SWI handler; copies the frame the SWI
; pushed to REGCC..REGPC and S from before it to REGSP. Changes D and X.
swi_save subroutine
        tsx                 ; X -> this call's return address, the frame above
        ldaa 2,x
        staa REGCC
        ldaa 3,x
        staa REGB
        ldaa 4,x
        staa REGA
        ldd 5,x
        std REGX
        ldd 7,x
        std REGPC
        stx REGSP
        ldd REGSP
        addd #8
        std REGSP
        rts

; pr_regs: print the saved registers on one line. Changes X.
pr_regs subroutine
        psha
        pshb
        ldx #.names         ; each name follows the one before it
        jsr prstr
        ldd REGPC
        jsr pr_hex16
        jsr prstr
        ldaa REGA
        jsr pr_hex8
        jsr prstr
        ldaa REGB
        jsr pr_hex8
        jsr prstr
        ldd REGX
        jsr pr_hex16
        jsr prstr
        ldd REGSP
        jsr pr_hex16
        jsr prstr
        ldaa REGCC
        jsr pr_hex8
        ldaa #CR
        jsr putchar
        pulb
        pula
        rts
.names  dc.b "PC=", 0, " A=", 0, " B=", 0, " X=", 0, " S=", 0, " CC=", 0
