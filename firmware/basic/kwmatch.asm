; Finding a keyword of the table in tokens.asm at the text being
; tokenised (crunch.asm).

; kwmatch: the keyword the text at T0 starts with.
; Out: A = its token (N set), X = the text after it; A = 0: none.
kwmatch subroutine
        ldx #kwtab
        ldab #$80
.entry  pshb                ; T4: the text, from its start again
        ldd T0
        std T4
        pulb
.char   ldaa 0,x
        beq .none           ; (only at the table's end: no keyword has a 0)
        anda #$7F
        stx T5
        ldx T4
        if BASIC14K
        cmpa #'(            ; TAB ( and SPC (: spaces before the
        bne .cmp            ; parenthesis go with the keyword
        jsr skipsp          ; (keeps B)
        ldaa #'(
.cmp
        endif
        cmpa 0,x
        bne .skip
        inx
        stx T4
        ldx T5
        tst 0,x
        bmi .found
        inx
        bra .char
.skip   ldx T5              ; on to the end of this keyword
.end    tst 0,x
        inx
        bpl .end
        incb
        bra .entry
.found  ldx T4
        tba
.none   rts
