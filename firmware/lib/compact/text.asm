; The number library, compact build, decimal text: fval and fstr with the
; full library's forms (float_text.asm's header), after core.asm. Both
; scale by a power of ten made from 10^1, 10^2, 10^4 ... 10^32; the first
; five are exact, so a power up to 10^13 is exact and one rounding gives
; the result.

        include "lib/tenpow.asm"

; scale10: FAC = FAC * 10^B, B signed, unrounded: a power above 10^38
; goes in two steps, 10^32 first.
scale10 subroutine
        clra
        tstb
        bpl .pos
        negb
        coma                    ; A = $FF: divide
.pos    cmpb #39
        blo .last
        subb #32
        psha
        pshb
        ldx #ten32
        bsr .apply
        pulb
        pula
.last   psha
        bsr powten
        pula
.apply  tsta
        bmi .div
        jmp xmul
.div    jmp xdiv

; ---------------------------------------------------------------------
; Text to number
; ---------------------------------------------------------------------
; While the text is read, ARG (free until the scaling) holds the exponents
; and FAC's sign byte the flags, the sign where the number wants it.
VF      equ FACS                ; $80 negative, 1 the point seen
VE      equ ARGE                ; the decimal exponent, 16 bits
VX      equ ARGE+2              ; the exponent after E, 16 bits
VS      equ FFLG                ; the character after E less '-' (0: E-)

; The digits are gathered in FAC's mantissa as a 40-bit integer (exact:
; below 2^40), made a number at the end.
; vdigit: that integer = it * B + A, byte by byte with MUL; what passes 40
; bits is left in A. Keeps X.
vdigit  subroutine
        pshx
        stab FFLG
        ldx #FACM+5
.byte   dex
        staa FCNT               ; the carry into this byte
        ldaa 0,x
        ldab FFLG
        mul
        addb FCNT
        adca #0
        stab 0,x
        cpx #FACM
        bne .byte
        pulx
        rts

fval    subroutine
        sts FERRSP
        clra                    ; the integer, the flags, the exponents 0
        clrb
        std FACM
        std FACM+2
        std FACM+4              ; (FACM+5 is VF)
        std VE
        std VX
.blank  ldaa 0,x
        cmpa #' 
        bne .sign
        inx
        bra .blank
.sign   cmpa #'+
        beq .skip
        cmpa #'-
        bne .start
        ldab #$80
        stab VF
.skip   inx
.start  ldaa 0,x
        cmpa #'&
        bne .digit
        jmp .hex
.point  ldab VF
        lsrb
        bcs .epart              ; a second point ends the number
        inc VF
        inx
.digit  ldaa 0,x
        cmpa #'.
        beq .point
        suba #'0
        cmpa #9
        bhi .epart
        inx
        psha                    ; from 2^36 on, the digits are dropped
        ldd FACM
        subd #$1000
        pula
        bcc .drop
        ldab #10
        bsr vdigit
        clrb                    ; taken: 0; dropped: 1 ($8C skips the LDAB)
        dc.b $8C
.drop   ldab #1
        ldaa VF                 ; less 1 after the point: VE goes down for
        lsra                    ; a digit taken after it, up for one dropped
        sbcb #0                 ; before it
        tba                     ; D = B, -1..1, its sign extended
        asra
        addd VE
        std VE
        bra .digit
.epart  ldaa 0,x
        cmpa #'E
        beq .e
        cmpa #'e
        beq .e
        cmpa #'e-'a+$C1         ; the keyboard's lower case e
        bne .conv
.e      inx
        ldaa 0,x
        suba #'-
        staa VS                 ; 0 after E-
        beq .enext
        cmpa #'+-'-
        bne .edig
.enext  inx
.edig   ldaa 0,x
        suba #'0
        cmpa #9
        bhi .eend
        inx
        ldab VX
        bne .edig               ; beyond any range already
        staa FCNT               ; VX = VX * 10 + the digit (VX < 256)
        ldaa VX+1
        ldab #10
        mul
        addb FCNT
        adca #0
        std VX
        bra .edig
.eend   ldd VX
        tst VS
        bne .eup
        nega                    ; E-: D = -VX
        negb
        sbca #0
.eup    addd VE
        std VE
.conv   pshx                    ; where the number ends
        ldaa #$A8               ; the integer as a number
        staa FACE
        jsr fnorm               ; (Z: it is 0)
        beq .done
        ldd VE
        beq .round              ; an integer
        bmi .neg
        subd #39
        blt .scale
.ovf    jmp fe_ov               ; 1E39 and more
.neg    addd #64
        bpl .scale
        ldab #-64               ; below 1E-64: as 1E-64, which gives 0
        bra .tiny
.scale  ldab VE+1
.tiny   jsr scale10
.round  jsr fround
.done   pulx                    ; (fnorm and fround clear carry)
        rts
.hex    inx
        ldaa 0,x
        cmpa #'H
        beq .h
        cmpa #'h
        beq .h
        cmpa #'h-'a+$C1
        bne .conv
.h      inx
.hdig   ldaa 0,x
        suba #'0
        cmpa #9
        bls .hok
        adda #'0                ; A-F or a-f (no other character gives
        anda #$DF               ; A-F with bit 5 cleared)
        suba #'A
        cmpa #5
        bhi .conv
        adda #10
.hok    inx
        ldab #16
        jsr vdigit
        tst FACM                ; past 32 bits: an overflow
        bne .ovf
        bra .hdig

; ---------------------------------------------------------------------
; Number to text
; ---------------------------------------------------------------------
; With K the decimal exponent of x's first digit, y = x * 10^(8-K) has
; nine digits before its point (2^31 added: the units are then the
; mantissa's lowest bit, the fraction its guard byte); K is estimated from
; the binary exponent and moved until y has them.
; y's integer goes to decimal bit by bit with DAA, and is then rounded by
; its fraction, to even on a half: so 9.99999999 is not taken for 10
; (99999999.9 rounded before its digits are counted).
SK      equ FT1                 ; K
SP      equ FT1+1               ; the digits before the point
BCD     equ FW+12               ; y in decimal, 5 bytes, 10 digits

fstr    subroutine
        sts FERRSP
        ldx #FBUF
        ldaa #' 
        ldab FACE
        beq .pos
        tst FACS
        bpl .pos
        ldaa #'-
.pos    staa 0,x
        tstb
        bne .nz
        ldd #'0*256
        std 1,x
        rts
.nz     clr FACS
        ldx #FPSAVE
        jsr xst                 ; |x|
        ldab FACE               ; K from below: (FACE-129) * 77/256,
        ldaa #77                ; a little over, as FACE*77 - 129*77 + 38
        mul
        subd #129*77-38
        staa SK
.try    ldx #FPSAVE
        jsr xld
        ldab #8
        subb SK
        jsr scale10
        ldx #c2p31
        jsr xadd
        ldaa FACM               ; the 2^31 added goes
        anda #$7F
        staa FACM
        clra
        clrb
        std BCD
        std BCD+2
        staa BCD+4
        ldaa #32
        staa FCNT
.bcd    jsr facshl              ; BCD = 2 BCD + the bit shifted out (the
                                ; guard byte ends in FACM)
        ldx #BCD+4
        ldab #5
.dd     ldaa 0,x
        adca 0,x
        daa
        staa 0,x
        dex
        decb
        bne .dd
        dec FCNT
        bne .bcd
        ldab SK
        ldaa BCD                ; ten digits: K one up
        cmpa #$10
        bhs .up
        tsta                    ; eight: one down
        bne .round
        decb
        decb
.up     incb
        stab SK
        bra .try
.round  ldaa FACM               ; the fraction: below a half, kept
        bpl .nine
        lsla
        bne .rup                ; above
        ldaa BCD+4              ; a half: to even
        lsra
        bcc .nine
.rup    ldx #BCD+4
        sec
.inc    ldaa 0,x
        adca #0
        daa
        staa 0,x
        dex
        bcs .inc
        ldaa BCD                ; 999999999 up: 100000000, K one up
        cmpa #$10
        blo .nine
        ldaa #1
        staa BCD
        inc SK
.nine   ldx #BCD+5          ; the ten digits on the stack, the first on
.unp    dex                     ; top: a 0, then the nine
        ldaa 0,x
        tab
        andb #$0F
        lsra
        lsra
        lsra
        lsra
        addb #'0
        pshb
        adda #'0
        psha
        cpx #BCD
        bne .unp
NFK     equ SK
NFP     equ SP
        include "lib/numform.asm"
