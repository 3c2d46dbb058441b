; The BASIC 14K image, $C800-$FFFF: the whole firmware of the 14K
; configuration, with the vectors at its end.
;
; Fixed addresses, between which the code is laid out in regions:
;   $C9C8-$C9D3  the key wait        $D52B  RESET
;   $CB88        IRQ                 $DA9A  SWI
;   $DE9F        NMI (the PANIC key) $FFF8  the vectors
; The IRQ handler sits at its address; RESET, SWI and NMI are jumps. Each
; region is filled by the modules included in it; PLACE stops the build
; when one runs past the next fixed address and prints what is left.

        processor 6803
BASIC14K equ 1
        include "lib/hardware.asm"
        include "lib/ram.asm"
        include "lib/float_ram.asm"
        include "basic/bram.asm"
        include "lib/layout.asm"

        seg basic14k
        org $C800
        include "lib/tape.asm"
        include "lib/numbers.asm"

        PLACE KEYREAD
        include "lib/keywait.asm"
        include "lib/editor.asm"

        PLACE $CB88
IRQ_ENTRY
        include "lib/clock.asm"
        include "lib/screen.asm"
        include "lib/regs.asm"
        include "basic/swi14k.asm"
        include "basic/eval.asm"
        include "basic/vars.asm"
        include "basic/list.asm"
        include "basic/print.asm"
        include "basic/tapemem.asm"

        PLACE $D52B
RESET_ENTRY
        jmp cold
        include "lib/boot.asm"
        include "basic/run.asm"
        include "basic/lines.asm"

        PLACE $DA9A
SWI_ENTRY
        jmp swi_basic
        include "basic/flow.asm"
        include "basic/errors.asm"
        include "basic/kwmatch.asm"
        include "lib/printer.asm"
        include "lib/keyboard.asm"

        PLACE $DE9F
NMI_ENTRY
        jmp warm
        include "basic/tokens.asm"
        include "basic/crunch.asm"
        include "basic/strings.asm"
        include "basic/input.asm"
        include "basic/funcs.asm"
        include "basic/tapecmd.asm"
        include "basic/trap.asm"
        include "basic/words.asm"
        include "basic/using.asm"
        include "lib/float.asm"
        include "lib/float_text.asm"
        include "lib/math.asm"

        PLACE $FFF8
        dc.w IRQ_ENTRY, SWI_ENTRY, NMI_ENTRY, RESET_ENTRY
