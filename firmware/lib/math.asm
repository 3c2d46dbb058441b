; The number library, functions: SQR, powers, EXP, LOG, SIN, COS, TAN,
; ATN (RND in random.asm). Needs float.asm. Each reduces its argument in
; 40-bit extended arithmetic (xadd, xmul, xdiv on FAC and its guard byte), works
; out its polynomial in 40-bit fixed point (xpoly) and rounds once at the
; end, so that the result is within one unit in the last place; SQR is
; correctly rounded.
;
;   fsqr    FAC = the square root of FAC, correctly rounded; FE_FC below 0.
;   fpow    FAC = FAC ^ (X); fpowr: FAC = (X) ^ FAC. An integer power below 32768 in magnitude is
;           made by squaring and multiplying, exact whenever the result is
;           (2^3 = 8, 10^9 = 1000000000); other powers are EXP(y*LOG(x)).
;           FE_FC for a negative base with a non-integer power, FE_DIV0
;           for 0 to a negative power, FE_OV.
;   fexp    FAC = e^FAC; FE_OV above 88.0296919, 0 below -88.7228391.
;   flog    FAC = the natural logarithm of FAC; FE_FC for FAC <= 0.
;   fsin, fcos, ftan
;           of FAC in radians. The argument is reduced with pi/2 held to
;           80 bits, exactly for |FAC| up to about 1.6E+06 (SIN(1E6) is
;           within one unit in the last place), to about six digits up to
;           1E+07 and fewer beyond; FE_FC from 2^32 (4.29E+09) on, where
;           no digit of the result would be right.
;   fatn    FAC = the arc tangent of FAC, in -pi/2..pi/2.
;   frnd    RND, in random.asm (placed apart, where the image has room).

FNS      equ FPSAVE              ; the functions' flags and counts, 6 bytes

fsqr    subroutine
        ldx #sqri
        bra fentry
fexp    ldx #expi
        bra fentry
flog    ldx #logi
        bra fentry
fatn    ldx #atni
        bra fentry
fsin    clrb
        bra ftrig
fcos    ldab #1
        bra ftrig
ftan    ldab #2
ftrig   ldx #trig
; fentry: the public entry of the routine at X, rounded after it.
fentry  sts FERRSP
        jsr 0,x
        jmp fround
fpow    sts FERRSP
fpow1   jsr powi
        jmp fround
fpowr   sts FERRSP
        pshx
        ldx #FT1                ; the power, while the base comes in
        jsr fst
        pulx
        jsr fld
        ldx #FT1
        bra fpow1

; ---------------------------------------------------------------------
; Helpers
; ---------------------------------------------------------------------

; xpoly: FAC = the polynomial at X in the extended number at FT1, |FT1| < 1,
; worked out in fixed point: values are 40-bit two's complement in units
; of 2^-38 (below 2 in magnitude), x a 40-bit fraction with its sign
; apart, each step acc = acc*x + c with the product's top 40 bits from
; mulcore's columns 0 to 4 (what it leaves out is below 2^-37) and an
; exact sum; one conversion to a float at the end. The table: a byte n,
; then n+1 coefficients from the highest power down, 5 bytes each, most
; significant first.
xpoly   subroutine
        clrb
        bra .go
; xpolys: the same of the square of FT1, made in fixed point too.
xpolys  ldab #1
.go     stab FFLG              ; (the products' sign later)
        stx FPTR
        ldx #FT1
        jsr xldarg              ; ARG = x
        ldaa ARGE
        bne .nz
        clra                    ; x = 0
        clrb
        std ARGM
        std ARGM+2
        staa ARGM+4
        bra .x
.nz     ldaa #$80               ; |x| as a fraction in FACM and ARGM: xadd
        staa FACE               ; aligns it to a zero mantissa of the same
        clra                    ; sign
        clrb
        std FACM
        std FACM+2
        staa FACM+4
        ldaa ARGS
        staa FACS
        ldx #FT1
        jsr xadd
        ldd FACM
        std ARGM
        ldd FACM+2
        std ARGM+2
        ldaa FACM+4
        staa ARGM+4
.x      ldd #MULFIX             ; mulcol4 leaves the product in fixed point
        std FEXPW
        ldab FFLG
        beq .ready
        bsr .mul                ; x*x (FACM is |x| too, or x is 0)
        ldd P0
        std ARGM
        ldd P0+2
        std ARGM+2
        ldaa P0+4
        staa ARGM+4
        clr ARGS
.ready  ldx FPTR
        ldab 0,x
        stab FNS+5              ; steps left
        inx
        ldd 0,x                 ; acc = the first coefficient
        std FACM
        ldd 2,x
        std FACM+2
        ldaa 4,x
        staa FACM+4
.step   ldab #5
        abx
        stx FPTR
        ldaa FACM               ; the product's sign, then |acc|
        eora ARGS
        staa FFLG
        ldaa FACM
        bpl .abs
        bsr .neg
.abs    bsr .mul                ; P0 = |acc|*|x|
        ldaa FFLG
        bpl .add
        ldx #P0
        bsr .negx
.add    ldx FPTR                ; acc = that + c
        ldaa P0+4
        adda 4,x
        staa FACM+4
        ldd P0+2
        adcb 3,x
        adca 2,x
        std FACM+2
        ldd P0
        adcb 1,x
        adca 0,x
        std FACM
        dec FNS+5
        bne .step
        clr FACS                ; FAC = acc: 0.acc times 2^2
        tst FACM
        bpl .pos
        com FACS
        bsr .neg
.pos    ldaa #$82
        staa FACE
        jmp fnorm
.mul    clra                    ; P0 = FACM*ARGM, the top 40 bits
        clrb
        std P0+4
        jmp mulcol4
.neg    ldx #FACM               ; acc = -acc
.negx   clra                    ; the 40 bits at X negated
        suba 4,x
        staa 4,x
        ldd #0
        sbcb 3,x
        sbca 2,x
        std 2,x
        ldd #0
        sbcb 1,x
        sbca 0,x
        std 0,x
        rts

; Short forms of the commonest loads and stores of the scratch numbers.
st1     ldx #FT1
        jmp xst
st2     ldx #FT2
        jmp xst
st3     ldx #FT3
        jmp xst
ld2     ldx #FT2
        jmp xld
ld3     ldx #FT3
        jmp xld
ldone   ldx #fone
        jmp xld
mul2    ldx #FT2
        jmp xmul
div2    ldx #FT2
        jmp xdiv

; xnint: FAC = an integer nearest FAC. Below 128 in magnitude (where the
; functions reduce their arguments) it comes from FAC's top byte, with B
; = it, signed, and C clear. Beyond, FAC is rounded to 32 bits, then 1/2
; added and the integer below taken; C set.
xnint   subroutine
        ldab FACE
        cmpb #$88
        bhs .big
        subb #$80
        bcs .zero               ; below 1/2
        ldaa FACM               ; (FACM >> (7 - integer bits) + 1) / 2
        negb
        addb #7
        beq .half
.sh     lsra
        decb
        bne .sh
.half   adda #1
        rora                    ; |n|, 1 to 128 (255 + 1 carries)
        psha
        bsr fbyte
        pulb
        tst FACS
        bpl .pos
        negb
.pos    clc
        rts
.zero   clrb
        jmp fzero
.big    jsr fround
        ldx #fhalf
        jsr xadd
        jsr fround
        jsr fint
        sec
        rts

; fbyte: FAC = A, 1 to 255, a mantissa of one byte; FACS is kept.
fbyte   subroutine
        ldab #$89
.norm   decb
        asla
        bcc .norm
        rora
        staa FACM
        stab FACE
        clra
        clrb
        std FACM+1
        std FACM+3
        rts

; xquad: A = FAC mod 4, FAC a non-negative integer.
xquad   subroutine
        clra
        ldab FACE
        subb #$81               ; the units bit's place from the top
        bcs .ret
        bsr .bit
        rola
        decb
        bmi .ret
        bsr .bit
        bcc .ret
        adda #2
.ret    rts
.bit    cmpb #32                ; C = bit B of the mantissa (0 the top),
        bhs .none               ; 0 past it; keeps A and B
        psha
        pshb
        lsrb
        lsrb
        lsrb
        ldx #FACM
        abx
        pulb
        pshb
        andb #7
        ldaa 0,x
.sh     decb
        bmi .got
        asla
        bra .sh
.got    asla
        pulb
        pula
        rts
.none   clc
        rts

; ---------------------------------------------------------------------
; Square root
; ---------------------------------------------------------------------
; The 32-bit root Y of N = the mantissa times 2^32 (2^31 when the
; exponent is odd) in two 16-bit digits. The top one, Y1, is the integer
; root of N's top 32 bits NT, a bit pair at a time: R = R*4 + the next
; pair; if R >= T = 4Q+1 it takes T away and the root's next bit is 1.
; That leaves R1 = NT - Y1*Y1 <= 2*Y1. The low digit is then the
; division digit q = (R1*2^16 + N's next 16 bits) / (2*Y1), which is the
; true digit or one above it; with the division's remainder, the exact
; R = N - Y*Y = remainder*2^16 - q*q, and one step down (R += 2Y+1) when
; it is negative. Rounded up when R exceeds Y (a tie cannot happen).
SQN     equ FT1                 ; NT, 4 bytes
SQB     equ FT1+4               ; the bit below NT: $80 or 0
SQR     equ FT2                 ; R, 3 bytes
SQT     equ FT2+3               ; T, 3 bytes; then Y1 in SQT+1
SQK     equ FT3                 ; pairs left in the byte
SQS     equ DR+1                ; N - Y*Y, 5 bytes, signed
SQQ     equ DL                  ; q*q, then 2Y+1

sqri    subroutine
        ldaa FACE
        beq .ret
        tst FACS
        bpl .go
        jmp fe_fc
.ret    rts
.go     ldab FACE               ; the root's exponent: (e-127)/2 + 128
        clra
        subd #127
        asra
        rorb
        addd #128
        std FEXPW
        ldd FACM
        std SQN
        ldd FACM+2
        std SQN+2
        clra
        clrb
        staa SQB
        std SQR
        staa SQR+2
        std SQT
        incb
        stab SQT+2              ; T = 1
        ldaa FACE
        lsra
        bcc .even
        lsr SQN                 ; an odd exponent: the mantissa / 2
        ror SQN+1
        ror SQN+2
        ror SQN+3
        ror SQB
.even   ldx #SQN
.byte   ldaa #4
        staa SQK
        ldab 0,x
.pair   ldaa #2                 ; R*4 + the next pair
.in     aslb
        rol SQR+2
        rol SQR+1
        rol SQR
        deca
        bne .in
        pshb
        ldd SQR+1               ; R - T
        subd SQT+1
        std DL
        ldaa SQR
        sbca SQT
        bcs .zero
        staa SQR                ; taken: the bit is 1
        ldd DL
        std SQR+1
        ldab #5
        bra .t
.zero   ldab #1
.t      asl SQT+2               ; T' = 8Q + 4*bit + 1
        rol SQT+1
        rol SQT
        ldaa SQT+2
        anda #$F8
        aba
        staa SQT+2
        pulb
        dec SQK
        bne .pair
        inx
        cpx #SQN+4
        bne .byte
        ldab #2                 ; Y1 = T / 4
.y1     lsr SQT
        ror SQT+1
        ror SQT+2
        decb
        bne .y1
        ; the division digit: D = Y1, R = R1*2^16 + the bit below, / 2^33
        ldd SQT+1
        std ARGM
        clra
        clrb
        std ARGM+2
        staa ARGM+4
        std DR+3
        std DR+5
        ldd SQR+1
        std DR
        ldaa SQB
        staa DR+2
        ldaa SQR
        lsra
        ror DR
        ror DR+1
        ror DR+2
        ror DR+3
        ldd DR                  ; R1 = 2*Y1: the digit would reach 2^16
        subd ARGM
        bcc .full
        jsr wrecip
        ldx #DR
        jsr qbyte5
        staa DQD
        jsr qbyte5
        staa DQD+1
        clr DR+1                ; (qbyte leaves the byte above it as it was)
        asl DR+6                ; the remainder*2^16 in SQS
        rol DR+5
        rol DR+4
        rol DR+3
        rol DR+2
        rol DR+1
        bra .sq
.full   clr SQS                 ; q = $FFFF, its remainder 2*Y1 + the bit below
        ldd SQT+1
        asld
        rol SQS
        adda SQB
        std SQS+1
        bcc .f1
        inc SQS
.f1     clra
        clrb
        std SQS+3
        subd #1
        std DQD
.sq     ldaa DQD+1              ; R = that - q*q
        tab
        mul
        std SQQ+2
        ldaa DQD
        tab
        mul
        std SQQ
        ldaa DQD
        ldab DQD+1
        mul
        asld
        bcc .s1
        inc SQQ
.s1     addd SQQ+1
        std SQQ+1
        bcc .s2
        inc SQQ
.s2     ldd SQS+3
        subd SQQ+2
        std SQS+3
        ldd SQS+1
        sbcb SQQ+1
        sbca SQQ
        std SQS+1
        ldaa SQS
        sbca #0
        staa SQS
        bpl .root
        ldd DQD                 ; below 0: q one lower, R + 2Y + 1
        subd #1
        std DQD
        ldd SQT+1
        asld                    ; (Y1's top bit, always 1, goes on top)
        std SQQ
        ldd DQD
        asld
        orab #1
        bcc .low
        inc SQQ+1
.low    addd SQS+3
        std SQS+3
        ldd SQS+1
        adcb SQQ+1
        adca SQQ
        std SQS+1
        ldaa SQS
        adca #1
        staa SQS
.root   ldd SQT+1               ; FACM = Y, then R > Y rounds up
        std FACM
        ldd DQD
        std FACM+2
        clr FACM+4
        tst SQS
        bne .up
        ldd SQS+1
        subd FACM
        bne .cmp
        ldd SQS+3
        subd FACM+2
        beq .exp
.cmp    bcs .exp
.up     ldaa #$81
        staa FACM+4
.exp    ldd FEXPW
        jmp fexpset

; ---------------------------------------------------------------------
; EXP and LOG
; ---------------------------------------------------------------------
; e^x = 2^n * e^r, n the integer nearest x/ln 2, r = x - n*ln 2 with ln 2
; in two pieces (n*first piece exact), |r| <= ln 2 / 2, e^r a polynomial.
expi    subroutine
        ldaa FACE               ; below 64 in magnitude: within the range
        cmpa #$87
        blo .go
        ldx #cexpmax
        jsr fcmp
        cmpa #1
        bne .low
        jmp fe_ov
.low    ldx #cexpmin
        jsr fcmp
        cmpa #$FF
        bne .go
        jmp fzero
.go     ldx #FT2
        jsr xst                 ; x
        ldx #clog2e
        jsr xmul
        jsr xnint
        stab FNS
        jsr st3                 ; n
        ldx #cln2hi
        jsr xmul
        com FACS
        ldx #FT2
        jsr xadd
        jsr st2
        jsr ld3
        ldx #cln2lo
        jsr xmul
        com FACS
        ldx #FT2
        jsr xadd                ; r
        jsr st1
        ldx #pexp
        jsr xpoly
expn    ldab FNS                 ; times 2^n (exp2i goes on here)
        clra
        tstb
        bpl .pos
        coma
.pos    addb FACE
        adca #0
        jmp fexpset

; log x = k*ln 2 + log m, x = m*2^k with m in [1/sqrt 2, sqrt 2);
; log m = s*Q(s*s), s = (m-1)/(m+1).
; log2i: the same in base 2, for the powers (which then need neither
; k*ln 2 here nor the change of base in EXP).
log2i   ldaa #1
        bra logb
logi    subroutine
        clra
logb    staa FNS+1              ; 1: base 2
        ldaa FACE
        beq .fc
        tst FACS
        bpl .go
.fc     jmp fe_fc
.go     ldab FACE
        subb #128
        ldaa #128
        staa FACE               ; m in [1/2, 1)
        pshb
        ldd FACM
        subd #$B504
        bne .cmp
        ldd FACM+2
        subd #$F334
.cmp    pulb
        bcc .m
        inc FACE                ; below 1/sqrt 2: twice m
        decb
.m      stab FNS
        ldx #fone               ; s = (m-1)/(m+1) = (u-1)/u, u = (m+1)/2,
        jsr xadd                ; each step exact
        dec FACE
        jsr st2                 ; u
        ldx #fone
        jsr xsub
        jsr div2
        jsr st1                 ; s
        ldx #plog
        jsr xpolys
        inc FACE                ; the table holds Q/2
        ldx #FT1
        jsr xmul                ; log m
        tst FNS+1
        beq .nat
        ldx #clog2e             ; log2 m
        jsr xmul
.nat    ldab FNS
        beq .ret
        jsr st3
        ldab FNS                ; + k*ln 2: ln 2 to 40 bits is enough, the
        stab FACS               ; sum being no less than a third of it
        tba                     ; (+ k itself in base 2)
        bpl .k
        nega
.k      jsr fbyte
        tst FNS+1
        bne .sum
        ldx #cln2x
        jsr xmul
.sum    ldx #FT3
        jmp xadd
.ret    rts

; exp2i: FAC = 2^FAC, for the powers: n the nearest integer, 2^n times
; 2^f, f = FAC - n, by EXP's polynomial in r = f*ln 2 rewritten in f
; (pexp2). From 128 on in magnitude beyond the range (0 below).
exp2i   subroutine
        ldaa FACE
        cmpa #$88
        blo .go
        tst FACS
        bmi .zero
        jmp fe_ov
.zero   jmp fzero
.go     ldx #FT2
        jsr xst                 ; w
        jsr xnint
        stab FNS
        com FACS
        ldx #FT2
        jsr xadd                ; f = w - n
        jsr st1
        ldx #pexp2
        jsr xpoly
        jmp expn

; ---------------------------------------------------------------------
; SIN, COS, TAN
; ---------------------------------------------------------------------
; n = the integer nearest |x|*2/pi, r = |x| - n*pi/2 in three pieces (the
; first two of 20 bits: n*piece is exact for n < 2^20), or in two below
; 128 (the first of 32 bits), then by n mod 4
; sin r = r*S(r*r) or cos r = C(r*r), signed.
TRIGF   equ FNS                  ; 0 sin, 1 cos, 2 tan
TRIGS   equ FNS+1                ; the argument's sign
TRIGQ   equ FNS+2                ; n mod 4

trig    subroutine
        ldaa FACE               ; 2^32 and beyond: no meaningful value
        cmpa #$A1
        bcs .go
        jmp fe_fc
.go     stab TRIGF
        ldaa FACS
        staa TRIGS
        clr FACS
        jsr st2                 ; |x|
        ldx #ctwoopi
        jsr xmul
        jsr xnint
        bcs .bign
        andb #3
        stab TRIGQ
        jsr st3                 ; n, below 128: pi/2 in two pieces
        ldx #cpio2h
        jsr .piece
        ldx #cpio2l
        bra .last
.bign   jsr xquad
        staa TRIGQ
        jsr st3                 ; n
        ldx #cpio2a
        jsr .piece
        ldx #cpio2b
        jsr .piece
        ldx #cpio2c
.last   jsr .piece               ; r, in FT2 and FAC
        jsr st1
        ldab TRIGF
        cmpb #2
        beq .tan
        tstb
        beq .sin
        clr TRIGS               ; cos is even, and cos x = sin(x + pi/2)
        inc TRIGQ
.sin    ldaa TRIGQ
        lsra
        bcs .cos
        bsr .sinr
        bra .sign
.cos    bsr .cosr
.sign   ldaa TRIGQ              ; the lower half-turn: negative
        anda #2
        beq .s1
        com FACS
.s1     ldaa TRIGS
        bpl .ret
        com FACS
.ret    rts
.tan    bsr .sinr
        jsr st3                 ; sin r
        bsr .cosr
        ldaa TRIGQ
        lsra
        bcs .cot
        jsr st2                 ; sin r / cos r
        jsr ld3
        jsr div2
        bra .s1
.cot    ldx #FT3                ; - cos r / sin r
        jsr xdiv
        com FACS
        bra .s1
.sinr   ldx #psin
        jsr xpolys
        ldx #FT2
        jmp xmul
.cosr   ldx #pcos
        jmp xpolys
.piece   pshx                    ; FT2 = FT2 - n * (X)
        jsr ld3
        pulx
        jsr xmul
        com FACS
        ldx #FT2
        jsr xadd
        ldx #FT2
        jmp xst

; ---------------------------------------------------------------------
; ATN
; ---------------------------------------------------------------------
; atan x = pi/2 - atan(1/x) above 1; below, with c the nearest of 0,
; 1/4, 1/2, 3/4, 1: atan c + atan t, t = (x-c)/(1+c*x) within 1/8, and
; atan t = t*A(t*t).
ATNS    equ FNS                  ; the argument's sign
ATNF    equ FNS+1                ; 1: the result is pi/2 - atan
ATNJ    equ FNS+2                ; 4c

atni    subroutine
        ldaa FACE
        bne .go
        rts
.go
        ldaa FACS
        staa ATNS
        clr FACS
        clr ATNF
        ldx #fone
        jsr fcmp
        cmpa #1
        bne .le1
        jsr st2                 ; 1/x
        jsr ldone
        jsr div2
        inc ATNF
.le1    ldx #FT2
        jsr xst                 ; t
        ldaa FACE               ; below 2^-17 atan t is t within 2^-35.6 of it
        cmpa #$70
        blo .half
        inc FACE                ; 4t, to the nearest integer
        inc FACE
        jsr xnint
        stab ATNJ
        jsr ld2
        tst ATNJ
        beq .poly
        bsr .cj
        jsr xmul                ; 1 + c*t
        ldx #fone
        jsr xadd
        jsr st3
        jsr ld2
        bsr .cj
        jsr xsub                ; t - c
        ldx #FT3
        jsr xdiv
.poly   jsr st1
        ldx #patn
        jsr xpolys
        ldx #FT1
        jsr xmul
        ldab ATNJ
        beq .half
        ldx #catn1-6
        bsr .cj1
        jsr xadd
.half   tst ATNF
        beq .sign
        com FACS
        ldx #cpio2
        jsr xadd
.sign   ldaa ATNS
        staa FACS
.ret    rts
.cj     ldx #catc-6             ; X = the entry for c = ATNJ/4
.cj1    ldab ATNJ
        ldaa #6
        mul
        stx FPTR
        addd FPTR
        std FPTR
        ldx FPTR
        rts

; ---------------------------------------------------------------------
; Powers
; ---------------------------------------------------------------------
POWE    equ FNS                  ; the integer power left, 16 bits
POWS    equ FNS+2                ; its sign

powi    subroutine
        clra                    ; y, extended, onto the stack
        psha
        ldab #5
        abx
.push   dex
        ldaa 0,x
        psha
        decb
        bne .push
        tsx
        tst 0,x
        bne .ny
        jsr ldone               ; x^0 = 1
        jmp .done
.ny     ldaa FACE
        bne .nx
        tst 1,x                 ; 0^y: 0, or no value for y < 0
        bmi .d0
        jmp .done
.d0     jmp fe_div0
.nx     ldx #FT2
        jsr xst                 ; x
        tsx
        jsr xld                 ; y
        ldaa FACE
        cmpa #$90
        bhs .gen
        jsr fint
        tsx
        jsr fcmp
        beq .int
.gen    jmp .general
.int
        jsr xtoint              ; an integer power
        staa POWS
        tsta
        bpl .abs
        coma
        comb
        addd #1
.abs    std POWE
        jsr ld2
        tst POWS
        bpl .r1
        jsr st2                 ; a negative power: of 1/x
        jsr ldone
        jsr div2
        jsr st2
.r1     clr POWS                ; r = 1, then r*b for each 1 bit, b*b:
.bit    lsr POWE                ; at the first, r = b without a product
        ror POWE+1
        bcc .sq
        tst POWS
        bne .mul
        com POWS
        jsr ld2
        bra .r
.mul    jsr ld3
        jsr mul2
.r      jsr st3
.sq     ldd POWE
        beq .end
        jsr ld2
        jsr mul2
        jsr st2
        bra .bit
.end    ldx #FT3
        jsr xld
        bra .done
.general ldx #FT2
        jsr xld
        tst FACS
        bpl .pos
        jmp fe_fc               ; a negative number to a fraction
.pos    jsr log2i               ; x^y = 2^(y*log2 x)
        tsx
        jsr xmul
        jsr exp2i
.done   tsx
        ldab #6
        abx
        txs
        rts

; ---------------------------------------------------------------------
; Constants, extended
; ---------------------------------------------------------------------
fhalf   dc.b $80, $00, $00, $00, $00, $00   ; 0.5
cexpmax dc.b $87, $30, $0F, $33, $C7         ; ln of the largest number
cexpmin dc.b $87, $B1, $72, $17, $F7         ; ln 2^-128
cln2hi   dc.b $80, $31, $72, $17, $F8, $00   ; ln 2, first 32 bits
cln2lo   dc.b $5E, $B8, $C2, $19, $50, $D8   ; ln 2, the rest
cln2x    dc.b $80, $31, $72, $17, $F7, $D2   ; ln 2, 40 bits
clog2e   dc.b $81, $38, $AA, $3B, $29, $5C   ; 1.44269504089
cpio2a   dc.b $81, $49, $0F, $E0, $00, $00   ; pi/2, first 20 bits
cpio2b   dc.b $6C, $AB, $BB, $D0, $00, $00   ; next 20
cpio2c   dc.b $56, $B9, $EE, $59, $D9, $CD   ; the rest
cpio2h   dc.b $81, $49, $0F, $DA, $A2, $00   ; pi/2, first 32 bits (n*it exact
cpio2l   dc.b $5F, $05, $A3, $08, $D3, $13   ; for n < 256), the rest
ctwoopi  dc.b $80, $22, $F9, $83, $6E, $4E   ; 0.636619772368
cpio2    dc.b $81, $49, $0F, $DA, $A2, $21   ; 1.57079632679
catc    dc.b $7F, $00, $00, $00, $00, $00   ; 1/4, 1/2, 3/4, 1
        dc.b $80, $00, $00, $00, $00, $00
        dc.b $80, $40, $00, $00, $00, $00
        dc.b $81, $00, $00, $00, $00, $00
catn1    dc.b $7E, $7A, $DB, $AF, $C9, $64   ; atan(0.25)
catn2    dc.b $7F, $6D, $63, $38, $2B, $0E   ; atan(0.5)
catn3    dc.b $80, $24, $BC, $7D, $19, $35   ; atan(0.75)
catn4    dc.b $80, $49, $0F, $DA, $A2, $21   ; atan(1.0)

; Polynomials for xpoly: the count of coefficients after the first, then
; the coefficients in fixed point (units of 2^-38, two's complement) from
; the highest power down (near-minimax fits).
; exp degree 8 on [-0.350039, 0.350039]: error 1.19e-12 = 2^-39.6
pexp dc.b 8
        dc.b $00, $00, $68, $58, $31   ; 2.48776651025e-5
        dc.b $00, $03, $43, $65, $1F   ; 0.000199173688343
        dc.b $00, $16, $C1, $64, $94   ; 0.00138888189461
        dc.b $00, $88, $88, $3D, $68   ; 0.00833326336489
        dc.b $02, $AA, $AA, $AA, $EC   ; 0.0416666669047
        dc.b $0A, $AA, $AA, $AD, $3A   ; 0.166666669049
        dc.b $1F, $FF, $FF, $FF, $FF   ; 0.499999999998
        dc.b $3F, $FF, $FF, $FF, $FA   ; 0.999999999978
        dc.b $40, $00, $00, $00, $00   ; 1.0
; the same polynomial in f = r/ln 2, for 2^f (each coefficient times
; ln 2 to its power): 2^f within 2^-39 on [-0.5, 0.5]
pexp2 dc.b 8
        dc.b $00, $00, $05, $8F, $5B   ; 1.32560256707e-06
        dc.b $00, $00, $40, $38, $50   ; 1.53112340956e-05
        dc.b $00, $02, $86, $11, $51   ; 0.000154034528157
        dc.b $00, $15, $D8, $73, $E2   ; 0.00133334461965
        dc.b $00, $9D, $95, $5B, $8D   ; 0.00961812916249
        dc.b $03, $8D, $61, $1B, $BB   ; 0.0555041094588
        dc.b $0F, $5F, $DE, $FF, $C1   ; 0.240226506957
        dc.b $2C, $5C, $85, $FD, $F0   ; 0.693147180545
        dc.b $40, $00, $00, $00, $00   ; 1
; sin degree 5 on [0.0, 0.641771]: error 1.08e-14 = 2^-46.4
psin dc.b 5
        dc.b $FF, $FF, $FF, $E5, $6E   ; -2.47446868845e-8
        dc.b $00, $00, $0B, $8E, $B5   ; 2.75551037798e-6
        dc.b $FF, $FC, $BF, $CC, $11   ; -0.000198412624753
        dc.b $00, $88, $88, $88, $85   ; 0.00833333332226
        dc.b $F5, $55, $55, $55, $56   ; -0.166666666666
        dc.b $40, $00, $00, $00, $00   ; 1.0
; cos degree 5 on [0.0, 0.641771]: error 1.76e-13 = 2^-42.4
pcos dc.b 5
        dc.b $FF, $FF, $FE, $DC, $65   ; -2.71580230898e-7
        dc.b $00, $00, $68, $03, $6A   ; 2.4798710583e-5
        dc.b $FF, $E9, $3E, $94, $F0   ; -0.00138888793256
        dc.b $02, $AA, $AA, $AA, $83   ; 0.0416666665229
        dc.b $E0, $00, $00, $00, $02   ; -0.499999999992
        dc.b $40, $00, $00, $00, $00   ; 1.0
; log degree 5 on [0.0, 0.0300289]: error 6.31e-14 = 2^-43.8
; (held halved: Q/2, so that each coefficient is below 2)
plog dc.b 5
        dc.b $06, $48, $C3, $12, $21   ; 0.196382079517 / 2
        dc.b $07, $18, $59, $82, $4B   ; 0.221722368698 / 2
        dc.b $09, $24, $A2, $BA, $AD   ; 0.285722126584 / 2
        dc.b $0C, $CC, $CC, $AF, $0F   ; 0.399999944601 / 2
        dc.b $15, $55, $55, $55, $69   ; 0.66666666681 / 2
        dc.b $40, $00, $00, $00, $00   ; 2.0 / 2
; atn degree 4 on [0.0, 0.0159391]: error 3.53e-13 = 2^-41.4
patn dc.b 4
        dc.b $06, $E2, $5E, $C1, $D1   ; 0.107566537165
        dc.b $F6, $DC, $3B, $9E, $9D   ; -0.142808051207
        dc.b $0C, $CC, $CB, $A1, $AC   ; 0.199999721417
        dc.b $EA, $AA, $AA, $AB, $43   ; -0.333333332779
        dc.b $40, $00, $00, $00, $00   ; 1.0
