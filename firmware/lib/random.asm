; The number library, RND: apart from math.asm so that the 14K image can
; place it in another region. Needs float.asm.
;
;   frnd    FAC = a random number in (0, 1): the next one for FAC > 0,
;           the last one again for FAC = 0; for FAC < 0 the generator is
;           first seeded from FAC and the tick counter TICKS. The
;           generator is a 32-bit xorshift, of period 2^32-1.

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
.shl    asl FW+3                ; RNDX ^= FW << A
        rol FW+2
        rol FW+1
        rol FW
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
