; The registers a SWI stops with: saved from its frame, and shown.

; swi_save: the first call of a SWI handler; copies the frame the SWI
; pushed to REGCC..REGPC and S from before it to REGSP. Changes D and X.
swi_save subroutine
        tsx                 ; X -> this call's return address, the frame above
        ldd 2,x             ; the frame's seven bytes, in its order
        std REGCC
        ldd 4,x
        std REGA
        ldd 6,x
        std REGX+1
        ldaa 8,x
        staa REGPC+1
        ldab #8             ; S before the SWI: above the frame's last byte
        abx
        stx REGSP
        rts
        if REGB != REGCC+1 || REGA != REGB+1 || REGX != REGA+1 || REGPC != REGX+2
        echo "swi_save copies the frame to REGCC..REGPC as one block"
        err
        endif

; pr_regs: print the saved registers on one line. Changes X.
pr_regs subroutine
        psha
        pshb
        ldx #.names         ; each name follows the one before it
        ldd REGPC
        bsr .word
        ldaa REGA
        bsr .byte
        ldaa REGB
        bsr .byte
        ldd REGX
        bsr .word
        ldd REGSP
        bsr .word
        ldaa REGCC
        bsr .byte
        ldaa #CR
        jsr putchar
        pulb
        pula
        rts
; The name at X (prstr keeps A and B), then the register in A or D (the
; hexadecimal printers keep X).
        if BASIC14K         ; (prstr in reach in the 14K image)
.byte   bsr prstr
        jmp pr_hex8
.word   bsr prstr
        else
.byte   jsr prstr
        jmp pr_hex8
.word   jsr prstr
        endif
        jmp pr_hex16
.names  dc.b "PC=", 0, " A=", 0, " B=", 0, " X=", 0, " S=", 0, " CC=", 0
