; The conversions to 16-bit integers of both cores (float.asm and
; compact/core.asm include this file): fftou, fftoi and, for the
; library's functions, xtoint, through absint.

; fftou / fftoi: D = FAC truncated toward 0.
fftou   subroutine
        sts FERRSP
        bsr absint
        tst FACS
        bpl .ok
        std FEXPW               ; below 0: only a fraction
        beq .ok
.range  jmp fe_range
fftoi   sts FERRSP
; xtoint: the same for the library's functions (FERRSP kept).
xtoint  bsr absint
        tst FACS
        bpl .pos
        coma
        comb
        addd #1
        beq .ok                 ; 0, or -1..-32768: bit 15 set
        bmi .ok                 ; (N from ADDD)
        bra .range
.pos    tsta
        bmi .range
.ok     clc
        rts

; absint: D = |FAC| truncated, FE_RANGE from 65536 on.
absint  ldab #$90
        subb FACE               ; places to shift, 0..15
        bcs .range
        cmpb #16
        bhs .zero               ; |FAC| < 1
        stab FCNT
        ldd FACM
        bra .count
.sh     lsrd
.count  dec FCNT
        bpl .sh
        rts
.zero   clra
        clrb
        rts
