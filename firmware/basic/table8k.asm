; The 8K BASIC image's jump table at $C000: its routines that the monitor
; calls. Append only.
        ENTRY cold
        ENTRY warm
        ENTRY restart
        MOVED chkesc
        ENTRY tape_out
        ENTRY tape_in
        ENTRY tape_save
        ENTRY tape_find
        ENTRY tape_read
