; The number library, compact build, for the 8K BASIC image: the same
; entries, calling convention, error convention (carry and B, the FE_*
; numbers, the return through FERRSP from any depth), number format and
; RAM (float_ram.asm, nothing else) as the full library; float.asm's,
; float_text.asm's and math.asm's headers document them. An image
; includes core.asm and text.asm of this folder in place of float.asm and
; float_text.asm, and then math.asm, which serves both cores (in the small
; forms of its functions where the full core takes faster ones).
;
; It fits the 8K image (basic8k.asm) with the interpreter;
; tests/firmware/float_compact_harness.asm prints its size.
;
; What it gives up against the full library:
; - speed, measured in emulated cycles on the routine tests' operands:
;   + and - about 2.4 times the full library's (a byte and then a place
;   at a time in alignment and normalisation), * 2.5 (row by row with
;   MUL, a byte of the multiplier a row), / several times (bit by bit),
;   INT 9 (two additions of 2^31), compare 2.1, the conversions two to
;   three times; the functions follow the operations they are made of,
;   and SQR takes Newton's steps on divisions.
; - fval is correctly rounded whenever the power of ten is 10^0..10^13
;   (one rounding of exact operands); beyond, the power is a product of
;   rounded ones and the result within 1 ulp. A digit is taken while
;   the digits before it are below 2^36 (so ten or eleven, exactly), and
;   every later one is dropped (the full library gathers twelve).
; - fstr rounds to nine digits from a 40-bit scaled value: exact when the
;   power of ten is exact (1E-05 <= |x| < 1E+22), elsewhere one off in
;   the last digit only within 2^-38 of a half.
; - EXP, LOG, SIN, COS, ATN and non-integer powers are within a few ulp
;   (1 on the tests' ranges) rather than one, on polynomials of degree 7
;   (EXP), 5 in s*s (LOG; ATN shares it, in -t*t) and 5 in r*r (SIN),
;   each step a float operation; SIN and COS reduce their argument
;   exactly up to about 1.6E+06 only, and give FE_FC from 2^32 on.
; - no ftan (the 8K BASIC has no TAN); xld, xst, xadd, xsub, padd, xmul,
;   xdiv, fround, xtoint and facshl exist for math.asm and this build's
;   own use, with the full library's meaning.
; Kept exactly: + - * / correctly rounded (to nearest, ties to even),
; SQR correctly rounded, the conversions, comparisons, INT and SGN, the
; errors, the text forms fval reads (and where it stops) and fstr writes,
; RND's generator, powers exact for integer exponents.
;
; Inside, FAC and ARG carry 40-bit mantissas (their guard bytes) through
; the functions and conversions, which round once at the end.

COMPACTLIB equ 1          ; which core this is, for math.asm
FE_OV    equ 1
FE_DIV0  equ 2
FE_FC    equ 3
FE_RANGE equ 4

; ---------------------------------------------------------------------
; Loading and storing
; ---------------------------------------------------------------------

; fld: FAC = the number at X; xld: the extended number. Keep X; fld
; clears carry.
fld     subroutine
        clrb
        bra .load
xld     ldab 5,x
.load   stab FACM+4
        ldaa 0,x
        staa FACE
        ldd 1,x
        staa FACS
        oraa #$80
        std FACM
        ldd 3,x
        std FACM+2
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

; fswap: exchange FAC and ARG. Keeps X.
fswap   subroutine
        pshx
        ldx #FACE
.byte   ldaa 0,x
        ldab ARGE-FACE,x
        stab 0,x
        staa ARGE-FACE,x
        inx
        cpx #ARGE
        bne .byte
        pulx
        rts

; fst: the number at X = FAC (its top 32 bits); xst: the extended number,
; guard byte included. Keep X; carry clear.
fst     subroutine
        ldaa FACE
        beq .zero
        staa 0,x
        ldaa FACS               ; FACM's top bit (1) replaced by the sign
        oraa #$7F
        anda FACM
        clc
        ldab FACM+1
        std 1,x
        ldd FACM+2
        std 3,x
        rts
.zero   clrb
        std 0,x
        std 2,x
        staa 4,x
        rts
xst     bsr fst
        ldaa FACM+4
        staa 5,x
        rts

; ---------------------------------------------------------------------
; Addition and subtraction
; ---------------------------------------------------------------------
; a - b as -(-a + b), which rounds the same (ties to even is symmetric).

fsub    subroutine
        bsr fsubr
; negfac: FAC = -FAC, carry kept.
negfac  ldaa FACS
        eora #$80
        staa FACS
        rts
fsubr   bsr negfac
fadd    sts FERRSP
        bsr ldarg
        bsr addcore
        jmp fround

; xadd, xsub: FAC = FAC + or - the extended number at X, unrounded.
xsub    subroutine
        bsr negfac
        bsr xadd
        bra negfac
xadd    bsr xldarg
        dc.b $8C                ; (CPX #: skips padd's BSR)

; addcore: FAC = FAC + ARG on 40-bit mantissas. ARG is aligned to FAC's
; exponent a byte and then a place at a time; what falls off its guard
; byte is jammed into the guard's bit 0, enough for the rounding that
; follows. A difference
; adds ARG's two's complement: no carry out means |ARG| was the larger.
; padd: FAC = FAC + the packed number at X, the same way.
padd    bsr ldarg
addcore subroutine
        ldab ARGE
        beq .x                  ; x + 0
        ldaa FACE
        beq fswap               ; 0 + y
        sba
        bcc .aligned
        nega                    ; ARG is the larger: swap
        psha
        bsr fswap
        pula
.aligned
        cmpa #41
        bls .count
        ldaa #41                ; all of ARG below the guard byte: sticky
.count  cmpa #8
        blo .bits
        ldab ARGM+4             ; a byte right, the guard jammed into
        beq .byte               ; the next
        ldab #1
        orab ARGM+3
        stab ARGM+3
.byte   ldx ARGM+2
        stx ARGM+3
        ldx ARGM
        stx ARGM+1
        clr ARGM
        suba #8
        bra .count
.bits   tsta
        beq .op
.right  ldx #ARGM
        clc
        bsr ror5
        deca
        bne .right
.op     ldaa FACS
        eora ARGS
        bmi .sub
        bsr add5
        bcc .x
        ldx #FACM               ; carry out: one place right
        bsr ror5
        inc FACE
        beq fe_ov
.x      rts
.sub    ldx #ARGM+5
        bsr neg5
        bsr add5
        bcs .norm
        bsr negfac              ; |ARG| was the larger: negate
        ldx #FACM+5
        bsr neg5
.norm   bra fnorm

; add5: FAC's mantissa + ARG's, C out.
add5    subroutine
        ldx #FACM+4
        ldab #5
        clc
.byte   ldaa 0,x
        adca ARGM-FACM,x
        staa 0,x
        dex
        decb
        bne .byte
        rts

; neg5: the five bytes before X negated (two's complement).
neg5    subroutine
        ldab #5
        clc
.byte   dex
        ldaa #0
        sbca 0,x
        staa 0,x
        decb
        bne .byte
        rts

; ror5: the five bytes at X one place right, C in at the top; the bit
; that falls out is jammed into the lowest (kept as a sticky bit). Keeps
; A and X.
ror5    subroutine
        ror 0,x
        ror 1,x
        ror 2,x
        ror 3,x
        ror 4,x
        bcc .ret
        ldab #1
        orab 4,x
        stab 4,x
.ret    rts

; ---------------------------------------------------------------------
; Normalisation, rounding and the errors
; ---------------------------------------------------------------------

; The error return: back to the caller of the public entry with the error
; number in B and carry set. Each $8C (CPX #) swallows the next LDAB.
fe_fc   ldab #FE_FC
        dc.b $8C
fe_range ldab #FE_RANGE
        dc.b $8C
fe_div0 ldab #FE_DIV0
        dc.b $8C
fe_ov   ldab #FE_OV
ferror  lds FERRSP
        sec
        rts

; fround: FAC's 40-bit mantissa rounded to 32 bits, to nearest and ties to
; even: the guard byte holds the bits below, any further ones jammed into
; its bit 0, so $80 is an exact tie; guard + $7F + the lowest bit carries
; exactly when the mantissa goes up. Clears the guard byte and carry;
; FE_OV when rounding carries past the largest exponent.
fround  subroutine
        ldaa FACM+3
        anda #1
        adda #$7F
        adda FACM+4
        bcc .done
        ldx FACM+2
        inx
        stx FACM+2
        bne .done
        ldx FACM
        inx
        stx FACM
        bne .done
        sec
        ror FACM                ; all ones before: now 1000...
        inc FACE
        beq fe_ov
.done   clr FACM+4
        rts

; facshl: FAC's mantissa one place left, 0 in; facrol: C in. Keep A, B, X.
facshl  clc
facrol  rol FACM+4
        rol FACM+3
        rol FACM+2
        rol FACM+1
        rol FACM
        rts

; fnorm: FAC's mantissa shifted left, whole bytes first, until its leading
; bit is 1, the exponent lowered to match; 0 when the exponent falls below
; 1 (as it does, a byte at a time, when the mantissa is 0).
fnorm   subroutine
.byte   ldaa FACM
        bne .bits
        ldaa FACE
        suba #8
        bls fzero
        staa FACE
        ldx FACM+1
        stx FACM
        ldx FACM+3
        stx FACM+2
        clr FACM+4
        bra .byte
.bit    dec FACE
        beq fzero
        bsr facshl
.bits   tst FACM
        bpl .bit
        rts

; fzero: FAC = 0 (its guard byte too, so that fround leaves it 0).
fzero   subroutine
        clra
        staa FACE
        staa FACS
        staa FACM+4
        rts

; fexpset: FAC's exponent from the 16-bit exponent in D; 0 below 1, FE_OV
; above 255.
fexpset subroutine
        tsta
        bmi fzero
        bne fe_ov
        stab FACE
        beq fzero
        rts

; ---------------------------------------------------------------------
; Multiplication and division
; ---------------------------------------------------------------------

; The 40x40-bit product row by row with MUL: P, six bytes (FAC's mantissa
; and the byte after it, FACS), moves a byte down, the byte that falls out
; jammed into FW; then the next byte of ARG, from the lowest, times the
; multiplicand M (FAC's mantissa, moved to FW+1) is added into P's top.
; ARG's mantissa is used up.

P       equ FACM                ; 6 bytes
PB      equ FW+7                ; the multiplier byte
PC      equ FW+8                ; the carry of a column

fmul    subroutine
        sts FERRSP
        jsr ldarg
        bsr mulcore
        bra fround

; xmul: FAC = FAC * the extended number at X, unrounded.
xmul    subroutine
        jsr xldarg

mulcore subroutine
        ldab FACE
        beq .ret                ; 0 * y
        ldaa ARGE
        beq fzero
        bsr fwmove              ; M, FW = 0, P = 0
        ldaa #5
        staa FCNT
.row    ldaa P+5                ; P a byte down
        oraa FW
        staa FW
        ldx P+3
        stx P+4
        ldx P+1
        stx P+2
        ldaa P
        staa P+1
        clr P
        ldab ARGM+4             ; ARG a byte down
        stab PB
        ldx ARGM+2
        stx ARGM+3
        ldx ARGM
        stx ARGM+1
        ldaa PB
        beq .next               ; a 0 byte adds nothing
        clr PC
        ldx #P+5
.col    ldaa FW-P,x             ; P's byte j+1 += M's byte j * PB
        ldab PB
        mul
        addb PC
        adca #0
        addb 0,x
        adca #0
        stab 0,x
        staa PC
        dex
        cpx #P
        bne .col
        staa 0,x
.next   dec FCNT
        bne .row
        tst P
        bmi .norm               ; in [1/4, 1): one place at most
        asl P+5
        jsr facrol
        dec FACE                ; (which muldiv adds next)
.norm   ldaa P+5                ; what is below: jammed
        oraa FW
        staa FW
        bsr muldiv
        subd #$80
        std FEXPW
        ldab #1
        jmp mdend
.ret    rts

; fwmove: FW = 0, FW+1..FW+6 = FAC's mantissa and sign byte, which become 0.
fwmove  subroutine
        clr FW
        ldx #FACM
.move   ldaa 0,x
        staa FW+1-FACM,x
        clr 0,x
        inx
        cpx #FACS+1
        bne .move
        rts

; muldiv, after fwmove: FACS = the sign of a product or quotient; D =
; FACE + ARGE, 16 bits.
muldiv  subroutine
        ldaa FW+6
        eora ARGS
        staa FACS
        clra
        ldab FACE
        addb ARGE
        adca #0
        rts

; Division bit by bit: with R = N (or 2N, the exponent one down, when N < D)
; the quotient R/D lies in [1, 2); each step takes D from R when it goes,
; the bit showing whether it went, and doubles R. Forty bits, and a
; remainder left over jammed into the lowest.

R       equ FW                  ; 6 bytes, the first holding the bit above
T       equ FW+6                ; R - D, 6 bytes

fdivr   subroutine
        sts FERRSP
        jsr ldarg
        jsr fswap
        bra fdiv1
fdiv    sts FERRSP
        jsr ldarg
fdiv1   bsr divcore
        jmp fround

; xdiv: FAC = FAC / the extended number at X, unrounded.
xdiv    subroutine
        jsr xldarg

divcore subroutine
        ldab ARGE
        bne .nz
        jmp fe_div0
.nz     ldab FACE
        beq .ret                ; 0 / y
        bsr fwmove              ; R = N
        ldab ARGE               ; D = FACE - ARGE + $81
        negb
        stab ARGE
        bsr muldiv
        addd #$81-$100
        std FEXPW
        bsr .trial
        bcc .digits             ; N >= D
        bsr .double
        ldx FEXPW
        dex
        stx FEXPW
.digits ldx #FACM             ; the quotient a byte at a time
.byte   ldaa #8
        staa FCNT
.bit    bsr .trial
        bcs .no
        ldd T
        std R
        ldd T+2
        std R+2
        ldd T+4
        std R+4
.no     rol 0,x                 ; C: it did not go (the bits come in
        bsr .double             ; inverted)
        dec FCNT
        bne .bit
        com 0,x
        inx
        cpx #FACM+5
        bne .byte
        ldab #6                 ; anything left: jammed
mdend   ldx #FW                 ; (B bytes from FW)
.left   ldaa 0,x
        bne .jam
        inx
        decb
        bne .left
        bra .exp
.jam    ldaa FACM+4
        oraa #1
        staa FACM+4
.exp    ldd FEXPW
        jmp fexpset
.ret    rts
; .trial: T = R - D, C set when D does not go
.trial  ldd R+4
        subd ARGM+3
        std T+4
        ldd R+2
        sbcb ARGM+2
        sbca ARGM+1
        std T+2
        ldd R
        sbcb ARGM
        sbca #0
        std T
        rts
; .double: R = 2R
.double ldd R+4
        asld
        std R+4
        ldd R+2
        rolb
        rola
        std R+2
        ldd R
        rolb
        rola
        std R
        rts

; ---------------------------------------------------------------------
; Comparison, sign and the integer below
; ---------------------------------------------------------------------

; fcmp: A = $FF, 0 or 1 as FAC <, = or > the number at X; Z and N from A.
; Keeps X and FAC (ARG is used).
fcmp    subroutine
        pshx
        jsr ldarg
        ldaa FACE
        oraa ARGE
        beq .done               ; both 0 (whatever their signs): equal
        ldaa FACS               ; signs differ: FAC's sign says (a 0's
        eora ARGS               ; sign, whatever it is, says so rightly
        bmi .larger             ; when the other is not 0)
        ldx #FACE               ; magnitudes, from the exponent down
.byte   ldaa 0,x
        cmpa ARGE-FACE,x
        bne .diff
        inx
        cpx #FACM+4
        bne .byte
        clra
        bra .done
.larger clc
.diff   ldaa #0                 ; $FF when FAC's byte was the lower, else 1
        sbca #0
        oraa #1
.done   pulx
        bra fsign               ; negated when FAC is negative (0 stays 0)

; ftst: A = $FF, 0 or 1 as FAC < 0, = 0 or > 0; Z and N from A.
ftst    subroutine
        ldaa FACE
        beq ftret
        ldaa #1
fsign   tst FACS
        bpl ftret
        nega
ftret   tsta                    ; (clears carry)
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

; fint: FAC = the greatest integer not above FAC (40 bits). 2^31 added to
; |FAC| leaves the units in the mantissa's lowest bit and the fraction in
; the guard byte; a negative number with a fraction goes one further down.
fint    subroutine
        ldaa FACE
        cmpa #$A0
        bhs .ret                ; 2^31 and more: an integer already
        ldaa FACS
        psha
        clr FACS
        ldx #c2p31
        jsr xadd
        tsx
        tst 0,x
        bpl .whole
        tst FACM+4
        beq .whole
        ldaa #$FF               ; negative with a fraction: one further
        staa FACM+4             ; down, through fround's carry
        jsr fround
.whole  clr FACM+4
        ldx #c2p31
        jsr xsub
        pula
        staa FACS
.ret    clc
        rts

; ---------------------------------------------------------------------
; Integer conversions
; ---------------------------------------------------------------------

fitof   subroutine
        staa FACS               ; (N from A)
        bpl fitof1
        nega                    ; D = -D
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
        jmp fnorm               ; (which clears carry)

        include "lib/toint.asm"

c2p31   dc.b $A0, 0, 0, 0, 0, 0 ; 2^31, extended
fone    dc.b $81, 0, 0, 0, 0, 0 ; 1, extended
fhalf   dc.b $80, 0, 0, 0, 0, 0 ; 0.5, extended
