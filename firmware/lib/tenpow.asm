; Powers of ten for both builds' decimal text (float_text.asm and
; compact/text.asm include this file), on their core's xmul.

; 10^1, 10^2, 10^4, 10^8, 10^16 (exact in 40 bits), 10^32 (rounded)
tentab  dc.b $84, $20, $00, $00, $00, $00
        dc.b $87, $48, $00, $00, $00, $00
        dc.b $8E, $1C, $40, $00, $00, $00
        dc.b $9B, $3E, $BC, $20, $00, $00
        dc.b $B6, $0E, $1B, $C9, $BF, $04
ten32   dc.b $EB, $1D, $C5, $AD, $A8, $2B

; powten: X = FT3 = 10^B, extended, B = 0..63: the product of the
; table's powers for B's bits from the lowest, exact up to 10^15, then
; rounded by 10^16 and by 10^32 (once up to 10^47). FAC is kept; FT2 and
; FW are used.
powten  subroutine
        stab FFLG               ; the bits of the power left
        ldx #FT2
        jsr xst
        ldx #fone
        jsr xld
        ldx #tentab
.bit    stx FPTR
        lsr FFLG
        bcc .next
        jsr xmul
.next   ldx FPTR
        ldab #6
        abx
        tst FFLG
        bne .bit
        ldx #FT3
        jsr xst
        ldx #FT2
        jsr xld
        ldx #FT3
        rts

