; Numbers on the output: decimal and hexadecimal.

        if BASIC14K
; pr_dec16: print D as an unsigned decimal number. Keeps X. The number
; library writes it (FAC and its work cells are lost): small rather than
; fast, for line numbers, errors and the banner.
pr_dec16 subroutine
        pshx
        jsr futof
        jsr fstr            ; a blank, then the digits
        inx
        jsr prstr
        pulx
        rts
        else
; pr_dec16: print D as an unsigned decimal number. Keeps X.
pr_dec16 subroutine
        pshx
        std NUMVAL
        clr NUMSHOWN
        ldx #.powers
.digit  ldab #'0
        stab NUMDIG
        ldd NUMVAL
.count  subd 0,x
        bcs .shown
        std NUMVAL
        inc NUMDIG
        bra .count
.shown  ldaa NUMDIG
        cmpa #'0
        bne .print
        tst NUMSHOWN        ; no leading zeros
        beq .skip
.print  jsr putchar
        inc NUMSHOWN
.skip   inx
        inx
        cpx #.units
        bne .digit
        ldaa NUMVAL+1       ; the units digit always shows
        adda #'0
        jsr putchar
        pulx
        rts
.powers dc.w 10000, 1000, 100, 10
.units
        endif

; pr_hex16: print D as four hexadecimal digits. Keeps every register.
pr_hex16 subroutine
        bsr pr_hex8
        psha
        tba
        bsr pr_hex8
        pula
        rts

; pr_hex8: print A as two hexadecimal digits. Keeps every register.
pr_hex8 subroutine
        psha
        lsra
        lsra
        lsra
        lsra
        bsr .digit
        pula
        psha
        anda #$0F
        bsr .digit
        pula
        rts
.digit  adda #'0
        cmpa #'9+1
        bcs .out
        adda #'A-'9-1
.out    jmp putchar
