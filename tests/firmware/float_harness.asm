; The number library alone, for its routine tests and its benchmark: the
; library's files at the start of the 14K ROM area, nothing else. The
; tests place numbers in RAM and call the entries through a stub in RAM.
; Assembled from the firmware folder, where the images' includes resolve.

        processor 6803
        include "lib/hardware.asm"
        include "lib/ram.asm"
        include "lib/float_ram.asm"

        seg floatharness
        org $C800
        include "lib/float.asm"
        include "lib/float_text.asm"
        include "lib/math.asm"
        echo "  the number library:", [* - $C800]d, "bytes"
