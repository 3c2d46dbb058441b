; Stands in for the number library's functions until math.asm comes:
; each gives "ILLEGAL FUNCTION CALL".
fsqr
frnd
fsin
fcos
ftan
fatn
flog
fexp
fpowr   ldab #FE_FC
        sec
        rts
