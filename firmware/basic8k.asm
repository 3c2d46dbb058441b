; The BASIC 8K image, $C000-$DFFF. In the 8K configuration the monitor
; image ($F800-$FFFF) holds the vectors and most routines both use
; (screen, editor, numbers, printer); this image calls them through the
; monitor's jump table and holds the key wait, the starts, the tape
; routines (the monitor calls them through this image's table) and the
; BASIC.
;
; Fixed addresses: the jump table at $C000 that the monitor calls, the key
; wait at $C9C8-$C9D3.

        processor 6803
BASIC14K equ 0
        include "lib/hardware.asm"
        include "lib/ram.asm"
        include "lib/layout.asm"
        include "lib/entries.asm"

TABLEHERE set 0
        seg.u monitortable
        org $F800
        include "monitor/table.asm"

TABLEHERE set 1
        seg basic8k
        org $C000
        include "basic/table8k.asm"
        include "lib/boot.asm"
        include "lib/keyboard.asm"
        include "lib/tape.asm"

        PLACE KEYREAD
        include "lib/keywait.asm"
        include "basic/shell.asm"

        PLACE $E000
