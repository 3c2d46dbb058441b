; Macros that the images use to lay themselves out around the fixed
; addresses: an image fails to assemble when code runs past one.

; PLACE addr: fill with $FF up to addr, which the next code must start at.
        mac PLACE
        if * > {1}
        echo "code runs past", {1}, "by", [* - {1}]d, "bytes"
        err
        endif
        echo "  free before", {1}, ":", [{1} - *]d
        if * < {1}
        ds {1} - *, $FF
        endif
        endm

; AT addr: fail unless the next code starts exactly at addr.
        mac AT
        if * != {1}
        echo "expected at", {1}, "but at", *
        err
        endif
        endm
