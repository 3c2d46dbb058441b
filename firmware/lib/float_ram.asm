; The number library's RAM: direct-page variables in $0080-$00BF (the
; upper 64 bytes of the BASIC's direct page; the interpreter keeps $0000-$007F)
; and 32 bytes of page 1 at $01E0-$01FF. An image includes this file next
; to ram.asm, outside its code segment.
;
; FAC and ARG hold numbers unpacked: exponent byte (0 for zero), five
; mantissa bytes with the leading 1 in bit 7 of the first (the fifth is
; the guard byte: bits below the 32 that a packed number keeps), and the
; sign in bit 7 of the sign byte (the other bits mean nothing).

        seg.u floatzp
        org $80
FACE     ds 1           ; floating accumulator: exponent
FACM     ds 5           ;   mantissa, most significant first, then guard
FACS     ds 1           ;   sign in bit 7
ARGE     ds 1           ; second operand, same layout
ARGM     ds 5
ARGS     ds 1
FW       ds 24          ; scratch of one operation (products, remainders)
FT1      ds 6           ; scratch numbers of the functions and conversions
FT2      ds 6
FT3      ds 6
FERRSP   ds 2           ; S at the public entry, for the error return
FEXPW    ds 2           ; exponent being worked out, 16 bits
FCNT     ds 1           ; loop counts
FFLG     ds 1           ; flags of the routine at work
FPTR     ds 2           ; pointer of the routine at work
        if * > $C0
        echo "the number library's direct page runs past $BF by", [* - $C0]d
        err
        endif

        seg.u floatpage1
        org $01E0
FBUF     ds 16          ; fstr's text, 0 at its end
RNDX     ds 4           ; random generator state
RNDL     ds 5           ; the last random number, packed
FPSAVE   ds 6           ; scratch number of the functions
        if * > $0200
        echo "the number library's page 1 runs past $01FF by", [* - $0200]d
        err
        endif
