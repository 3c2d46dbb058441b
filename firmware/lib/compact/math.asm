; The number library, compact build, functions: fsqr, fexp, flog, fsin,
; fcos, fatn, fpowr and frnd with the full library's semantics (math.asm's
; header), after core.asm. They work in 40-bit extended arithmetic and
; round once at the end; SQR is correctly rounded, the others are within
; a few ulp.

FNS     equ FPSAVE              ; the functions' flags and counts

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
ftrig   ldx #trig
; fentry: the public entry of the routine at X, rounded after it.
fentry  sts FERRSP
        jsr 0,x
        jmp fround

; ---------------------------------------------------------------------
; Helpers
; ---------------------------------------------------------------------

; fcode: runs the float code after its JSR, then goes on after its end.
; Each byte is an operation (high nibble, an entry of fops) on an operand
; (low nibble, an address of fargs), the routine called with X at the
; operand; 0 ends the code.
FLD     equ $10                 ; FAC = (X), extended
FST     equ $20                 ; (X) = FAC, extended
FADD    equ $30                 ; FAC = FAC + (X)
FSUB    equ $40                 ; FAC = FAC - (X)
FMUL    equ $50                 ; FAC = FAC * (X)
FDIV    equ $60                 ; FAC = FAC / (X)
FPOLY   equ $70                 ; FAC = the polynomial at X of FT1
FPIECE  equ $80                 ; FT2 = FAC = FT2 - FT3 * (X)
FNINT   equ $90                 ; FAC = the integer nearest FAC
FNEG    equ $A0                 ; FAC = -FAC
fops    dc.w xld, xst, xadd, xsub, xmul, xdiv, xpoly, piece, xnint, fneg
A1      equ 0                   ; the operands
A2      equ 1
A3      equ 2
AONE    equ 3
AHALF   equ 4
ALN2HI  equ 5
ALN2LO  equ 6
ALOG2E  equ 7
APIO2A  equ 8
APIO2B  equ 9
APIO2C  equ 10
A1OPI   equ 11
APEXP   equ 12
APSIN   equ 13
APLOG   equ 14
APATN   equ 15
fargs   dc.w FT1, FT2, FT3, fone, fhalf, cln2hi, cln2lo, clog2e
        dc.w cpio2a, cpio2b, cpio2c, c1opi, pexp, psin, plog, patn

fcode   subroutine
        pulx
.next   ldab 0,x
        inx
        tstb
        bne .op
        jmp 0,x                 ; the end: on after the code
.op     pshx                    ; the next byte, for .back
        ldx #.back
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
.back   pulx
        bra .next

; xpoly: FAC = the polynomial at X in the extended number at FT1: a byte
; n, then n+1 packed coefficients from the highest power down.
xpoly   subroutine
        ldab 0,x
        stab FNS+5
        inx
        jsr fld
.term   ldab #5
        abx
        stx FPTR
        ldx #FT1
        jsr xmul
        ldx FPTR
        jsr ldarg
        jsr addcore
        ldx FPTR
        dec FNS+5
        bne .term
        rts

; xnint: FAC = the integer nearest FAC (halves up).
xnint   ldx #fhalf
        jsr xadd
        jmp fint

; piece: FT2 = FAC = FT2 - FT3 * (X).
piece   subroutine
        pshx
        ldx #FT3
        jsr xld
        pulx
        jsr xmul
        com FACS
        ldx #FT2
        jsr xadd
        ldx #FT2
        jmp xst

; ---------------------------------------------------------------------
; Square root
; ---------------------------------------------------------------------
; The 40-bit root of the mantissa with 48 zero bits below (47 for an odd
; exponent), a bit a step: R = 4R + the next two bits; with T = 4Q, four
; times the root so far, R >= T + 1 takes T + 1 away and sets the bit.
; What is left, if anything, is jammed below the root's guard byte.
SQR     equ FW                  ; R, 6 bytes
SQT     equ FW+6                ; T, 6 bytes
SQD     equ FW+12               ; R - T - 1, 6 bytes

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
        ldx #SQR
        ldab #12
.clr    clr 0,x
        inx
        decb
        bne .clr
        ldaa FACE
        lsra
        bcc .even
        ldx #FACM               ; an odd exponent: the mantissa / 2
        clc
        jsr ror5
.even   ldaa #40
        staa FCNT
.step   ldaa #2
.pair   jsr facshl
        ldx #SQR+5
        ldab #6
        bsr rolx
        deca
        bne .pair
        ldx #SQR+5              ; R - T - 1
        ldab #6
        sec
.sub    ldaa 0,x
        sbca SQT-SQR,x
        staa SQD-SQR,x
        dex
        decb
        bne .sub
        ldaa #0
        bcs .t
        ldd SQD                 ; it goes: R = R - T - 1
        std SQR
        ldd SQD+2
        std SQR+2
        ldd SQD+4
        std SQR+4
        ldaa #4
.t      psha                    ; T = 2T + 4*bit
        ldx #SQT+5
        ldab #6
        clc
        bsr rolx
        pula
        oraa SQT+5
        staa SQT+5
        dec FCNT
        bne .step
        ldaa #2                 ; the root: T / 4
.q      ldx #SQT
        ldab #6
        clc
.r      ror 0,x
        inx
        decb
        bne .r
        deca
        bne .q
        ldd SQT+1
        std FACM
        ldd SQT+3
        std FACM+2
        ldab SQT+5
        ldx #SQR
.left   ldaa 0,x
        bne .jam
        inx
        cpx #SQR+6
        bne .left
        bra .set
.jam    orab #1
.set    stab FACM+4
        ldd FEXPW
        jmp fexpset

; rolx: the B bytes ending at X rotated left through C.
rolx    rol 0,x
        dex
        decb
        bne rolx
        rts

; ---------------------------------------------------------------------
; EXP and LOG
; ---------------------------------------------------------------------
; e^x = 2^n * e^r, n the integer nearest x/ln 2, r = x - n*ln 2 with ln 2
; in two pieces (n times the first exact), e^r a polynomial.
expi    subroutine
        ldaa FACE
        cmpa #$88
        blo .go                 ; |x| < 128
        tst FACS
        bpl .ovf
        jmp fzero
.ovf    jmp fe_ov
.go     jsr fcode
        dc.b FST+A2, FMUL+ALOG2E, FNINT, FST+A3, 0
        jsr xtoint
        std FNS                 ; n
        jsr fcode
        dc.b FPIECE+ALN2HI, FPIECE+ALN2LO, FST+A1, FPOLY+APEXP, 0
        ldab FACE               ; times 2^n
        clra
        addd FNS
        jmp fexpset

; log x = k*ln 2 + log m, x = m*2^k with m in [1/sqrt 2, sqrt 2);
; log m = s*Q(s*s), s = (m-1)/(m+1).
logi    subroutine
        ldaa FACE
        beq .fc
        tst FACS
        bpl .go
.fc     jmp fe_fc
.go     ldab FACE
        subb #128
        ldaa #128
        staa FACE               ; m in [1/2, 1)
        ldaa FACM
        cmpa #$B5
        bhs .m
        inc FACE                ; below 1/sqrt 2 (near enough): twice m
        decb
.m      stab FNS
        jsr fcode
        dc.b FST+A2, FSUB+AONE, FST+A3, FLD+A2, FADD+AONE, FST+A2
        dc.b FLD+A3, FDIV+A2, FST+A3, FMUL+A3, FST+A1, FPOLY+APLOG
        dc.b FMUL+A3, FST+A2, 0 ; log m
        ldab FNS
        beq .ret
        clra
        tstb
        bpl .k
        coma
.k      jsr fitof               ; FT2 - (-k) * ln 2, the low piece first
        jsr fcode
        dc.b FNEG, FST+A3, FPIECE+ALN2LO, FLD+A3, FMUL+ALN2HI, FNEG, FADD+A2, 0
.ret    rts

; ---------------------------------------------------------------------
; SIN and COS
; ---------------------------------------------------------------------
; sin x = (-1)^n sin r, n the integer nearest |x|/pi, r = |x| - 2n*pi/2;
; cos x = sin(|x| + pi/2): n nearest |x|/pi + 1/2, r = |x| - (2n-1)*pi/2.
; pi/2 in three pieces, the first two of 20 bits (exact products up to
; n = 2^19); sin r = r*S(r*r) on [-pi/2, pi/2].
TRIGS   equ FNS                 ; the result's sign
TRIGF   equ FNS+1               ; 0 sin, 1 cos

trig    subroutine
        ldaa FACE               ; 2^32 and beyond: no meaningful value
        cmpa #$A1
        bcs .go
        jmp fe_fc
.go     stab TRIGF
        ldaa FACS
        clr FACS
        tstb
        beq .sin
        clra                    ; cos is even
.sin    staa TRIGS
        jsr fcode
        dc.b FST+A2, FMUL+A1OPI, 0
        tst TRIGF
        beq .near
        jsr fcode
        dc.b FADD+AHALF, 0
.near   jsr fcode
        dc.b FNINT, FST+A3, 0
        ldab FACE               ; n's units bit: the sign
        subb #$81
        bcs .even
        cmpb #40
        bhs .even
        pshb
        lsrb
        lsrb
        lsrb
        ldx #FACM
        abx
        pulb
        andb #7
        ldaa 0,x
.bit    asla
        decb
        bpl .bit
        bcc .even
        com TRIGS
.even   jsr fcode
        dc.b FADD+A3, 0         ; m = 2n, or 2n - 1
        tst TRIGF
        beq .m
        jsr fcode
        dc.b FSUB+AONE, 0
.m      jsr fcode
        dc.b FST+A3, FPIECE+APIO2A, FPIECE+APIO2B, FPIECE+APIO2C
        dc.b FMUL+A2, FST+A1, FPOLY+APSIN, FMUL+A2, 0
        ldaa TRIGS
        eora FACS
        staa FACS
        rts

; ---------------------------------------------------------------------
; ATN
; ---------------------------------------------------------------------
; atan x = pi/2 - atan(1/x) above 1; below, with c the nearest of 0,
; 1/4, 1/2, 3/4, 1: atan c + atan t, t = (x-c)/(1+c*x) within 1/8, and
; atan t = t*A(t*t).
ATNS    equ FNS                 ; the argument's sign
ATNF    equ FNS+1               ; 1: the result is pi/2 - atan
ATNJ    equ FNS+2               ; 4c

atni    subroutine
        ldaa FACE
        bne .go
        rts
.go     ldaa FACS
        staa ATNS
        clr FACS
        clr ATNF
        ldx #fone
        jsr fcmp
        ble .le1
        jsr fcode               ; 1/x
        dc.b FST+A2, FLD+AONE, FDIV+A2, 0
        inc ATNF
.le1    jsr fcode
        dc.b FST+A2, 0
        inc FACE                ; 4x, to the nearest integer
        inc FACE
        jsr xnint
        jsr xtoint
        stab ATNJ
        beq .x
        clra                    ; c
        jsr fitof
        dec FACE
        dec FACE
        jsr fcode               ; (x - c) / (1 + c*x)
        dc.b FST+A3, FMUL+A2, FADD+AONE, FST+A1, FLD+A2, FSUB+A3, FDIV+A1, FST+A2, 0
.x      jsr fcode
        dc.b FLD+A2, FMUL+A2, FST+A1, FPOLY+APATN, FMUL+A2, 0
        ldab ATNJ
        beq .half
        ldaa #6
        mul
        addd #catn-6
        std FPTR
        ldx FPTR
        jsr xadd
.half   tst ATNF
        beq .sign
        jsr fcode
        dc.b FNEG, FADD+APIO2A, FADD+APIO2B, 0
.sign   ldaa ATNS
        staa FACS
        rts

; ---------------------------------------------------------------------
; Powers
; ---------------------------------------------------------------------
; fpowr: FAC = (X) ^ FAC. An integer power below 32768 in magnitude by
; squaring and multiplying (exact whenever the result is), others as
; EXP(y*LOG(x)); FE_FC for a negative base with a fraction, FE_DIV0 for
; 0 to a negative power, FE_OV.
POWE    equ FNS+3               ; the integer power left, 16 bits
POWS    equ FNS+5               ; its sign

fpowr   subroutine
        sts FERRSP
        stx FPTR
        pshx                    ; y, extended, on the stack
        pshx
        pshx
        tsx
        jsr xst
        ldx FPTR
        jsr fld                 ; x
        tsx
        tst 0,x
        beq .one                ; x^0 = 1
        ldaa FACE
        bne .nx
        tst 1,x                 ; 0^y: 0, or no value for y < 0
        bpl .done
        jmp fe_div0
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
        bne .gen
        jsr xtoint              ; an integer power
        staa POWS
        bpl .abs
        coma
        comb
        addd #1
.abs    std POWE
        tst POWS
        bpl .r1
        jsr fcode               ; a negative power: of 1/x
        dc.b FLD+AONE, FDIV+A2, FST+A2, 0
.r1     jsr fcode               ; r = 1, times b for each 1 bit, b*b
        dc.b FLD+AONE, FST+A3, 0
.bit    lsr POWE
        ror POWE+1
        bcc .sq
        jsr fcode
        dc.b FLD+A3, FMUL+A2, FST+A3, 0
.sq     ldd POWE
        beq .end
        jsr fcode
        dc.b FLD+A2, FMUL+A2, FST+A2, 0
        bra .bit
.one    ldx #fone
        bra .ld
.end    ldx #FT3
.ld     jsr xld
.done   pulx
        pulx
        pulx
        jmp fround
.gen    ldx #FT2
        jsr xld
        tst FACS
        bpl .pos
        jmp fe_fc               ; a negative number to a fraction
.pos    jsr logi
        tsx
        jsr xmul
        jsr expi
        bra .done

; ---------------------------------------------------------------------
; RND
; ---------------------------------------------------------------------
; frnd: a 32-bit xorshift (13, 17, 5) of period 2^32-1, as the full
; library's: the next number for FAC > 0, the last again for FAC = 0, and
; for FAC < 0 first a seed from FAC and the tick counter TICKS.
frnd    subroutine
        ldaa FACE
        beq .last
        tst FACS
        bpl .next
        ldd FACM                ; a new seed: the argument and the ticks
        eora TICKS
        eorb TICKS+1
        std RNDX
        ldd FACM+2
        eora FACE
        std RNDX+2
.next   ldd RNDX
        bne .go
        ldd RNDX+2
        bne .go
        ldd #$2545              ; never 0
        std RNDX
.go     ldd RNDX+1              ; x ^= x << 13
        std FW
        ldaa RNDX+3
        clrb
        std FW+2
        ldaa #5
        bsr .shl
        ldd RNDX                ; x ^= x >> 17
        lsrd
        eora RNDX+2
        eorb RNDX+3
        std RNDX+2
        ldd RNDX                ; x ^= x << 5
        std FW
        ldd RNDX+2
        std FW+2
        ldaa #5
        bsr .shl
        ldd RNDX                ; FAC = x / 2^32
        std FACM
        ldd RNDX+2
        std FACM+2
        clr FACM+4
        clr FACS
        ldaa #$80
        staa FACE
        jsr fnorm
        ldx #RNDL
        jmp fst                 ; (carry clear)
.last   ldx #RNDL
        jmp fld
.shl    ldx #FW+3               ; RNDX ^= FW << A
        ldab #4
        clc
        jsr rolx
        deca
        bne .shl
        ldd FW
        eora RNDX
        eorb RNDX+1
        std RNDX
        ldd FW+2
        eora RNDX+2
        eorb RNDX+3
        std RNDX+2
        rts

; ---------------------------------------------------------------------
; Constants, extended
; ---------------------------------------------------------------------
cln2hi  dc.b $80, $31, $72, $17, $F8, $00   ; ln 2, first 32 bits
cln2lo  dc.b $5E, $B8, $C2, $19, $50, $D8   ; ln 2, the rest
clog2e  dc.b $81, $38, $AA, $3B, $29, $5C   ; 1.44269504089
cpio2a  dc.b $81, $49, $0F, $E0, $00, $00   ; pi/2, first 20 bits
cpio2b  dc.b $6C, $AB, $BB, $D0, $00, $00   ; next 20
cpio2c  dc.b $56, $B9, $EE, $59, $D9, $CD   ; the rest
c1opi   dc.b $7F, $22, $F9, $83, $6E, $4E   ; 1/pi
catn    dc.b $7E, $7A, $DB, $AF, $C9, $64   ; atan(0.25)
        dc.b $7F, $6D, $63, $38, $2B, $0E   ; atan(0.5)
        dc.b $80, $24, $BC, $7D, $19, $35   ; atan(0.75)
        dc.b $80, $49, $0F, $DA, $A2, $21   ; atan(1.0)

; Polynomials: the count of coefficients after the first, then the
; packed coefficients from the highest power down (near-minimax fits).
; exp degree 7 on [-0.350039, 0.350039]: error 1.27e-10 = 2^-32.9
pexp    dc.b 7
        dc.b $74, $4F, $58, $03, $EB        ; 0.000197738466056
        dc.b $77, $36, $D6, $50, $E4        ; 0.00139493691859
        dc.b $7A, $08, $89, $86, $FE        ; 0.00833357031661
        dc.b $7C, $2A, $AA, $2F, $72        ; 0.0416662076314
        dc.b $7E, $2A, $AA, $A9, $92        ; 0.16666665033
        dc.b $80, $00, $00, $00, $30        ; 0.500000011176
        dc.b $81, $00, $00, $00, $01        ; 1.00000000047
        dc.b $81, $00, $00, $00, $00        ; 1
; sin r = r*S(r*r), S of degree 5 on [0, (pi/2)^2]: error 6.07e-11 = 2^-33.9
psin    dc.b 5
        dc.b $67, $CD, $07, $0C, $69        ; -2.38683462508e-08
        dc.b $6E, $38, $B5, $D2, $7D        ; 2.75239710579e-06
        dc.b $74, $D0, $0B, $D4, $7F        ; -0.000198408328231
        dc.b $7A, $08, $88, $85, $BA        ; 0.00833333071932
        dc.b $7E, $AA, $AA, $AA, $A1        ; -0.166666666104
        dc.b $81, $00, $00, $00, $00        ; 1
; log m = s*Q(s*s), Q of degree 4 on [0, 0.1717^2]: error 2^-36.6
plog    dc.b 4
        dc.b $7E, $71, $B1, $61, $3E        ; 0.236028212954
        dc.b $7F, $12, $1A, $90, $36        ; 0.285358912135
        dc.b $7F, $4C, $CD, $48, $58        ; 0.400003681939
        dc.b $80, $2A, $AA, $AA, $72        ; 0.666666653532
        dc.b $82, $00, $00, $00, $00        ; 2.00000000001
; atn degree 3 on [0.0, 0.0159391]: error 1.09e-10 = 2^-33.1
patn    dc.b 3
        dc.b $7E, $8E, $B9, $BC, $FE        ; -0.139380410197
        dc.b $7E, $4C, $C3, $C7, $E8        ; 0.199965594802
        dc.b $7F, $AA, $AA, $A7, $00        ; -0.333333224058
        dc.b $81, $00, $00, $00, $00        ; 1
