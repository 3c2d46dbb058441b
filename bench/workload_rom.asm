; The benchmark workload as a whole 14K ROM image, for timing the headless
; runner as a process: at reset it copies the workload (workload.bin, built
; from workload.asm) to its place in RAM and starts it there; the IRQ
; vector points at the workload's handler.
        processor 6803

WORKLOAD equ $1000
IRQ      equ $1100      ; workload.asm's irq
from     equ $F0
to       equ $F2

        org $C800
reset   ldx #image
        stx from
        ldx #WORKLOAD
        stx to
.copy   ldx from
        ldaa 0,x
        inx
        stx from
        ldx to
        staa 0,x
        inx
        stx to
        cpx #WORKLOAD+imageEnd-image
        bne .copy
        jmp WORKLOAD

image   incbin "workload.bin"
imageEnd

        org $FFF8
        dc.w IRQ
        dc.w reset      ; SWI
        dc.w reset      ; NMI
        dc.w reset      ; reset
