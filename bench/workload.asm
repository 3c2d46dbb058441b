; A benchmark workload for the 6803 core: a prime sieve, a block copy, and
; 16-bit sums and multiplications in subroutines, looping forever from RAM
; with the periodic interrupt enabled.
        processor 6803

FLAGS   equ $2000
SIZE    equ 2048
COPYSRC equ $2000
COPYDST equ $3000
COPYLEN equ $0400

p       equ $80
addr    equ $82
count   equ $84
src     equ $86
dst     equ $88
sum     equ $8A
ticks   equ $8C
primes  equ $8E

        org $1000
start   lds #$7FF0
        cli
main    jsr sieve
        jsr copy
        jsr arith
        bra main

; The primes below SIZE, counted in `count`; the total kept in `primes`.
sieve   subroutine
        ldx #FLAGS
        ldaa #1
.fill   staa 0,x
        inx
        cpx #FLAGS+SIZE
        bne .fill
        ldd #2
        std p
        ldx #0
        stx count
.next   ldd p
        addd #FLAGS
        std addr
        ldx addr
        tst 0,x
        beq .skip
        ldx count
        inx
        stx count
        ldd addr
.mark   addd p
        std addr
        subd #FLAGS+SIZE
        bcc .skip
        ldx addr
        clr 0,x
        ldd addr
        bra .mark
.skip   ldd p
        addd #1
        std p
        subd #SIZE
        bcs .next
        ldx count
        stx primes
        rts

; Copy COPYLEN bytes with two pointers kept in the direct page.
copy    subroutine
        ldd #COPYSRC
        std src
        ldd #COPYDST
        std dst
.loop   ldx src
        ldaa 0,x
        inx
        stx src
        ldx dst
        staa 0,x
        inx
        stx dst
        cpx #COPYDST+COPYLEN
        bne .loop
        rts

; Sum the copied block as words, then mix in products and shifts.
arith   subroutine
        ldx #COPYDST
        ldd #0
.sum    addd 0,x
        inx
        inx
        cpx #COPYDST+COPYLEN
        bne .sum
        std sum
        ldab #100
.mul    pshb
        tba
        mul
        lsrd
        asld
        addd sum
        std sum
        pulb
        decb
        bne .mul
        rts

; The periodic interrupt, at a fixed place for the vector: count it.
        org $1100
irq     subroutine
        ldx ticks
        inx
        stx ticks
        rti
