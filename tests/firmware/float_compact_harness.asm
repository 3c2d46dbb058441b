; The compact number library alone, for its routine tests: like
; float_harness.asm, with the compact build of the library (lib/compact/)
; in place of the full one. Its size is printed; the 8K BASIC image's
; build is what stops when the library grows past the room it has there.

        processor 6803
        include "lib/hardware.asm"
        include "lib/ram.asm"
        include "lib/float_ram.asm"

        seg floatharness
        org $C800
        include "lib/compact/core.asm"
        include "lib/compact/text.asm"
        include "lib/math.asm"
        echo "  the compact number library:", [* - $C800]d, "bytes"
