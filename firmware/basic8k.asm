; The BASIC 8K image, $C000-$DFFF. In the 8K configuration the monitor
; image ($F800-$FFFF) holds the vectors and most routines both use
; (screen, editor, integers, printer, the Escape hook); this image calls
; them through the monitor's jump table and holds the key wait, the
; starts, the tape routines (the monitor calls them through this image's
; table), the BASIC's interpreter (the 14K image's sources, BASIC14K = 0)
; and the number library's compact build.
;
; Fixed addresses: the jump table at $C000 that the monitor calls, the key
; wait at $C9C8-$C9D3. The modules are shared between the two regions
; around the key wait so that each fits; PLACE stops the build when one
; does not and prints what is left.

        processor 6803
BASIC14K equ 0
        include "lib/hardware.asm"
        include "lib/ram.asm"
        include "lib/float_ram.asm"
        include "basic/bram.asm"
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
        include "lib/tape.asm"
        include "lib/compact/core.asm"
        include "lib/compact/text.asm"
        include "basic/tapecmd.asm"
        include "basic/kwmatch.asm"
        include "basic/funcs.asm"

        PLACE KEYREAD
        include "lib/keywait.asm"
        include "basic/input.asm"
        include "basic/strings.asm"
        include "basic/eval.asm"
        include "basic/vars.asm"
        include "basic/list.asm"
        include "basic/print.asm"
        include "basic/run.asm"
        include "basic/lines.asm"
        include "basic/flow.asm"
        include "basic/tokens.asm"
        include "basic/errors.asm"
        include "basic/crunch.asm"
        include "basic/tapemem.asm"
        include "lib/math.asm"

        PLACE $E000
