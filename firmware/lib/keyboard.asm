; Keys outside the line editor.

; chkesc: the hook that a running program calls between statements: C set
; when Escape waits (it is taken); any other key is left for the program.
; Keeps every register but the flags.
chkesc  subroutine
        tst KBDFLAG         ; clears C
        bpl .ret
        psha
        ldaa KBDCODE
        suba #ESC
        suba #1             ; C set for Escape alone
        pula
        bcc .ret
        clr KBDFLAG
        sec
.ret    rts
