; The number library, core: the BASIC's numbers, their accumulator and the
; four operations, correctly rounded. Plain code without an org: an image
; includes it wherever it has room, with float_ram.asm beside ram.asm.
; float_text.asm (decimal text) and math.asm (SQR, powers, EXP, LOG, the
; circular functions, RND) build on it; math.asm serves the compact core
; (compact/core.asm) too. The harness build of the tests prints the
; library's size (tests/firmware/float_harness.asm).
;
; THE NUMBER FORMAT, five bytes in memory ("packed"):
;   byte 0     exponent e: 0 means the number is 0, else the value is
;              0.1mmm...m (binary) times 2^(e-128)
;   bytes 1-4  the 32-bit mantissa after the binary point, most
;              significant byte first; its leading bit is always 1 and is
;              not stored: bit 7 of byte 1 holds the sign (1 negative)
; So 1 is 81 00 00 00 00, -1 is 81 80 00 00 00, 10 is 84 20 00 00 00,
; 0.5 is 80 00 00 00 00. Range 2.9E-39 to 1.7E+38, 32 significant bits
; (9.6 decimal digits). There are no denormals: results below 2^-128 are
; flushed to 0. An extended number (six bytes) adds a guard byte: the
; next 8 bits of the mantissa; the library keeps its constants that way.
;
; FAC, the floating accumulator, and ARG (float_ram.asm) hold numbers
; unpacked: exponent, five mantissa bytes with the leading 1 explicit (the
; fifth is the guard byte) and a sign byte (bit 7). After each public
; operation FAC is rounded to 32 bits (guard byte 0) and can be stored.
;
; CALLING CONVENTION. A number in memory is passed by its address in X.
; Every public entry returns with carry clear on success, or carry set
; and an error number in B:
;   FE_OV    1  overflow (a result beyond 1.7E+38)
;   FE_DIV0  2  division by zero
;   FE_FC    3  illegal function call (SQR or LOG of a number out of
;               their domain, a power of a negative number, ...)
;   FE_RANGE 4  a conversion to an integer out of its range
; After an error FAC holds nothing meaningful. A, B, X and FW are not kept
; unless a routine says so. The entries set FERRSP and return to their
; caller from any depth on an error: call only the entries listed here
; and in the other files' headers, never the routines inside.
;
;   fld     FAC = number at X. Keeps X.
;   fst     number at X = FAC. Keeps X.
;   fadd    FAC = FAC + (X)          fsub    FAC = FAC - (X)
;   fsubr   FAC = (X) - FAC          fmul    FAC = FAC * (X)
;   fdiv    FAC = FAC / (X)          fdivr   FAC = (X) / FAC
;           Rounded to nearest, ties to even; FE_OV, FE_DIV0.
;   fcmp    compare FAC with (X): A = $FF, 0 or 1 for FAC <, = or > (X),
;           with Z and N set from A. Keeps X.
;   ftst    A = $FF, 0 or 1 as FAC < 0, = 0 or > 0, Z and N from A.
;   fneg    FAC = -FAC           fabs    FAC = |FAC|
;   fsgn    FAC = -1, 0 or 1     fint    FAC = the greatest integer <= FAC
;   fitof   FAC = D, a signed 16-bit integer
;   futof   FAC = D, an unsigned 16-bit integer
;   fftoi   D = FAC truncated toward 0, -32768..32767, else FE_RANGE
;   fftou   D = FAC truncated toward 0, 0..65535, else FE_RANGE
; fitof, futof, fld, fst, fcmp, ftst, fneg, fabs, fsgn and fint cannot
; fail. The extended forms (xld, xst, xadd, xsub, xmul, xdiv: FAC and the
; 6-byte number at X, unrounded), padd (FAC + a packed number, unrounded),
; facshl, fhalf and fone are for the library's own functions.

COMPACTLIB equ 0          ; which core this is, for math.asm
FE_OV    equ 1
FE_DIV0  equ 2
FE_FC    equ 3
FE_RANGE equ 4

; The error return: back to the caller of the public entry with the error
; number in B and carry set. Each $8C (CPX #) swallows the next LDAB.
fe_fc   ldab #FE_FC
        dc.b $8C
fe_div0 ldab #FE_DIV0
        dc.b $8C
fe_range ldab #FE_RANGE
        dc.b $8C
fe_ov   ldab #FE_OV
ferror  lds FERRSP
        sec
        rts

; ---------------------------------------------------------------------
; Loading and storing
; ---------------------------------------------------------------------

fld     subroutine
        ldaa 0,x
        staa FACE
        ldd 1,x
        staa FACS
        oraa #$80
        std FACM
        ldd 3,x
        std FACM+2
        clr FACM+4
        rts

; xld: FAC = the extended number at X. Keeps X.
xld     subroutine
        bsr fld
        ldaa 5,x
        staa FACM+4
        rts

; ldarg: ARG = the number at X; xldarg: the extended number. Keep X.
ldarg   subroutine
        clrb
        bra .load
xldarg  ldab 5,x
.load   stab ARGM+4
        ldaa 0,x
        staa ARGE
        ldd 1,x
        staa ARGS
        oraa #$80
        std ARGM
        ldd 3,x
        std ARGM+2
        rts

fst     subroutine
        ldaa FACE
        beq .zero
        staa 0,x
        ldaa FACS               ; FACM's top bit (1) replaced by the sign
        oraa #$7F
        anda FACM
        ldab FACM+1
        std 1,x
        ldd FACM+2
        std 3,x
        clc
        rts
.zero   clrb
        std 0,x
        std 2,x
        staa 4,x
        rts

; xst: the extended number at X = FAC, guard byte included. Keeps X.
xst     subroutine
        bsr fst
        ldaa FACM+4
        staa 5,x
        rts

; fzero: FAC = 0 (its guard byte too).
fzero   subroutine
        clra
        staa FACE
        staa FACS
        staa FACM+4
        rts

; ---------------------------------------------------------------------
; Rounding and normalisation
; ---------------------------------------------------------------------

; fnorm: shift FAC's mantissa left until its leading bit is 1, lowering
; the exponent; 0 when the mantissa is 0 or the exponent falls below 1.
fnorm   subroutine
        ldaa FACM
        bmi .done
        bne .bits
        ldab FACE
.bytes  ldaa FACM+1
        oraa FACM+2
        oraa FACM+3
        oraa FACM+4
        beq fzero
        subb #8
        bls fzero
        ldx FACM+1
        stx FACM
        ldx FACM+3
        stx FACM+2
        clr FACM+4
        stab FACE
        ldaa FACM
        beq .bytes
        bmi .done
.bits   ldab FACE
.bit    decb
        beq fzero
        asl FACM+4
        rol FACM+3
        rol FACM+2
        rol FACM+1
        rola
        bpl .bit
        staa FACM
        stab FACE
.done   rts

; fexpset: FAC's exponent from the 16-bit exponent in D; flushes to 0
; below 1, FE_OV above 255.
fexpset subroutine
        tsta
        bmi fzero
        bne .ovf
        stab FACE
        beq fzero
        rts
.ovf
fovf    jmp fe_ov               ; (fround's too)

; fround: round FAC's 40-bit mantissa to 32 bits, to nearest and ties to
; even. The guard byte carries the bits below, with any further bits
; jammed into its bit 0, so $80 is an exact tie. Clears the guard byte and
; carry; FE_OV when rounding carries past the largest exponent.
fround  subroutine
        ldaa FACM+4
        bpl frdone
        cmpa #$80
        bne frup
        ldaa FACM+3
        lsra
        bcc frdone
frup    ldd FACM+2
        addd #1
        std FACM+2
        bcc frdone
        ldd FACM
        addd #1
        std FACM
        bcc frdone
        tst FACE
        beq frdone              ; 0 stays 0, whatever its mantissa
        sec
        ror FACM                ; the mantissa was all ones: now 1000...
        inc FACE
        beq fovf
frdone  clra
        staa FACM+4
        rts

; ---------------------------------------------------------------------
; Addition and subtraction
; ---------------------------------------------------------------------

fsub    subroutine
        ldd #$0080              ; the operand's sign turned over
        bra fadd1
fsubr   com FACS                ; (X) - FAC = -FAC + (X)
fadd    clra                    ; A: a packed number's guard byte
        clrb
fadd1   jsr addalign
; Both guard bytes are 0 here (FAC comes rounded, as every entry leaves
; it), so the aligned operand's guard byte g alone decides the rounding,
; and it goes into the sum as its carry: g above $80 rounds a sum up and
; takes the borrow of a difference, which is rounded then; g below $80
; leaves both; at $80 the long way decides. A carry out takes one place
; right, and the sum with g from $80 up is rounded already. A difference
; below $80 in its top byte with g = 0 is normalised as it is (nothing
; below counts); with any other g, a top byte of $80, or a tie, it goes
; the long way, the difference undone first.
        ldaa 4,x
        adda #$80               ; 0: g is $80; else C: g above $80
        beq .long               ; g = $80: the long way
.go     ldab AWS
        bmi .dif
        ldd FACM+2
        adcb 3,x
        adca 2,x
        std FACM+2
        ldd FACM
        adcb 1,x
        adca 0,x
        std FACM
        bcs .carry
.done   rts                     ; (C clear)
.carry  ror FACM
        ror FACM+1
        ror FACM+2
        ror FACM+3
        ldaa 4,x                ; (C kept: the bit that fell off)
        bmi .up                 ; g from $80 up: rounded already
        staa FACM+4
        ror FACM+4
        bcc .up
        ldaa FACM+4             ; g's last bit, jammed
        oraa #1
        staa FACM+4
.up     sts FERRSP
        inc FACE
        beq .ovf
        ldaa FACM+4
        bne .round
        clc
        rts
.ovf    jmp fe_ov
.long   sts FERRSP
        bsr addsum
        ldaa FACM+4             ; rounded, with a closer look at a tie
.round  cmpa #$80
        bne .fr
        jsr addtie
.fr     jmp fround
.dif    ldd FACM+2
        sbcb 3,x
        sbca 2,x
        std FACM+2
        ldd FACM
        sbcb 1,x
        sbca 0,x
        std FACM
        bcs .undif              ; equal exponents, |y| the larger: the long way
        cmpa #$80
        bhi .done
        beq .undif              ; $80000000 and a little less: the long way
        ldab 4,x                ; a place or more in
        beq .exact              ; g = 0: nothing below counts, as it is
        bra .undif              ; else the long way
.exact  jmp fnorm
.undif  ldaa 4,x
        adda #$7F
        ldd FACM+2
        adcb 3,x
        adca 2,x
        std FACM+2
        ldd FACM
        adcb 1,x
        adca 0,x
        std FACM
        bra .long
; xadd, xsub: FAC = FAC + or - the extended number at X, unrounded.
xsub    subroutine
        ldab #$80
        bra xadd1
; padd: FAC = FAC + the packed number at X, unrounded.
padd    clra
        clrb
        bra xadd2
xadd    clrb
xadd1   ldaa 5,x
xadd2   bsr addalign
; addsum: FAC = FAC + or - the operand aligned at X by addalign.
addsum  subroutine
        ldaa AWS
        bmi .sub
        ldaa FACM+4
        adda 4,x
        staa FACM+4
        ldd FACM+2
        adcb 3,x
        adca 2,x
        std FACM+2
        ldd FACM
        adcb 1,x
        adca 0,x
        std FACM
        bcc .ret
        ror FACM                ; carry out: one place right
        ror FACM+1
        ror FACM+2
        ror FACM+3
        ror FACM+4
        bcc .inc
        ldaa FACM+4             ; the bit that fell off, jammed
        oraa #1
        staa FACM+4
.inc    inc FACE
        beq .ovf
.ret    rts
.ovf    jmp fe_ov
.sub    ldaa FACM+4
        suba 4,x
        staa FACM+4
        ldd FACM+2
        sbcb 3,x
        sbca 2,x
        std FACM+2
        ldd FACM
        sbcb 1,x
        sbca 0,x
        std FACM
        bcc .norm
        com FACS                ; |y| the larger: negate
        clra
        suba FACM+4
        staa FACM+4
        ldd #0
        sbcb FACM+3
        sbca FACM+2
        std FACM+2
        ldd #0
        sbcb FACM+1
        sbca FACM
        std FACM
.norm   bmi .ret
        jmp fnorm


; addalign: for FAC + the number at X on 40-bit mantissas, A its guard
; byte, its sign turned over by bit 7 of B: leaves X at the aligned
; operand's five bytes, or returns from its caller's caller for x + 0.
; The operand with the smaller exponent goes to AW+5..AW+9 (the other one
; is FAC, or becomes it) and is shifted there by the places of the
; exponents' difference that do not make a whole byte: right by 1 to 4
; (AW+10 made not 0 when bits of the guard byte fall off), or left by 5
; to 7 as 3 to 1 into a new top byte AW+4, a byte more. The whole bytes
; are not moved: the sum reads the aligned operand at X, AW+5 back by
; them, with zeros before it in AW..AW+3. FAC takes the larger exponent
; and that operand's sign. What lies below the five bytes read, from X+5
; to AW+10, is not added: it only breaks a tie, a guard byte of exactly
; $80 becoming $81 for a sum, $7F for a difference, when it is not all
; zeros, so that the rounding that follows is right.
AW      equ FW                  ; AW..AW+10, the aligned operand
AWP     equ FW+11               ; its address: 0 and, in AWX, the low byte
AWX     equ FW+12
AWS     equ FW+13               ; bit 7: the signs differ
addalign subroutine
        staa AW+9               ; the guard byte, for an operand aligned
        eorb 1,x
        eorb FACS
        stab AWS                ; bit 7: the signs differ, a difference
        ldab 0,x
        bne .y
        pulx                    ; x + 0: FAC as it is
        clc
        rts
.y      ldaa FACE
        beq .zero
        sba                     ; A = FACE - the operand's exponent
        bcs .larger
        staa AWX                ; FAC is the larger: the operand is aligned
        ldd 1,x
        oraa #$80
        std AW+5
        ldd 3,x
        std AW+7
        ldaa AWX
        bra .align
.zero   clra                    ; 0 + y: y + a zero mantissa, as it is
        clrb
        std FACM
        std FACM+2
        staa FACM+4
        ldab 0,x
        bra .swap
.larger nega
.swap   staa AWX                ; the operand is the larger: FAC is aligned
        stab FACE
        ldd FACM
        std AW+5
        ldd FACM+2
        std AW+7
        ldab FACM+4
        ldaa AW+9
        staa FACM+4
        stab AW+9
        ldd 1,x                 ; and FAC = the operand
        oraa #$80
        std FACM
        ldd 3,x
        std FACM+2
        ldaa FACS               ; and its sign
        eora AWS
        staa FACS
        ldaa AWX
.align  ldx #0                  ; A = the difference; X = 0 for what follows
        stx AW+3
        stx AW+10               ; (and AWP's high byte)
        cmpa #40
        bhs .tiny
        tab
        lsra
        lsra
        lsra                    ; A = the whole bytes
        beq .near
        stx AW                  ; zeros read before the operand
        stx AW+2
.near   andb #7                 ; B = the places left
        beq .bytes
        cmpb #5
        blo .rshift
        nega                    ; left by 8 - B
        adda #AW+4              ; a byte more
        staa AWX
        negb
        addb #8
        abx
        ldd AW+8
.lbit   asld
        rol AW+7
        rol AW+6
        rol AW+5
        rol AW+4
        dex
        bne .lbit
        std AW+8
        ldx AWP
        rts
.tiny   stx AW+5                ; 2^-40 or less: nothing but a tie breaker
        stx AW+7
        stx AW+9
        inc AW+10
        clra
.bytes  nega
        adda #AW+5
        staa AWX
        bra .at
.rshift nega
        adda #AW+5
        staa AWX
        abx                     ; X counts the places
        ldd AW+5
.right  lsrd
        ror AW+7
        ror AW+8
        ror AW+9
        bcc .rkept
        inc AW+10               ; a bit of the guard byte off: not 0 below
.rkept  dex
        bne .right
        std AW+5
.at     ldx AWP
        rts

; addtie: after addsum, a guard byte of $80 made $81 for a sum, $7F for a
; difference, when what lies below the aligned operand's bytes is not 0.
addtie  subroutine
        ldx AWP
        clrb
.or     orab 5,x
        inx
        cpx #AW+6
        bne .or
        tstb
        beq .ret
        ldaa AWS
        bmi .less
        inc FACM+4              ; a sum a little above the tie
.ret    rts
.less   dec FACM+4              ; a difference a little below it
        rts

; ---------------------------------------------------------------------
; Multiplication
; ---------------------------------------------------------------------

fmul    subroutine
        sts FERRSP
        jsr ldarg
        bsr mulcore
        jmp fround

; xmul: FAC = FAC * the extended number at X, unrounded.
xmul    subroutine
        jsr xldarg

; mulcore: FAC = FAC * ARG. The 32x32-bit product is exact, in FW..FW+7,
; column by column from the lowest (each column's carries go into a byte
; that holds nothing else yet). With guard bytes, their two products with
; the leading bytes are added: enough for 40-bit work.
P0      equ FW
mulcore subroutine
        ldab FACE
        beq .ret                ; 0 * y
        ldaa ARGE
        bne .go
        jmp fzero
.ret    rts
.go     ldaa FACS
        eora ARGS
        staa FACS
        clra
        addb ARGE
        adca #0
        subd #$80
        std FEXPW
        ldd FACM+1              ; FAC a small integer, one byte of mantissa:
        bne .cols               ; five products
        ldd FACM+3
        bne .cols
        std P0+6
        ldaa FACM
        ldab ARGM+4
        mul
        std P0+4
        ldaa FACM
        ldab ARGM+3
        mul
        addb P0+4
        adca #0
        std P0+3
        ldaa FACM
        ldab ARGM+2
        mul
        addb P0+3
        adca #0
        std P0+2
        ldaa FACM
        ldab ARGM+1
        mul
        addb P0+2
        adca #0
        std P0+1
        ldaa FACM
        ldab ARGM
        mul
        addb P0+1
        adca #0
        jmp .prod
.cols   ; column 6
        ldaa FACM+3
        ldab ARGM+3
        mul
        std P0+6
        ; column 5
        ldaa FACM+2
        ldab ARGM+3
        mul
        addb P0+6
        adca #0
        std P0+5
        ldaa FACM+3
        ldab ARGM+2
        mul
        addd P0+5
        std P0+5
        ldaa #0
        adca #0
        staa P0+4
        ; column 4
        ldaa FACM+1
        ldab ARGM+3
        mul
        addd P0+4
        std P0+4
        ldaa #0
        adca #0
        staa P0+3
        ldaa FACM+2
        ldab ARGM+2
        mul
        addd P0+4
        std P0+4
        bcc .c43
        inc P0+3
.c43    ldaa FACM+3
        ldab ARGM+1
        mul
        addd P0+4
        std P0+4
        bcc .c44
        inc P0+3
.c44    ldaa FACM+4
        oraa ARGM+4
        beq .col3
        ldaa FACM+4
        ldab ARGM
        mul
        addd P0+4
        std P0+4
        bcc .c45
        inc P0+3
.c45    ldaa FACM
        ldab ARGM+4
        mul
        addd P0+4
        std P0+4
        bcc .col3
        inc P0+3
.col3   ldaa FACM
        ldab ARGM+3
        mul
        addd P0+3
        std P0+3
        ldaa #0
        adca #0
        staa P0+2
        ldaa FACM+1
        ldab ARGM+2
        mul
        addd P0+3
        std P0+3
        bcc .c32
        inc P0+2
.c32    ldaa FACM+2
        ldab ARGM+1
        mul
        addd P0+3
        std P0+3
        bcc .c33
        inc P0+2
.c33    ldaa FACM+3
        ldab ARGM
        mul
        addd P0+3
        std P0+3
        bcc .col2
        inc P0+2
.col2   ldaa FACM
        ldab ARGM+2
        mul
        addd P0+2
        std P0+2
        ldaa #0
        adca #0
        staa P0+1
        ldaa FACM+1
        ldab ARGM+1
        mul
        addd P0+2
        std P0+2
        bcc .c22
        inc P0+1
.c22    ldaa FACM+2
        ldab ARGM
        mul
        addd P0+2
        std P0+2
        bcc .col1
        inc P0+1
.col1   ldaa FACM
        ldab ARGM+1
        mul
        addd P0+1
        std P0+1
        ldaa #0
        adca #0
        staa P0
        ldaa FACM+1
        ldab ARGM
        mul
        addd P0+1
        std P0+1
        bcc .col0
        inc P0
.col0   ldaa FACM
        ldab ARGM
        mul
        addd P0
        ; the product is in [1/4, 1): at most one place to normalise
.prod   bmi .norm
        ldx FEXPW
        dex
        stx FEXPW
        asl P0+5
        rol P0+4
        rol P0+3
        rol P0+2
        rolb
        rola
.norm   std FACM
        ldd P0+2
        std FACM+2
        ldab P0+4
        ldaa P0+5
        oraa P0+6
        oraa P0+7
        beq .exact
        orab #1
.exact  stab FACM+4
        ldd FEXPW
        jmp fexpset

; ---------------------------------------------------------------------
; Comparison, sign and the integer below
; ---------------------------------------------------------------------

fcmp    subroutine
        ldaa FACE
        beq .facz
        ldab 0,x
        beq .sign               ; (X) = 0: FAC's sign
        ldab 1,x
        eorb FACS
        bmi .sign               ; signs differ: FAC's sign
        cmpa 0,x                ; same sign: compare magnitudes
        bne .diff
        ldaa FACM
        ldab 1,x
        orab #$80
        cba
        bne .diff
        ldd FACM+1              ; (C: the lower, as for CMPA)
        subd 2,x
        bne .diff
        ldaa FACM+3
        cmpa 4,x
        bne .diff
        clra
        rts
.diff   ldaa #1                 ; C: |FAC| < |(X)|
        bcc .sign1
        nega
.sign1  tst FACS
        bpl .ret
        nega
.ret    tsta
        rts
.facz   ldab 0,x                ; 0 against (X): minus (X)'s sign
        beq .ret
        ldaa #1
        tst 1,x
        bmi .ret
        nega                    ; (N set)
        rts
.sign   ldaa #1
        bra .sign1

ftst    subroutine
        ldaa FACE
        beq .ret
        ldaa #1
        tst FACS
        bpl .ret
        nega
.ret    tsta
        rts

fneg    subroutine
        com FACS
        clc
        rts

fabs    subroutine
        clr FACS
        rts

; fsgn: FAC = -1, 0 or 1, through the integer ftst gives.
fsgn    subroutine
        bsr ftst
        tab
        asra
        bra fitof

; fint: FAC = the greatest integer not above FAC (40 bits, the guard
; byte included).
fint    subroutine
        ldab FACE
        beq .ret
        cmpb #$A8
        bhs .ret                ; 2^39 and more: an integer already
        clr FFLG                ; the fraction's bits
        subb #$80
        bls .small              ; |FAC| < 1
        negb
        addb #40                ; B = the fraction's bit count, 1..39
        ldx #FACM+4
.byte   cmpb #8
        blo .piece
        ldaa 0,x
        oraa FFLG
        staa FFLG
        clr 0,x
        dex
        subb #8
        bra .byte
.piece  ldaa #$FF                ; A = mask of the integer bits
.mask   decb
        bmi .cut
        asla
        bra .mask
.cut    tab
        comb
        andb 0,x
        orab FFLG
        stab FFLG
        anda 0,x
        staa 0,x
        tst FFLG
        beq .ret
        tst FACS
        bpl .ret
        ldx #fone               ; below a negative number: one more
        jsr xsub
        clc
        rts
.small  tst FACS                ; 0 <= FAC < 1: 0; -1 < FAC < 0: -1
        bmi .minus1
        jmp fzero
.minus1 ldd #-1
        bra fitof
.ret    clc
        rts

; ---------------------------------------------------------------------
; Integer conversions
; ---------------------------------------------------------------------

fitof   subroutine
        staa FACS               ; (N from the store)
        bpl fitof1
        nega
        negb
        sbca #0
        bra fitof1
futof   clr FACS
fitof1  std FACM
        clra
        clrb
        std FACM+2
        staa FACM+4
        ldaa #$90
        staa FACE
        jsr fnorm
        clc
        rts

        include "lib/toint.asm"

fone    dc.b $81, 0, 0, 0, 0, 0 ; 1, extended
fhalf   dc.b $80, 0, 0, 0, 0, 0 ; 0.5, extended

; facshl: FAC's mantissa one place left, 0 in. Keeps A, B and X.
facshl  asl FACM+4
        rol FACM+3
        rol FACM+2
        rol FACM+1
        rol FACM
        rts

; ---------------------------------------------------------------------
; Division
; ---------------------------------------------------------------------
; N/D for the mantissas N, D in [1/2, 1), 40 bits each: with R = N, or
; N/2 and the exponent one up when N >= D, the quotient R/D lies in
; [1/2, 1) and comes a byte at a time, q = R*256/D. Each byte is
; estimated from R's top 16 bits and the top byte w of the reciprocal W
; (wrecip), (Rt + r0*w)/256, which is within one or so; then R*256 - q*D
; is formed exactly and q moved by ones until that remainder lies in
; [0, D). The remainder moves a byte on in DR each time, so that nothing
; is shifted. Four bytes make the 32-bit mantissa; where 2R lies against
; D rounds it, and a fifth byte when their top 16 bits are equal, as it
; gives xdiv its guard byte.

DR      equ FW                  ; the remainder, a byte on each time: DR..DR+9
QP      equ FW+10               ; q*D, 6 bytes
QD      equ FW+16               ; the quotient byte
DW      equ FW+19               ; w, the reciprocal's byte

fdivr   subroutine
        sts FERRSP
        ldd FACE                ; ARG = FAC (as it is, unpacked), FAC = (X)
        std ARGE
        ldd FACM+1
        std ARGM+1
        ldd FACM+3
        std ARGM+3
        ldaa FACS
        staa ARGS
        jsr fld
        bra fdiv1
fdiv    sts FERRSP
        jsr ldarg
fdiv1   bsr divcore             ; (D's guard byte is 0)
        jsr qbyte5
        staa FACM
        jsr qbyte5
        staa FACM+1             ; R at DR+2..DR+5
        clra                    ; the third and last bytes
        clrb
        std DR+6
        std DR+8
        ldx #DR+2
        jsr qbyte5
        staa FACM+2
        jsr qbyte5
        staa FACM+3
        ldaa 2,x                ; rounded by where 2R (at X) lies against D:
        asla                    ; up above, down below (or R = 0), by a
        ldd 0,x                 ; fifth byte when their top 16 bits are equal
        rolb
        rola
        bcs .up
        subd ARGM
        beq .close
        bcc .up
        jmp frdone
.up     jmp frup
.close  bsr dfifth
        jmp fround

; xdiv: FAC = FAC / the extended number at X, 40 bits, unrounded.
xdiv    subroutine
        jsr xldarg
        bsr divcore
        jsr qbyte
        staa FACM
        jsr qbyte
        staa FACM+1
        jsr qbyte
        staa FACM+2
        jsr qbyte
        staa FACM+3
; dfifth: a fifth quotient byte and, jammed into its bit 0, whatever is
; left below it make the guard byte.
dfifth  jsr qbyte
        ldab 0,x
        orab 1,x
        orab 2,x
        orab 3,x
        orab 4,x
        beq dend
        oraa #1
dend    staa FACM+4
        rts

; divcore: FAC's sign and exponent set (0 below the range, FE_OV above
; it) and the remainder R < D at X (DR), for the quotient's bytes from
; qbyte; returns from its caller's caller for 0 / y and a result
; below the range, with FAC 0.
divcore subroutine
        ldab ARGE
        bne .nz
        jmp fe_div0
.nz     ldab FACE
        bne .go
        pulx                    ; 0 / y: FAC is 0
        clc
        rts
.go     ldaa FACS
        eora ARGS
        staa FACS
        bsr wrecip
        clra
        clrb
        std DR+6
        std DR+8
        ldd FACM                ; N against D
        subd ARGM
        bne .cmp
        ldd FACM+2
        subd ARGM+2
        bne .cmp
        ldaa FACM+4
        cmpa ARGM+4
.cmp    bcc .half
        ldd FACM                ; R = N, zeros after it
        std DR
        ldd FACM+2
        std DR+2
        ldaa FACM+4
        clrb
        std DR+4
        ldd #$80
        bra .exp
.half   ldd FACM                ; N >= D: R = N/2, the exponent one up
        lsrd
        std DR
        ldd FACM+2
        rora
        rorb
        std DR+2
        ldaa FACM+4
        rora
        ldab #0
        rorb
        std DR+4
        ldd #$81
.exp    addb FACE
        adca #0
        subb ARGE
        sbca #0
        bne .out
        tstb
        beq .zero
        stab FACE
        ldx #DR
        rts
.out    bpl .ovf
.zero   pulx
        jmp fzero
.ovf    jmp fe_ov

; wrecip: DW = w, 256*(1/d - 1) to within about 1.5, d = D's top 16 bits
; / 2^16, from the table of its values T at the ends of 32 intervals:
; T - S*f/256, S the fall of T over the interval, f the place in it.
wrecip  subroutine
        ldab ARGM
        lsrb
        lsrb
        ldx #rectab-32
        abx
        ldd ARGM
        lsrd
        lsrd                    ; B = f, 8 bits
        ldaa 0,x                ; S
        suba 1,x
        mul
        nega
        adda 0,x                ; T
        staa DW
        rts

; qbyte: A = the next quotient byte q = R*256/D from the remainder R < D
; at X..X+4 (X+5 is 0); R*256 - q*D, the next remainder, at X+1..X+5
; with X moved on to it (the byte at X is left as it was).
qbyte   subroutine
        ldab ARGM+4
        bne .q4
; qbyte5: the same for a divisor whose guard byte is 0.
qbyte5  ldaa 0,x                ; q = (Rt + r0*w)/256
        ldab DW
        mul
        addd 0,x
        bcc .est
        ldaa #$FF
.est    staa QD
        ldab ARGM+3             ; QP = q*D, five bytes, X+5 stays 0
        mul
        std QP+3
        ldaa QD
        ldab ARGM+2
        mul
        addb QP+3
        adca #0
        std QP+2
        ldaa QD
        ldab ARGM+1
        mul
        addb QP+2
        adca #0
        std QP+1
        ldaa QD
        ldab ARGM
        mul
        addb QP+1
        adca #0
        std QP
        ldd 3,x                 ; R*256 - q*D at X..X+4
        subd QP+3
        std 3,x
        ldd 1,x
        sbcb QP+2
        sbca QP+1
        std 1,x
        tab                     ; (the remainder's second byte)
        ldaa 0,x
        sbca QP                 ; its top byte, stored when not 0
        bne .top
        cmpb ARGM               ; below D if that byte is below D's top
        bcs .lt                 ; byte, or its top 16 bits below D's
        bne .ge
        ldd 1,x
        subd ARGM
        bcc .ge
.lt     inx
        ldaa QD
        rts
.ge     clra
.top    staa 0,x
        bra .fix
.q4     ldaa 0,x                ; (the estimate as above)
        ldab DW
        mul
        addd 0,x
        bcc .est4
        ldaa #$FF
.est4   psha                    ; q*g, the guard byte's product, taken
        ldab ARGM+4             ; from R*256 first (48 bits at X..X+5);
        mul                     ; then the rest as for a guard byte of 0
        std QP+4
        ldd 4,x
        subd QP+4
        std 4,x
        ldd 2,x
        sbcb #0
        sbca #0
        std 2,x
        ldd 0,x
        sbcb #0
        sbca #0
        std 0,x
        pula
        bra .est
.fix    tsta
        bmi .neg
        bne .sub
        ldd 1,x                 ; R - D while its top is not below D's
        subd ARGM
        bcs .done
.sub    ldd 4,x
        subd ARGM+3
        std 4,x
        ldd 2,x
        sbcb ARGM+2
        sbca ARGM+1
        std 2,x
        ldd 0,x
        sbcb ARGM
        sbca #0
        std 0,x
        inc QD
        bra .fix
.neg    ldd 4,x                 ; R + D until not negative
        addd ARGM+3
        std 4,x
        ldd 2,x
        adcb ARGM+2
        adca ARGM+1
        std 2,x
        ldd 0,x
        adcb ARGM
        adca #0
        dec QD
        std 0,x                 ; (N from the store)
        bmi .neg
.done   inx
        ldaa QD
        rts

; 256*(1/d - 1) for d = i/64, i = 32..64, rounded (255 for i = 32)
rectab
.i      set 32
        repeat 33
        if .i = 32
        dc.b 255
        else
        dc.b [[32768 / .i + 1] / 2] - 256
        endif
.i      set .i + 1
        repend
