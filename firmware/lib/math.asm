; The number library, functions: fsqr, fexp, flog, fsin, fcos, ftan (the
; full build only: the 8K BASIC has no TAN), fatn, fpowr and frnd, after
; the core of either build (float.asm, or compact/core.asm for the 8K
; BASIC). They work in 40-bit extended arithmetic (the cores' xadd,
; xmul, xdiv on FAC and its guard byte) and round once at the end; SQR
; is correctly rounded, the others within a unit or so in the last
; place (the routine tests give each build's tolerance). Small rather
; than fast: their steps are float operations run by a little
; interpreter (fcode), their polynomials one evaluator's. The full build
; takes faster forms where the 14K BASIC's benchmarks need them (the
; blocks on COMPACTLIB): SQR a bit pair at a time, SIN's quotient by a
; product, direct calls in the reduction and LOG, and x^2 as one product.
;
;   fsqr    FAC = the square root of FAC, correctly rounded; FE_FC below 0.
;   fpowr   FAC = (X) ^ FAC. An integer power below 32768 in magnitude is
;           made by squaring and multiplying, exact whenever the result is
;           (2^3 = 8, 10^9 = 1000000000); other powers are EXP(y*LOG(x)),
;           a negative base's with the sign of an odd power. FE_FC for a
;           negative base with a non-integer power, FE_DIV0 for 0 to a
;           negative power, FE_OV.
;   fexp    FAC = e^FAC; FE_OV from about 88.03 on, 0 below about -88.72.
;   flog    FAC = the natural logarithm of FAC; FE_FC for FAC <= 0.
;   fsin, fcos, ftan
;           of FAC in radians. The argument is reduced with pi/2 in three
;           pieces, exactly for |FAC| up to about 1.6E+06, fewer digits
;           beyond; FE_FC from 2^32 (4.29E+09) on, where no digit of the
;           result would be right.
;   fatn    FAC = the arc tangent of FAC, in -pi/2..pi/2.
;   frnd    RND: FAC > 0 the next number, 0 the last again, < 0 a new
;           seed from FAC and the clock's ticks first.

FNS     equ FPSAVE              ; y in fpowr, extended

; ---------------------------------------------------------------------
; Float code
; ---------------------------------------------------------------------

; fcode: runs the float code after its call, then goes on after its end.
; Each byte is an operation (high nibble, an entry of fops) on an operand
; (low nibble, an address of fargs), the routine called with X at the
; operand; 0 ends the code. The routines may run float code themselves.
; fc1 and fc2 are jumps to it within a branch's reach.
FLD     equ $10                 ; FAC = (X), extended
FST     equ $20                 ; (X) = FAC, extended
FADD    equ $30                 ; FAC = FAC + (X)
FSUB    equ $40                 ; FAC = FAC - (X)
FMUL    equ $50                 ; FAC = FAC * (X)
FDIV    equ $60                 ; FAC = FAC / (X)
FPIECE  equ $70                 ; FT2 = FAC = FT2 - FT3 * (X)
FPOLY   equ $80                 ; FAC = the polynomial at X of FT1
FINT    equ $90                 ; FAC = the greatest integer <= FAC
FNEG    equ $A0                 ; FAC = -FAC
FLOG    equ $B0                 ; FAC = log FAC (logi)
FEXP    equ $C0                 ; FAC = e^FAC (expi)
fops    dc.w xld, xst, xadd, xsub, xmul, xdiv, piece, xpoly, fint, fneg
        dc.w logi, expi
A1      equ 0                   ; the operands
A2      equ 1
A3      equ 2
AY      equ 3
AONE    equ 4
AHALF   equ 5
ALN2    equ 6
APIO2A  equ 7
APIO2B  equ 8
APIO2C  equ 9
APIO4   equ 10
APEXP   equ 11
APSIN   equ 12
APQ     equ 13
A1OPI   equ 14
fargs   dc.w FT1, FT2, FT3, FNS, fone, fhalf, cln2, cpio2a
        dc.w cpio2b, cpio2c, cpio4, pexp, psin, pq
        if !COMPACTLIB
        dc.w c1opi
        endif

fcode   subroutine
        pulx
        ldab 0,x
        bne .op
        jmp 1,x                 ; the end: on after the code
.op     inx                     ; the operation returns to fcode with the
        pshx                    ; next byte's address on the stack
        ldx #fcode
        pshx
        tba
        lsrb
        lsrb
        lsrb
        andb #$1E
        ldx #fops-2
        abx
        ldx 0,x
        pshx                    ; the operation, for the RTS below
        anda #$0F
        asla
        tab
        ldx #fargs
        abx
        ldx 0,x
        rts

; piece: FT2 = FAC = FT2 - FT3 * (X). A reduction's step: with the pieces
; of a constant short enough, the products of the first ones are exact.
piece   subroutine
        pshx
        if COMPACTLIB
        bsr fcode
        dc.b FLD+A3, 0
        pulx
        jsr xmul
        bsr fcode
        dc.b FNEG, FADD+A2, FST+A2, 0
        rts
        else                    ; (faster without float code)
        ldx #FT3
        jsr xld
        pulx
        jsr xmul
        jsr fneg
        ldx #FT2
        jsr xadd
        ldx #FT2
        jmp xst
        endif

; xpoly: FAC = ((c1*x + c2)*x + ... + cn)*x + 1, x at FT1, the packed
; coefficients c1...cn at X, a 0 after them.
xpoly   subroutine
        stx FPTR
        jsr fld                 ; c1 (keeps X)
.term   ldx #FT1
        jsr xmul
        ldx FPTR
        ldab #5
        abx
        stx FPTR
        ldaa 0,x
        beq .one
        jsr padd
        bra .term
.one    ldx #fone
        jmp xadd

; ---------------------------------------------------------------------
; EXP and LOG
; ---------------------------------------------------------------------
; e^x = 2^n * e^r, n the integer nearest x/ln 2, r = x - n*ln 2 in
; [-0.35, 0.35]; |x| from 256 on is taken as 128 or more, enough to
; overflow or to give 0.
fexp    bsr fentry
expi    subroutine
        ldaa #$88
        cmpa FACE
        bcc .go
        staa FACE
.go     bsr fc1
        dc.b FST+A2, FDIV+ALN2, FADD+AHALF, FINT, FST+A3, 0
        jsr xtoint
        pshb                    ; n
        psha
        bsr fc1
        dc.b FPIECE+ALN2, FST+A1, FPOLY+APEXP, 0
        pula                    ; times 2^n
        pulb
        addb FACE
        adca #0
        jmp fexpset

; log x = k*ln 2 + log m, x = m*2^k with m in [1/sqrt 2, sqrt 2);
; log m = 2 atanh s = 2s*Q(s*s), s = (m-1)/(m+1).
flog    bsr fentry
logi    subroutine
        ldab FACS
        bmi mfc
        ldab FACE
        beq mfc
        ldaa #128
        staa FACE               ; m in [1/2, 1)
        ldaa FACM
        cmpa #$B5
        bhs .m
        inc FACE                ; below 1/sqrt 2 (near enough): twice m
        decb
.m      pshb                    ; k + 128
        bsr fc1
        dc.b FST+A2, FADD+AONE, FST+A1, FLD+A2, FSUB+AONE, FDIV+A1
        dc.b FST+A2, FMUL+A2, FST+A1, FPOLY+APQ, FMUL+A2
        if COMPACTLIB
        dc.b FST+A1, FADD+A1, FST+A2, 0 ; log m
        else                    ; (faster: the exponent up)
        dc.b 0
        tst FACE
        beq .twice
        inc FACE
.twice  bsr fc1
        dc.b FST+A2, 0          ; log m
        endif
        pulb
        clra
        subd #128
        jsr fitof               ; k
        bsr fc1
        dc.b FNEG, FST+A3, FPIECE+ALN2, 0
        rts

; The public entries call fentry, their routine after the call.
; fentry: runs the routine after the call as a public entry, FERRSP set,
; the result rounded. Keeps B.
fentry  pulx
        sts FERRSP
        jsr 0,x
        jmp fround

; fc1, mfc: fcode and fe_fc within a branch's reach.
fc1     jmp fcode
mfc     jmp fe_fc

; fodd: C = the units bit of the integer in FAC; FAC is lost.
fodd    subroutine
        ldab #$80
        subb FACE
        bcc .ret                ; below 1 (or 0): even, C clear
        negb                    ; the places before the point
.bit    jsr facshl
        decb
        bne .bit
.ret    rts

; ---------------------------------------------------------------------
; Square root
; ---------------------------------------------------------------------
        if COMPACTLIB
fsqr    bsr fentry
; Newton's steps y = (y + x/y)/2 from x with half its exponent (within a
; factor 1.42 of the root): five bring y within 2^-37 of the root, which
; then rounds to y cut to 32 bits or to the next number up. m, halfway
; between them, decides: the root lies above m exactly when x/m >= m, x/m
; cut to 40 bits (a product m*m of 66 bits never equals x, and x/m lies
; below m by a whole unit of the cut whenever it lies below m at all).
sqri    subroutine
        ldaa FACE
        beq .ret
        ldab FACS
        bmi mfc
        bsr fc1
        dc.b FST+A1, 0          ; x
        ldaa FACE
        adda #129
        rora
        staa FACE               ; y
        ldab #5
.step   pshb
        bsr fc1
        dc.b FST+A2, FLD+A1, FDIV+A2, FADD+A2, 0
        dec FACE
        pulb
        decb
        bne .step
        ldaa #$80
        staa FACM+4             ; m
        bsr fc1
        dc.b FST+A2, FLD+A1, FDIV+A2, FSUB+A2, 0
        ldaa FACS               ; x/m - m < 0: m's guard byte $7F, down to
        coma                    ; y's 32 bits; else $FF, up
        oraa #$7F
        staa FT2+5
        bsr fc1
        dc.b FLD+A2, 0
.ret    rts
        endif

; ---------------------------------------------------------------------
; SIN and COS
; ---------------------------------------------------------------------
; sin x = (-1)^n sin r, n the integer nearest x/pi, r = x - 2n*pi/2;
; cos x = sin(x + pi/2): n nearest x/pi + 1/2, r = x - (2n-1)*pi/2; f, 0
; for sin and 1 for cos, in FT1. pi/2 in three pieces, the first two of 20
; bits (exact products up to n = 2^19); sin r = r*S(r*r).
fsin    clrb
        dc.b $8C                ; (CPX #: skips the LDAB)
fcos    ldab #1
        bsr fentry
trig    subroutine              ; B: f
        ldaa FACE               ; 2^32 and beyond: no meaningful value
        cmpa #$A1
        bcc mfc
        if COMPACTLIB
        pshb
        bsr fc1
        dc.b FST+A2, 0          ; x
        pulb
        clra
        psha                    ; the result's sign, bit 7
        jsr fitof               ; f
        bsr fc1
        dc.b FST+A1, FLD+A2, FDIV+APIO4, FMUL+AHALF, FADD+A1, FMUL+AHALF
        dc.b FADD+AHALF, FINT, FST+A3, 0   ; n
        else                    ; (faster: a product for the quotient)
        pshb
        bsr fc1
        dc.b FST+A2, FLD+AHALF, FST+A1, 0  ; x; f/2 in FT1
        pulb
        clra
        psha                    ; the result's sign, bit 7
        tstb
        bne .cos
        staa FT1                ; (0)
.cos    bsr fc1
        dc.b FLD+A2, FMUL+A1OPI, FADD+A1, FADD+AHALF, FINT, FST+A3, 0  ; n
        endif
        bsr fodd                ; n's units bit: the sign
        bcc .even
        tsx
        com 0,x
.even   bsr fc1
        if COMPACTLIB
        dc.b FLD+A3, FADD+A3, FSUB+A1, FST+A3   ; 2n - f
        else
        dc.b FLD+A3, FADD+A3, FSUB+A1, FSUB+A1, FST+A3
        endif
        dc.b FPIECE+APIO2A, FPIECE+APIO2B, FPIECE+APIO2C
        dc.b FMUL+A2, FST+A1, FPOLY+APSIN, FMUL+A2, 0
        pula
        eora FACS
        staa FACS
        rts

        if !COMPACTLIB
; ftan: sin x / cos x, with x kept in FNS (trig leaves it) and cos x in
; FBUF.
ftan    bsr fentry
        bsr fc1
        dc.b FST+AY, 0
        ldab #1
        bsr trig
        ldx #FBUF
        jsr xst
        bsr fc1
        dc.b FLD+AY, 0
        clrb
        bsr trig
        ldx #FBUF
        jmp xdiv
        endif

; ---------------------------------------------------------------------
; ATN
; ---------------------------------------------------------------------
; atan x = pi/2 - atan(1/x) from 1 on; below, with c the nearest of 0,
; 1/2 and 1: atan c + atan t, t = (x-c)/(1+c*x) within 1/4, and
; atan t = t*Q(-t*t).
        if COMPACTLIB
fatn    jsr fentry
        else
fatn    bsr fentry          ; (in reach in the full build)
        endif
atni    subroutine
        ldab FACS               ; the sign, bit 7; bit 0: from 1/x
        andb #$80
        clr FACS
        ldaa FACE
        cmpa #$81
        bcs .c
        incb
.c      pshb
        bcs .x                  ; (C from the comparison)
        bsr fc2
        dc.b FST+A2, FLD+AONE, FDIV+A2, 0
.x      bsr fc2
        dc.b FST+A2, FADD+A2, FADD+AHALF, FINT, FMUL+AHALF, FST+A3
        dc.b FMUL+A2, FADD+AONE, FST+A1, FLD+A2, FSUB+A3, FDIV+A1
        dc.b FST+A2, FMUL+A2, FNEG, FST+A1, FPOLY+APQ, FMUL+A2, 0
        ldab FT3                ; + atan c: c's exponent is 0, $80 or $81
        beq .f
        andb #1
        ldaa #6
        mul
        ldx #catnh              ; (cpio4 after it)
        abx
        jsr xadd
.f      pula
        lsra
        bcc .s
        psha
        bsr fc2
        dc.b FNEG, FADD+APIO4, FADD+APIO4, 0
        pula
.s      asla
        staa FACS
        rts

; ---------------------------------------------------------------------
; Powers
; ---------------------------------------------------------------------
; fpowr: FAC = (X) ^ FAC. An integer power below 32768 in magnitude by
; squaring and multiplying (exact whenever the result is), others as
; EXP(y*LOG(x)), with |x| and the sign of an odd power for a negative x
; (whose y is then a whole number from 32768 on); 0^y as 0^SGN(y).
        if !COMPACTLIB
fpowr   subroutine
        sts FERRSP              ; x^2, the most common power, as one product
        ldd FACE
        subd #$8280             ; y = 2: exponent $82, mantissa $80000000
        bne .any
        ldd FACM+1
        bne .any
        ldd FACM+3
        bne .any
        tst FACS
        bmi .any
        jsr fld                 ; (keeps X)
        jmp fmul
fc2     jmp fcode
        else
fc2     jmp fcode
fpowr   subroutine
        sts FERRSP
        endif
.any    pshx
        tst 0,x
        bne .y
        jsr fsgn
.y      bsr fc2
        dc.b FST+AY, 0          ; y
        pulx
        jsr fld
        bsr fc2
        dc.b FST+A2, FLD+AY, FINT, 0  ; x
        ldx #FNS
        jsr fcmp
        bne .gen                ; a fraction
        ldaa FACE
        cmpa #$90
        blo .int
        jsr fodd                ; a whole power from 32768 on: of |x|, with
        ldaa FT2+1              ; x's sign when it is odd
        tab
        andb #$7F
        stab FT2+1
        bcs .sign
.gen    clra                    ; the result's sign, bit 7
.sign   psha
        bsr fc2
        dc.b FLD+A2, FLOG, FMUL+AY, FEXP, 0
        pula
        eora FACS
        staa FACS
        bra .done
.int    jsr xtoint              ; an integer power n
        std FPTR
        bpl .pos
        nega
        negb
        sbca #0
        std FPTR
        bsr fc2                 ; of 1/x
        dc.b FLD+AONE, FDIV+A2, FST+A2, 0
.pos    bsr fc2                 ; r = 1, times b for each 1 bit of n, b*b
        dc.b FLD+AONE, 0
.bit    ldd FPTR
        lsrd
        std FPTR
        bcc .sq
        bsr fc2
        dc.b FMUL+A2, 0
.sq     ldd FPTR
        beq .done
        bsr fc2
        dc.b FST+A3, FLD+A2, FMUL+A2, FST+A2, FLD+A3, 0
        bra .bit
.done   jmp fround

; ---------------------------------------------------------------------
; RND
; ---------------------------------------------------------------------
; frnd: a 32-bit xorshift (13, 17, 5) of period 2^32-1, as the full
; library's: the next number for FAC > 0, the last again for FAC = 0 (the
; state itself, x / 2^32), and for FAC < 0 first a seed from FAC and the
; tick counter TICKS. The shifted copy of the state is made in RNDL.
frnd    subroutine
        ldx #RNDX
        ldaa FACE
        beq .last
        ldaa FACS
        bpl .next
        ldd FACM                ; a new seed: the argument and the ticks
        eora TICKS
        eorb TICKS+1
        std 0,x
        ldd FACM+2
        eora FACE
        std 2,x
.next   ldd 0,x
        bne .go
        ldd 2,x
        bne .go
        ldd #$2545              ; never 0
        std 0,x
.go     ldaa #13                ; x ^= x << 13
        bsr .shl
        ldd 0,x                 ; x ^= x >> 17
        lsrd
        eora 2,x
        eorb 3,x
        std 2,x
        ldaa #5                 ; x ^= x << 5
        bsr .shl
.last   ldd 0,x                 ; FAC = x / 2^32
        std FACM
        ldd 2,x
        std FACM+2
        clra
        clrb
        std FACM+4              ; (and FACS)
        ldaa #$80
        staa FACE
        jmp fnorm               ; (which keeps carry clear, as CLRA left it)
.shl    psha                    ; x ^= x << A
        ldd 0,x
        std 4,x
        ldd 2,x
        std 6,x
        pula
.bit    asl 7,x
        rol 6,x
        rol 5,x
        rol 4,x
        deca
        bne .bit
        ldd 4,x
        eora 0,x
        eorb 1,x
        std 0,x
        ldd 6,x
        eora 2,x
        eorb 3,x
        std 2,x
        rts

        if !COMPACTLIB
; SQR of the full core: the 32-bit root Y of N = the mantissa times 2^32
; (2^31 when the exponent is odd), a bit pair of N at a time: R = R*4 +
; the next pair; if R >= T = 4Q+1 it takes T away and the root's next bit
; is 1 (Q: the root so far). Then R = N - Y*Y, and the root rounds up
; when R > Y, that is 4R >= T (a tie cannot happen).
fsqr    jsr fentry
SQN     equ FW                  ; N, 8 bytes
SQR     equ FW+8                ; R, 5 bytes
SQT     equ FW+13               ; T, 5 bytes
SQK     equ FW+18               ; pairs left in N's byte
SQD     equ FW+19               ; R - T, 5 bytes

sqri    subroutine
        ldaa FACE
        beq .ret
        tst FACS
        bpl .go
        jmp fe_fc
.ret    rts
.go     ldab FACE               ; the root's exponent: (e-127)/2 + 128,
        clra                    ; rounded down: (e+129)/2
        addd #129
        lsrd
        std FEXPW
        ldx #SQN+4              ; N's low half, R and T: 0
.clr    clr 0,x
        inx
        cpx #SQK
        bne .clr
        inc SQT+4               ; T = 1
        ldd FACM
        std SQN
        ldd FACM+2
        std SQN+2
        ldaa FACE
        lsra
        bcc .even
        lsr SQN                 ; an odd exponent: the mantissa / 2
        ror SQN+1
        ror SQN+2
        ror SQN+3
        ror SQN+4
.even   ldx #SQN
.byte   ldaa #4
        staa SQK
        ldab 0,x
.pair   ldaa #2                 ; R*4 + the next pair
.in     aslb
        rol SQR+4
        rol SQR+3
        rol SQR+2
        rol SQR+1
        rol SQR
        deca
        bne .in
        pshb
        bsr .rmt                ; R - T
        bcs .zero
        staa SQR                ; taken: the bit is 1
        ldd SQD+1
        std SQR+1
        ldd SQD+3
        std SQR+3
        ldab #5
        bra .t
.zero   ldab #1
.t      asl SQT+4               ; T' = 8Q + 4*bit + 1
        rol SQT+3
        rol SQT+2
        rol SQT+1
        rol SQT
        ldaa SQT+4
        anda #$F8
        aba
        staa SQT+4
        pulb
        dec SQK
        bne .pair
        inx
        cpx #SQN+8
        bne .byte
        ldab #2                 ; 4R
.r4     asl SQR+4
        rol SQR+3
        rol SQR+2
        rol SQR+1
        rol SQR
        decb
        bne .r4
        bsr .rmt                ; 4R - T, 0 or more to round up
        ldaa #0
        bcs .y
        ldaa #$81
.y      staa FACM+4
        ldab #2                 ; Y = T / 4
.y4     lsr SQT
        ror SQT+1
        ror SQT+2
        ror SQT+3
        ror SQT+4
        decb
        bne .y4
        ldd SQT+1
        std FACM
        ldd SQT+3
        std FACM+2
        ldd FEXPW
        jmp fexpset
; .rmt: SQD = R - T (A its top byte), C set when below 0.
.rmt    ldd SQR+3
        subd SQT+3
        std SQD+3
        ldd SQR+1
        sbcb SQT+2
        sbca SQT+1
        std SQD+1
        ldaa SQR
        sbca SQT
        rts
        endif

; ---------------------------------------------------------------------
; Constants, extended
; ---------------------------------------------------------------------
cln2    dc.b $80, $31, $72, $17, $F7, $D2   ; ln 2
cpio2a  dc.b $81, $49, $0F, $E0, $00, $00   ; pi/2, first 20 bits
cpio2b  dc.b $6C, $AB, $BB, $D0, $00, $00   ; next 20
cpio2c  dc.b $56, $B9, $EE, $59, $D9, $CD   ; the rest
catnh   dc.b $7F, $6D, $63, $38, $2B, $0E   ; atan(1/2)
cpio4   dc.b $80, $49, $0F, $DA, $A2, $21   ; pi/4
        if !COMPACTLIB
c1opi   dc.b $7F, $22, $F9, $83, $6E, $4E   ; 1/pi
        endif

; Polynomials for xpoly: near-minimax fits, their error relative to the
; function.
; e^r = 1 + r*P(r) on [-0.35, 0.35]: 2^-34.2
pexp    dc.b $74, $4F, $43, $7E, $BF        ; 0.000197662022327
        dc.b $77, $36, $CE, $7F, $84        ; 0.00139470392768
        dc.b $7A, $08, $89, $8F, $B6        ; 0.00833357843543
        dc.b $7C, $2A, $AA, $3C, $9A        ; 0.0416662566386
        dc.b $7E, $2A, $AA, $A9, $99        ; 0.166666650716
        dc.b $80, $00, $00, $00, $23        ; 0.500000008186
        dc.b $81, $00, $00, $00, $00        ; 1
        dc.b 0
; sin r / r = 1 + u*P(u), u = r*r in [0, (pi/2)^2]: 2^-34.5
psin    dc.b $67, $CD, $35, $10, $0D        ; -2.38892710975e-08
        dc.b $6E, $38, $B9, $11, $C2        ; 2.75258611448e-06
        dc.b $74, $D0, $0B, $FB, $FA        ; -0.000198408902769
        dc.b $7A, $08, $88, $86, $7B        ; 0.00833333142265
        dc.b $7E, $AA, $AA, $AA, $A6        ; -0.166666666389
        dc.b 0
; atanh s / s = 1 + v*P(v), v = s*s in [0, 0.0295], and atan t / t,
; v = -t*t in [-1/16, 0]: 2^-35.3
pq      dc.b $7D, $2C, $65, $CF, $4D        ; 0.0841785617193
        dc.b $7D, $63, $7D, $71, $E9        ; 0.111079111026
        dc.b $7E, $12, $4B, $51, $54        ; 0.142865439169
        dc.b $7E, $4C, $CC, $D1, $AC        ; 0.20000007258
        dc.b $7F, $2A, $AA, $AA, $98        ; 0.33333333112
        dc.b 0
