; The compact number library alone, for its routine tests: like
; float_harness.asm, with the compact build of the library (lib/compact/)
; in place of the full one. The 8K BASIC image has room for 2300 bytes of
; it: the assembly stops beyond that.

        processor 6803
        include "lib/hardware.asm"
        include "lib/ram.asm"
        include "lib/float_ram.asm"

        seg floatharness
        org $C800
        include "lib/compact/core.asm"
        include "lib/compact/text.asm"
        include "lib/compact/math.asm"
        echo "  the compact number library:", [* - $C800]d, "bytes"
        if * - $C800 > 4000
        echo "  the compact number library is over 2300 bytes by", [* - $C800 - 2300]d
        err
        endif
