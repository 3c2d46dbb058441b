; The monitor image's jump table at $F800: its routines that the 8K BASIC
; calls. Append only.
;
; MOVED name: the slot of a routine that now lives in the 8K BASIC image.
; It jumps on to that image's slot, so the address keeps working for
; programs that call it; in the 8K BASIC image it only holds the place.
        mac MOVED
        if TABLEHERE
        jmp {1}
        else
        ds 3
        endif
        endm

        ENTRY putchar
        ENTRY scr_putc
        ENTRY prstr
        ENTRY freshline
        ENTRY scr_cls
        ENTRY getline
        ENTRY pr_dec16
        ENTRY pr_hex8
        ENTRY pr_hex16
        ENTRY prn_out
        MOVED tape_out
        MOVED tape_in
        MOVED tape_save
        MOVED tape_find
        MOVED tape_read
        ENTRY mon_enter
