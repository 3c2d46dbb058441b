; The number library, core: the BASIC's numbers, their accumulator and the
; four operations, correctly rounded. Plain code without an org: an image
; includes it wherever it has room, with float_ram.asm beside ram.asm.
; float_text.asm (decimal text) and math.asm (SQR, powers, EXP, LOG, the
; circular functions, RND) build on it; math.asm is apart so that an image
; short of room can leave it out. The three take about 1.9, 1.5 and 2.0 KB.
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
; 6-byte number at X, unrounded) are for the library's own functions.

FE_OV    equ 1
FE_DIV0  equ 2
FE_FC    equ 3
FE_RANGE equ 4

; The error return: back to the caller of the public entry with the error
; number in B and carry set.
fe_fc   ldab #FE_FC
        bra ferror
fe_div0 ldab #FE_DIV0
        bra ferror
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
        ldaa FACM
        anda #$7F
        ldab FACS
        andb #$80
        aba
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

; fswap: exchange FAC and ARG.
fswap   subroutine
        ldx FACE
        ldd ARGE
        std FACE
        stx ARGE
        ldx FACM+1
        ldd ARGM+1
        std FACM+1
        stx ARGM+1
        ldx FACM+3
        ldd ARGM+3
        std FACM+3
        stx ARGM+3
        ldaa FACS
        ldab ARGS
        staa ARGS
        stab FACS
        rts

; fzero: FAC = 0.
fzero   subroutine
        clra
        staa FACE
        staa FACS
        rts

; ---------------------------------------------------------------------
; Rounding and normalisation
; ---------------------------------------------------------------------

; fround: round FAC's 40-bit mantissa to 32 bits, to nearest and ties to
; even. The guard byte carries the bits below, with any further bits
; jammed into its bit 0, so $80 is an exact tie. Clears the guard byte and
; carry; FE_OV when rounding carries past the largest exponent.
fround  subroutine
        ldaa FACM+4
        bpl .done
        cmpa #$80
        bne .up
        ldaa FACM+3
        lsra
        bcc .done
.up     ldd FACM+2
        addd #1
        std FACM+2
        bcc .done
        ldd FACM
        addd #1
        std FACM
        bcc .done
        tst FACE
        beq .done               ; 0 stays 0, whatever its mantissa
        sec
        ror FACM                ; the mantissa was all ones: now 1000...
        inc FACE
        beq .ovf
.done   clr FACM+4
        rts
.ovf    jmp fe_ov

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
        beq .zero
        subb #8
        bls .zero
        ldx FACM+1
        stx FACM
        ldx FACM+3
        stx FACM+2
        clr FACM+4
        ldaa FACM
        beq .bytes
        stab FACE
        tsta
        bmi .done
.bits   ldab FACE
.bit    decb
        beq .zero
        asl FACM+4
        rol FACM+3
        rol FACM+2
        rol FACM+1
        rola
        bpl .bit
        staa FACM
        stab FACE
.done   rts
.zero   jmp fzero

; fexpset: FAC's exponent from the 16-bit exponent in D; flushes to 0
; below 1, FE_OV above 255.
fexpset subroutine
        tsta
        bne .out
        tstb
        beq .zero
        stab FACE
        rts
.out    bpl .ovf
.zero   jmp fzero
.ovf    jmp fe_ov

; ---------------------------------------------------------------------
; Addition and subtraction
; ---------------------------------------------------------------------

fsub    subroutine
        sts FERRSP
        jsr ldarg
        com ARGS
        bra fadd1
fsubr   sts FERRSP
        jsr ldarg
        com FACS
        bra fadd1
fadd    sts FERRSP
        jsr ldarg
fadd1   bsr addcore
        jmp fround

; xadd, xsub: FAC = FAC + or - the extended number at X, unrounded.
xsub    subroutine
        jsr xldarg
        com ARGS
        bra addcore
xadd    jsr xldarg

; addcore: FAC = FAC + ARG on 40-bit mantissas. The operand with the
; smaller exponent is aligned to the other's in place (X points at its
; mantissa), so neither is swapped: the sum takes the larger exponent and
; FAC's sign, and a borrow below turns the sign over. Whatever falls off
; the guard byte is jammed into the guard's bit 0, enough for the
; rounding that follows. Whole bytes move first; then up to 4 places go
; right, or 5 to 7 as 3 to 1 places left into a new top byte and a byte
; right, so that no more than 4 bit steps are made.
ADCT    equ FW                  ; bit steps left
addcore subroutine
        ldab ARGE
        beq .ret0               ; x + 0
        ldaa FACE
        bne .both
        jmp fswap               ; 0 + y
.ret0   rts
.same   jmp .op
.both   ldx #ARGM
        sba                     ; A = FACE - ARGE
        beq .same
        bcc .shift
        ldx #FACM               ; ARG is the larger: FAC is aligned
        stab FACE
        nega
.shift  cmpa #8
        blo .bits
        cmpa #40
        bhs .tiny
        clrb                    ; B gathers the bytes that fall off
.bytes  orab 4,x
        pshb
        psha
        ldd 2,x
        std 3,x
        ldd 0,x
        std 1,x
        clr 0,x
        pula
        pulb
        suba #8
        cmpa #8
        bhs .bytes
        tstb
        beq .bits
        ldab 4,x                ; jammed now: the bit steps keep it sticky
        orab #1
        stab 4,x
.bits   tsta
        beq .op
        cmpa #5
        bhs .left
        staa ADCT
        ldd 3,x                 ; A = byte 3, B = the guard byte
.right  lsr 0,x
        ror 1,x
        ror 2,x
        rora
        rorb
        bcc .rkept
        orab #1
.rkept  dec ADCT
        bne .right
        std 3,x
        bra .op
.left   nega
        adda #8
        staa ADCT               ; 8 - places
        clra                    ; A: the new top byte
        ldab 4,x
.lbit   aslb
        rol 3,x
        rol 2,x
        rol 1,x
        rol 0,x
        rola
        dec ADCT
        bne .lbit
        pshb                    ; B falls below the guard byte
        psha
        ldd 2,x
        std 3,x
        ldd 0,x
        std 1,x
        pula
        staa 0,x
        pulb
        tstb
        beq .op
        ldab 4,x
        orab #1
        stab 4,x
        bra .op
.tiny   ldd #0                  ; below the guard byte: a sticky 1
        std 0,x
        std 2,x
        incb
        stab 4,x
.op     ldaa FACS
        eora ARGS
        bmi .sub
        ldaa FACM+4
        adda ARGM+4
        staa FACM+4
        ldd FACM+2
        adcb ARGM+3
        adca ARGM+2
        std FACM+2
        ldd FACM
        adcb ARGM+1
        adca ARGM
        std FACM
        bcc .ret
        ror FACM                ; carry out: one place right
        ror FACM+1
        ror FACM+2
        ror FACM+3
        ror FACM+4
        bcc .inc
        ldaa FACM+4
        oraa #1
        staa FACM+4
.inc    inc FACE
        beq .ovf
.ret    rts
.ovf    jmp fe_ov
.sub    ldaa FACM+4
        suba ARGM+4
        staa FACM+4
        ldd FACM+2
        sbcb ARGM+3
        sbca ARGM+2
        std FACM+2
        ldd FACM
        sbcb ARGM+1
        sbca ARGM
        std FACM
        bcc .norm
        com FACS                ; |ARG| was the larger: negate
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
.norm   jmp fnorm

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
MULFIX  equ $8000               ; FEXPW for a product in fixed point (mulcol4)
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
mulcol4 ; (the polynomials' products enter here, columns 5 and 6 left out)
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
.prod   bmi .normc
        ldx FEXPW
        cpx #MULFIX
        beq .fixed              ; a polynomial's product: as it is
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
.normc  ldx FEXPW
        cpx #MULFIX
        bne .norm
.fixed  std P0                  ; the top 40 bits of the product in P0
        rts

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
        ldaa FACM+1
        cmpa 2,x
        bne .diff
        ldaa FACM+2
        cmpa 3,x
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
        nega
        tsta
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

fsgn    subroutine
        ldaa FACE
        beq .ret
        ldaa FACS               ; keep the sign, magnitude 1
        psha
        ldx #fone
        jsr fld
        pula
        staa FACS
.ret    clc
        rts

; fint: FAC = the greatest integer not above FAC (a rounded FAC).
fint    subroutine
        ldab FACE
        beq .ret
        cmpb #$A0
        bhs .ret                ; 0, or 2^31 and more: an integer already
        clr FFLG                ; the fraction's bits
        subb #$80
        bls .small              ; |FAC| < 1
        negb
        addb #32                ; B = the fraction's bit count, 1..31
        ldx #FACM+3
.byte   cmpb #8
        blo .piece
        ldaa 0,x
        oraa FFLG
        staa FFLG
        clr 0,x
        dex
        subb #8
        bra .byte
.piece   ldaa #$FF               ; A = mask of the integer bits
        tstb
        beq .cut
.mask   asla
        decb
        bne .mask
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
.small  ldaa FACM               ; 0 <= FAC < 1: 0; -1 < FAC < 0: -1
        tst FACS
        bmi .minus1
        jmp fzero
.minus1 ldx #fone
        jsr fld
        com FACS
.ret    clc
        rts

; ---------------------------------------------------------------------
; Integer conversions
; ---------------------------------------------------------------------

fitof   subroutine
        staa FACS
        tsta
        bpl fitof1
        coma
        comb
        addd #1
        bra fitof1
futof   clr FACS
fitof1  std FACM
        ldd #0
        std FACM+2
        staa FACM+4
        ldaa #$90
        staa FACE
        jsr fnorm
        clc
        rts

; fftou / fftoi: D = FAC truncated toward 0.
fftou   subroutine
        sts FERRSP
        ldaa FACE
        cmpa #$81
        blo .zero               ; |FAC| < 1
        tst FACS
        bmi .range
        cmpa #$90
        bhi .range
        bra .shift
fftoi   sts FERRSP
; xtoint: the same for the library's functions (FERRSP kept).
xtoint  ldaa FACE
        cmpa #$81
        blo .zero
        cmpa #$90
        blo .shift
        bhi .range
        tst FACS                ; 2^15 <= |FAC| < 2^16: only -32768
        bpl .range
        ldd FACM
        subd #$8000
        bne .range
        ldd #$8000
        clc
        rts
.shift  ldab #$90
        subb FACE
        stab FCNT               ; places to shift, 0..15
        ldd FACM
        tst FCNT
        beq .sign
.sh     lsrd
        dec FCNT
        bne .sh
.sign   tst FACS
        bpl .ok
        coma
        comb
        addd #1
.ok     clc
        rts
.zero   clra
        clrb
        rts
.range  ldab #FE_RANGE
        jmp ferror

fone    dc.b $81, 0, 0, 0, 0, 0 ; 1, extended

; ---------------------------------------------------------------------
; Division
; ---------------------------------------------------------------------
; N/D for the mantissas N, D in [1/2, 1): with R = N, or N/2 and the
; exponent one up when N >= D, the quotient R/D lies in [1/2, 1) and comes
; in 16-bit digits q = R*2^16/D. Each digit is estimated from R's top 16
; bits and a 17-bit reciprocal of D's top 16 bits, 1 + W/2^16 (a table
; and one refinement); then R*2^16 - q*D is formed exactly and q moved by
; ones until that remainder lies in [0, D). Two digits give the 32-bit
; mantissa; where 2R lies against D gives the rounding, and in the rare
; close cases a third digit settles it, as it gives xdiv its guard byte.

DR      equ FW                  ; R in DR..DR+4; R*2^16 - q*D in DR+1..DR+6
DL      equ FW+7                ; q*D, 6 bytes with DR+1..DR+6
DH      equ FW+13               ; q's high byte * D, 6 bytes with DR..DR+5
DW      equ FW+19               ; W, 16 bits
DQD     equ FW+21               ; the digit
DM      equ FW+23               ; the table's value T
RE      equ DL                  ; e*2^16, then (e + e*e)*2^16

fdivr   subroutine
        sts FERRSP
        jsr ldarg
        jsr fswap
        bra fdiv1
fdiv    sts FERRSP
        jsr ldarg
fdiv1   bsr divcore
        bsr dguard
        jmp fround

; dguard: the guard byte from where 2R lies against D: $81 above, 1
; below and 0 for R = 0; a third digit when their top 16 bits are equal.
dguard  subroutine
        ldaa DR+4               ; 2R's top 16 bits
        asla
        ldd DR+2
        rolb
        rola
        bcs .above
        subd ARGM
        beq dthird              ; the same as D's
        bcc .above
        clra                    ; below a half: 1 if anything is left
        clrb
        bra dsticky
.above  ldaa #$81
        bra dend

; xdiv: FAC = FAC / the extended number at X, 40 bits, unrounded.
xdiv    subroutine
        jsr xldarg
        bsr divcore
; dthird: a third digit: its high byte and, jammed into bit 0, whatever
; is left below it make the guard byte.
dthird  jsr divdigit
        ldd DQD
dsticky orab DR+2
        orab DR+3
        orab DR+4
        orab DR+5
        orab DR+6
        beq dend
        oraa #1
dend    staa FACM+4
        ldd FEXPW
        jmp fexpset

; divcore: the 32-bit quotient in FACM..FACM+3, its exponent in FEXPW
; and the remainder R < D in DR+2..DR+6; returns from its caller's
; caller for 0 / y.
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
        clra
        subb ARGE
        sbca #0
        addd #$80
        std FEXPW
        bsr drecip
        ldd FACM                ; R = N
        std DR
        ldd FACM+2
        std DR+2
        ldaa FACM+4
        clrb
        std DR+4
        stab DR+6
        ldd FACM                ; N against D
        subd ARGM
        bne .cmp
        ldd FACM+2
        subd ARGM+2
        bne .cmp
        ldaa FACM+4
        cmpa ARGM+4
.cmp    bcs .digits
        ldd DR                  ; N >= D: R = N/2, the exponent one up
        lsrd
        std DR
        ldd DR+2
        rora
        rorb
        std DR+2
        ldd DR+4
        rora
        rorb
        std DR+4
        ldx FEXPW
        inx
        stx FEXPW
.digits bsr divdig1
        ldd DQD
        std FACM
        bsr divdigit
        ldd DQD
        std FACM+2
        rts

; drecip: DW = W, the reciprocal of D (ARGM) that the digits use:
; 2^32/Dt = 2^16 + W to about 17 bits, from below and so W < 2^16, Dt =
; D's top 16 bits, d = Dt/2^16. The table gives v = 1 + T/256 <= 1/d to 5
; bits; with e = 1 - d*v the value is v*(1 + e + e*e). (SQR uses it too.)
drecip  subroutine
        ldab ARGM
        lsrb
        lsrb
        ldx #rectab-32
        abx
        ldab 0,x
        stab DM                 ; T
        ldaa ARGM+1
        mul
        tab
        clra
        addd ARGM
        std RE
        ldaa ARGM
        ldab DM
        mul
        addd RE                 ; Dt*v, below 2^16
        coma
        comb
        std RE                  ; e*2^16, 1 low at most
        lsrd
        lsrd
        lsrd
        lsrd
        tba
        mul                     ; e*e*2^24
        tab
        clra
        addd RE
        std RE                  ; (e + e*e)*2^16, below 2^12
        ldaa DM
        ldab RE+1
        mul
        tab
        clra
        addd RE
        std DW
        ldaa DM
        ldab RE
        mul
        addd DW
        adda DM
        std DW
        rts

; divdigit: the next digit DQD = R*2^16/D from the last remainder R < D
; in DR+2..DR+6, and the new remainder there. divdig1 takes the first
; R in DR..DR+4, with DR+5 and DR+6 below it (0 but for R = N/2).
DBIAS   equ $1C0                ; 1.75, the estimate's lean
divdigit subroutine
        ldd DR+2
        std DR
        ldd DR+4
        std DR+2
        ldaa DR+6
        clrb
        std DR+4
        stab DR+6
divdig1 ; q = Rt + Rt*W/2^16, Rt = r0r1 the remainder's top 16 bits
        ldaa DR
        ldab DW+1
        mul
        addd #DBIAS
        std DL
        ldaa DR+1
        ldab DW
        mul
        addd DL
        tab
        ldaa #0
        rola
        std DL
        ldaa DR
        ldab DW
        mul
        addd DL
        addd DR
        bcc .est
        ldd #$FFFF
.est    std DQD
        ; DH..DH+5 = qh * D
        clra
        ldab ARGM+4
        beq .h4
        ldaa DQD
        mul
.h4     std DH+4
        ldaa DQD
        ldab ARGM+3
        mul
        addb DH+4
        adca #0
        std DH+3
        ldaa DQD
        ldab ARGM+2
        mul
        addb DH+3
        adca #0
        std DH+2
        ldaa DQD
        ldab ARGM+1
        mul
        addb DH+2
        adca #0
        std DH+1
        ldaa DQD
        ldab ARGM
        mul
        addb DH+1
        stab DH+1
        ; DL..DL+5 = ql * D + qh * D * 2^8
        clra
        ldab ARGM+4
        beq .l4
        ldaa DQD+1
        mul
.l4     std DL+4
        ldaa DQD+1
        ldab ARGM+3
        mul
        addb DL+4
        adca #0
        addb DH+5
        adca #0
        std DL+3
        ldaa DQD+1
        ldab ARGM+2
        mul
        addb DL+3
        adca #0
        addb DH+4
        adca #0
        std DL+2
        ldaa DQD+1
        ldab ARGM+1
        mul
        addb DL+2
        adca #0
        addb DH+3
        adca #0
        std DL+1
        ldaa DQD+1
        ldab ARGM
        mul
        addb DL+1
        adca #0
        addb DH+2
        adca DH+1
        std DL
        ; R*2^16 - q*D, 48 bits signed in DR+1..DR+6
        ldd DR+5
        subd DL+4
        std DR+5
        ldd DR+3
        sbcb DL+3
        sbca DL+2
        std DR+3
        ldd DR+1
        sbcb DL+1
        sbca DL
        std DR+1
.fix    tsta
        bmi .neg
        bne .sub
        ldd DR+2                ; R - D while its top is not below D's
        subd ARGM
        bcs .done
.sub    ldd DR+5
        subd ARGM+3
        std DR+5
        ldd DR+3
        sbcb ARGM+2
        sbca ARGM+1
        std DR+3
        ldd DR+1
        sbcb ARGM
        sbca #0
        std DR+1
        ldx DQD
        inx
        stx DQD
        bra .fix
.neg    ldd DR+5                ; R + D until not negative
        addd ARGM+3
        std DR+5
        ldd DR+3
        adcb ARGM+2
        adca ARGM+1
        std DR+3
        ldd DR+1
        adcb ARGM
        adca #0
        std DR+1
        ldx DQD
        dex
        stx DQD
        tsta
        bmi .neg
.done   rts

; 1/d from below for d in [h/64, (h+1)/64), h = 32..63: 256*(v - 1)
rectab
.i      set 0
        repeat 32
        dc.b [16384 / [.i + 33]] - 256
.i      set .i + 1
        repend
