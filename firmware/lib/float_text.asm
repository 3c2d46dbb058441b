; The number library, decimal text: reading a number written in decimal
; or hexadecimal, and writing one as the BASIC prints it. Needs float.asm.
;
;   fval    FAC = the number written at X; X returns past it. Blanks
;           before it are skipped; then an optional sign, and either &H
;           with up to 8 hexadecimal digits (an unsigned value: &HFFFF is
;           65535) or decimal digits (a blank between two of them
;           passed: "1 000") with at most one point and an
;           optional exponent: E, an optional sign, digits. Text that is
;           not a number gives 0 with X at it. E and H may be in lower
;           case, ASCII or the keyboard's ($C1-$DA). FE_OV when the value is
;           beyond 1.7E+38; below 2.9E-39 it is 0. Correctly rounded (to
;           nearest, ties to even) for any number of up to 12 significant
;           digits (whose digits fit in 40 bits); further digits are
;           dropped, leaving an error far below the last bit.
;   fstr    FBUF = FAC as the BASIC prints it, 0 at the end; X = FBUF. A
;           blank or a minus sign, then the correctly rounded number to 9
;           significant digits without trailing zeros: .3, 12.5, 100,
;           -1E+09, 1.5E-05. E notation outside .01 <= |x| < 1E+09. FAC
;           is lost.
;
; Both scale by a power of ten in 40-bit extended arithmetic. The result
; is then right unless it lies within the arithmetic's error of a
; rounding boundary; there an exact comparison with the boundary in big
; integers decides (bigcmp).

; ---------------------------------------------------------------------
; Powers of ten
; ---------------------------------------------------------------------

        include "lib/tenpow.asm"

; tenmul, tendiv: FAC = FAC * or / 10^B (powten's B), unrounded.
tenmul  bsr powten
        jmp xmul
tendiv  bsr powten
        jmp xdiv

; ---------------------------------------------------------------------
; Exact comparison in big integers
; ---------------------------------------------------------------------
; bigcmp: A = the sign ($FF, 0, 1) of  BGA * 5^BGPA * 2^BGS - BGB * 5^BGPB,
; BGS signed (negative: BGB is shifted instead). The two numbers are
; BIGN-byte little-endian integers on the stack.
BG      equ FT1                 ; FT1..FT3, 18 bytes
BGA     equ BG                  ; 40 bits
BGB     equ BG+5                ; 40 bits
BGPA    equ BG+10
BGPB    equ BG+11
BGS     equ BG+12               ; 16 bits
BGK     equ FW+16               ; multiplier
BGC     equ FW+17               ; carry
BGN     equ FW+18               ; count
BGL     equ FW+19               ; bytes that bigmul works on
BIGN      equ 24

bigcmp  subroutine
        clra
        ldab #2*BIGN
.clr    psha
        decb
        bne .clr
        tsx                     ; X: the first number, X+BIGN the second
        ldd BGA+3
        stab 0,x
        staa 1,x
        ldd BGA+1
        stab 2,x
        staa 3,x
        ldaa BGA
        staa 4,x
        ldaa BGB+4
        staa BIGN,x
        ldd BGB+2
        stab BIGN+1,x
        staa BIGN+2,x
        ldd BGB
        stab BIGN+3,x
        staa BIGN+4,x
        ldab BGPA
        bsr bigpow5
        pshx
        ldab #BIGN
        abx
        ldab BGPB
        bsr bigpow5
        pulx
        ldd BGS
        bpl .shift
        nega                    ; shift the second instead
        negb
        sbca #0
        pshx
        pshb
        ldab #BIGN
        abx
        pulb
        bsr bigshl
        pulx
        bra .cmp
.shift  bsr bigshl
.cmp    ldab #BIGN-1              ; from the top byte down
        pshx
        abx
.next   ldaa 0,x
        cmpa BIGN,x
        bne .diff
        dex
        decb
        bpl .next
        pulx
        clra
        bra .free
.diff   pulx
        ldaa #1
        bhi .free
        ldaa #$FF
.free   ldab #2*BIGN
        tsx
        abx
        txs
        tsta
        rts

; bigpow5: the number at X, below 2^40, times 5^B. Keeps X.
bigpow5 subroutine
        ldaa #6                 ; bytes that can be other than 0 after one step
        staa BGL
.three  cmpb #3
        blo .one
        pshb
        ldab #125
        bsr bigmul
        pulb
        subb #3
        bra .three
.one    tstb
        beq .ret
        pshb
        ldab #5
        bsr bigmul
        pulb
        decb
        bra .one
.ret    rts

; bigmul: the number at X times B, its first BGL bytes (the others are 0
; and stay so); one byte more the next time. Keeps X.
bigmul  subroutine
        stab BGK
        clr BGC
        ldab BGL
        stab BGN
        cmpb #BIGN
        bhs .long
        inc BGL
.long   pshx
.byte   ldaa 0,x
        ldab BGK
        mul
        addb BGC
        adca #0
        stab 0,x
        staa BGC
        inx
        dec BGN
        bne .byte
        pulx
        rts

; bigshl: the number at X shifted left D places: the whole bytes moved,
; then a product by 2^(what is left) on every byte. Keeps X.
bigshl  subroutine
        std BGS                 ; the places left
.bytes  ldd BGS
        subd #8
        bcs .bits
        std BGS
        pshx                    ; a byte up
        ldab #BIGN-2
        abx
        ldab #BIGN-1
.move   ldaa 0,x
        staa 1,x
        dex
        decb
        bne .move
        pulx
        clr 0,x
        bra .bytes
.bits   ldab #BIGN
        stab BGL
        ldab #1                 ; 2^BGS, BGS = 0..7
.pow    dec BGS+1
        bmi bigmul
        aslb
        bra .pow

; ---------------------------------------------------------------------
; Text to number
; ---------------------------------------------------------------------
; The digits are gathered in 40 bits, twelve of them at least, so that a
; number typed with more digits than a number keeps (3.14159265358979) is
; still read to its last bit; the digits past the 40 bits are dropped.
TXM      equ FT1                 ; the digits' value, 40 bits
TXE      equ FPSAVE+3            ; the decimal exponent, 16 bits
TXF  equ FPSAVE              ; bit 7: negative, bit 0: point seen, bit 1: a
                                 ; digit dropped (so are the later ones),
                                 ; bit 2: one of them was not 0 (FFLG: the
                                 ; character after E less '-', 0 for E-)
TXX    equ FPSAVE+1            ; the exponent after E, 16 bits
TXP      equ FT2                 ; TXM*10 + digit (TXP-TXM: an index offset)
TXC      equ FT2+5               ; carry

fval    subroutine
        sts FERRSP
        clra
        clrb
        std TXM
        std TXM+2
        staa TXM+4
        std TXE
        staa TXF
        std TXX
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
        stab TXF
.skip   inx
.start  ldaa 0,x
        cmpa #'&
        bne .digit
        jmp .hex
.point  ldab TXF
        lsrb
        bcs .epart              ; a second point ends the number
        inc TXF
        inx
.digit  ldaa 0,x
        cmpa #'.
        beq .point
        suba #'0
        cmpa #9
        bhi .epart
        inx
        ldab TXF
        bitb #2
        bne .drop               ; once one is dropped, so are the others
        psha
        jsr vmtimes10           ; kept when it fits in 40 bits
        pula                    ; (the flags are vmtimes10's)
        bne .drop
        clrb                    ; taken: 0; dropped: 1
        bra .place
.drop   ldab TXF
        orab #2
        tsta
        beq .zero
        orab #4                 ; the number is above the digits kept
.zero   stab TXF
        ldab #1
.place  ldaa TXF                ; less 1 after the point: TXE goes down for
        lsra                    ; a digit taken after it, up for one dropped
        sbcb #0                 ; before it
        tba                     ; D = B, -1..1, its sign extended
        asra
        addd TXE
        std TXE
        bra .digit
.epart  ldaa 0,x
        cmpa #$20               ; a blank
        bne .enosp
        pshx                    ; blanks between two digits are passed
.eblank inx                     ; ("1 000" is 1000)
        ldab 0,x
        cmpb #$20
        beq .eblank
        subb #'0
        cmpb #9
        bhi .enum
        ins
        ins
        bra .digit
.enum   pulx                    ; the number ends at the first blank
        bra .conv
.enosp  cmpa #'E
        beq .e
        cmpa #'e
        beq .e
        cmpa #'e-'a+$C1         ; the keyboard's lower case e
        bne .conv
.e      inx
        ldaa 0,x
        suba #'-
        staa FFLG               ; 0 after E-
        beq .enext
        cmpa #'+-'-
        bne .edig
.enext  inx
.edig   ldaa 0,x
        suba #'0
        cmpa #9
        bhi .eend
        inx
        psha
        ldd TXX
        subd #1000
        bcc .esat               ; beyond any range already
        ldd TXX
        asld
        asld
        addd TXX
        asld
        std TXX
        pula
        tab
        clra
        addd TXX
        std TXX
        bra .edig
.esat   pula
        bra .edig
.eend   ldd TXX
        tst FFLG
        bne .eup
        nega                    ; E-: D = -TXX
        negb
        sbca #0
.eup    addd TXE
        std TXE
.conv   pshx                    ; where the number ends
        ldd TXM                  ; FAC = the digits, exactly
        std FACM
        ldd TXM+2
        std FACM+2
        ldaa TXM+4
        staa FACM+4
        ldaa #$A8
        staa FACE
        ldaa TXF
        staa FACS
        jsr fnorm               ; (Z: it is 0)
        beq .done
        ldd TXE
        beq .round              ; an integer: rounded from its 40 bits
        bmi .neg
        subd #39
        blt .mul
.ovf    jmp fe_ov               ; 1E39 and more
.mul    ldab TXE+1
        jsr tenmul
        bra .check
.neg    nega
        negb
        sbca #0
        subd #56
        blt .div
        jsr fzero               ; below 1E-46
        bra .done
.div    addb #56
        cmpb #39
        blo .div1
        subb #38
        jsr tendiv
        ldab #38
.div1   jsr tendiv
.check  ldaa FACM+4             ; near the middle of two numbers?
        suba #$7C
        cmpa #8
        bhi .round
        bsr valcheck
.round  jsr fround
.done   pulx
        clc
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
        bhi .hend
        adda #10
.hok    inx
        ldab #16
        jsr vmtimes
        ldab TXM                ; 32 bits at most, in the low four bytes
        beq .hdig
        bra .ovf
.hend   jmp .conv

; valcheck: the exact comparison of TXM*10^TXE with the middle between FAC
; truncated to 32 bits (C) and the next number: the guard byte becomes
; $81 above, $80 on it, 1 below.
valcheck subroutine
        ldaa TXE+1              ; e >= 0: TXM*5^e*2^e against (2C+1)*2^(k-1);
        jsr bigpows             ; q = -e: TXM against (2C+1)*5^q*2^(k-1+q)
        ldd TXE
        addd #161               ; the power of two: 161 - FACE + TXE
        subb FACE
        sbca #0
        std BGS
        ldx #FACM               ; BGB = 2C+1
        jsr bigodd
        jsr bigcmp
        beq .tie                ; A: the comparison's sign
        bmi .below
.above  ldaa #$81
        bra .set
.tie    ldaa TXF                ; dropped digits not 0: above the middle
        bita #4
        bne .above
        ldaa #$80
        bra .set
.below  ldaa #1
.set    staa FACM+4
        rts

; ---------------------------------------------------------------------
; Number to text
; ---------------------------------------------------------------------
PRF      equ FW                  ; the fraction being turned into digits, 48 bits
PRD      equ FW+6                ; the digits, 10 bytes, values 0-9
PRK      equ FPSAVE+5            ; decimal exponent of the first digit
PRC      equ FW+21               ; carry, scratch
PRX      equ FPSAVE              ; x itself: exponent and 32-bit mantissa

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
.nz     stab PRX
        ldd FACM
        std PRX+1
        ldd FACM+2
        std PRX+3
        clr FACS
        ; the decimal exponent from above: floor((FACE-128) * log10 2),
        ; as (FACE * $4D10 - 128 * $4D10) / 2^16, the high byte signed
        ldab PRX
        ldaa #$10
        mul
        tab
        clra
        std PRF
        ldaa PRX
        ldab #$4D
        mul
        addd PRF
        subd #$2688
        staa PRK
        ; f = x * 10^-(PRK+1), in [0.05, 1)
        tab
        incb
        bmi .up
        cmpb #39
        blo .div
        decb                    ; 10^39 is beyond the range: 10^38, then 10
        jsr tendiv
        ldab #1
.div    jsr tendiv
        bra .frac
.up     negb
        jsr tenmul
.frac   ldd FACM                ; PRF = f as a 48-bit fraction
        std PRF
        ldd FACM+2
        std PRF+2
        ldaa FACM+4
        clrb
        std PRF+4
        ldab #128
        subb FACE
        beq .digits
.shr    lsr PRF
        ror PRF+1
        ror PRF+2
        ror PRF+3
        ror PRF+4
        ror PRF+5
        decb
        bne .shr
.digits ldx #PRD                 ; ten digits, two at a time
.pair   pshx                    ; PRF = PRF*100, A = what goes above the point
        clra
        ldx #PRF+5
.byte   staa PRC
        ldaa 0,x
        ldab #100
        mul
        addb PRC
        adca #0
        stab 0,x
        dex
        cpx #PRF-1
        bne .byte
        pulx
        staa PRC                ; A = 00..99: tens (n*205/2^11), units
        ldab #205
        mul
        lsra
        lsra
        lsra
        staa 0,x
        ldab #10
        mul
        ldaa PRC
        sba
        staa 1,x
        inx
        inx
        cpx #PRD+10
        bne .pair
        ; the digits that count, and what lies below the last of them
        ldaa PRD
        bne .tail10
        ldx #PRD                 ; a leading 0: one place left
.move   ldaa 1,x
        staa 0,x
        inx
        cpx #PRD+9
        bne .move
        dec PRK
        ldaa PRF                 ; below: the fraction
        suba #$80-8
        cmpa #16
        bhs .sure
        bra .check
.sure   ldaa PRF
        bmi .roundup
        bra .format
.tail10 ldaa PRD+9               ; below: the tenth digit and the fraction
        cmpa #5
        bhi .roundup
        blo .t4
        ldaa PRF
        cmpa #16
        bhs .roundup
        bra .check
.t4     cmpa #4
        bne .format
        ldaa PRF
        cmpa #256-16
        blo .format
.check  jsr strcheck
        bgt .roundup
        blt .format
        ldaa PRD+8               ; on the middle: to the even digit
        lsra
        bcc .format
.roundup ldx #PRD+8
.inc    inc 0,x
        ldaa 0,x
        cmpa #10
        blo .format
        clr 0,x
        dex
        cpx #PRD-1
        bne .inc
        inc PRD                  ; 999999999 + 1: 100000000, one place up
        inc PRK
        ; the text: the nine digits as characters on the stack, the first
        ; on top, under a 0 (numform.asm)
.format ldx #PRD+9
.push   dex
        ldaa 0,x
        adda #'0
        psha
        cpx #PRD
        bne .push
        ldaa #'0
        psha
NFK     equ PRK
NFP     equ PRC
        include "lib/numform.asm"

; strcheck: the exact comparison of x*10^(8-PRK) with the 9 digits of PRD
; plus a half: the sign in A and the flags (signed branches).
strcheck subroutine
        clra
        clrb
        std TXM
        std TXM+2
        staa TXM+4
        ldx #PRD
.dig    ldaa 0,x
        bsr vmtimes10           ; (nine digits: below 2^30)
        inx
        cpx #PRD+9
        bne .dig
        ldx #TXM+1              ; BGB = 2*digits + 1 (below 2^31)
        bsr bigodd
        clr BGA                 ; BGA = x's mantissa
        ldd PRX+1
        std BGA+1
        ldd PRX+3
        std BGA+3
        ldaa #8                 ; x*5^P*2^s against 2*digits+1, P = 8-PRK,
        suba PRK                ; s = FACE - 151 - PRK
        bsr bigpows
        ldab PRK
        clra
        tstb
        bpl .pos
        coma
.pos    std BGS
        ldab PRX
        clra
        subd #151
        subd BGS
        std BGS
        jmp bigcmp

; bigpows: BGPA = A for A >= 0, else BGPB = -A; the other one 0.
bigpows subroutine
        staa BGPA
        clr BGPB
        tsta
        bpl .ret
        nega
        staa BGPB
        clr BGPA
.ret    rts

; bigodd: BGB = 2 * the 32 bits at X, plus 1.
bigodd  subroutine
        ldd 2,x
        asld
        orab #1
        std BGB+3
        ldd 0,x
        rolb
        rola
        std BGB+1
        ldaa #0
        rola
        staa BGB
        rts

; vmtimes10: TXP = TXM*10 + A (40 bits); A = what goes past them, with Z,
; and when nothing does (A = 0) TXM = TXP. Keeps X. vmtimes: the same
; with B for 10.
vmtimes10 subroutine
        ldab #10
vmtimes stab FCNT
        pshx
        staa TXC
        ldx #TXM+4
.times  ldaa 0,x
        ldab FCNT
        mul
        addb TXC
        adca #0
        stab TXP-TXM,x
        staa TXC
        dex
        cpx #TXM-1
        bne .times
        pulx
        tsta
        bne .ret                ; past 40 bits: TXM as it was
        ldd TXP
        std TXM
        ldd TXP+2
        std TXM+2
        ldab TXP+4
        stab TXM+4
        clra
.ret    rts
