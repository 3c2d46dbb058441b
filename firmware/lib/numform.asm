; The layout of a number's text, for the fstr of both builds (float_text.asm
; and compact/text.asm include this file where their fstr goes on): with
; ten digits as characters on the stack, the first on top (a 0, then the
; nine significant ones) and NFK the decimal exponent of the first
; significant one, the text from FBUF+1 on: the point after the P-th
; digit, trailing zeros and a point left last dropped, the E part in E
; notation; then 0 at its end, X = FBUF and carry clear, and back from
; fstr. NFP is a scratch byte. The includer names both.
fstrform subroutine
        ldx #FBUF+1
        ldab NFK                ; P, the digits before the point: K+1,
        incb                    ; or 1 in E notation
        cmpb #-1
        blt .enot
        cmpb #9
        ble .p
.enot   ldab #1
.p      stab NFP                ; the places from P (-1: .0ddd, the 0 the
        bmi .place              ; stack's first) or else from 0, the 0
        pula                    ; dropped: all nine digits, the point
        clrb                    ; after the P-th
.place  cmpb NFP
        bne .dig
        ldaa #'.
        bsr .put
.dig    cmpb #9
        beq .strip
        pula
        bsr .put
        incb
        bra .place
.strip  dex                     ; trailing zeros go, then a point left last
        ldaa 0,x
        cmpa #'0
        beq .strip
        cmpa #'.
        beq .exp
        inx
.exp    ldab NFK                ; in E notation, the exponent
        incb
        cmpb NFP
        beq .end
        ldaa #'E
        bsr .put
        ldaa #'+
        ldab NFK
        bpl .esign
        ldaa #'-
        negb
.esign  bsr .put
        clra                    ; |K| in decimal
.k      adda #1
        daa
        decb
        bne .k
        tab
        lsra
        lsra
        lsra
        lsra
        bsr .putd
        tba
        anda #$0F
        bsr .putd
.end    clr 0,x                 ; (clears carry)
        ldx #FBUF
        rts
.putd   adda #'0
; .put: A at X, which moves on
.put    staa 0,x
        inx
        rts
