; The compact number library alone, for its routine tests: like
; float_harness.asm, with the compact build of the library (lib/compact/)
; in place of the full one. The 8K BASIC image has room for about 1880
; bytes of it; the build is larger, so the assembly stops beyond
; COMPACT_LIMIT, the size reached, which comes down as the build is cut.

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
COMPACT_LIMIT equ 3091
        if * - $C800 > COMPACT_LIMIT
        echo "  the compact number library is over", [COMPACT_LIMIT]d, "bytes by", [* - $C800 - COMPACT_LIMIT]d
        err
        endif
