; The monitor image's jump table at $F800: its routines that the 8K BASIC
; calls. Append only.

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
        ENTRY chkesc
