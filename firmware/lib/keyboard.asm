; Keys outside the line editor.

; chkesc: the hook that a running program calls between statements: C set
; when Escape waits (it is taken); any other key is left for the program.
; Keeps every register but the flags.
chkesc  subroutine
        tst KBDFLAG         ; clears C
        bmi .key
        rts
.key    psha
        ldaa KBDCODE
        cmpa #ESC
        bne .other
        clr KBDFLAG
        pula
        sec
        rts
.other  pula
        clc                 ; the compare left C set for codes below ESC
        rts
