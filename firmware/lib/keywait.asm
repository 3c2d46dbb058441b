; The key wait, which the image places at KEYREAD ($C9C8). Every wait for
; a key calls KEYWAIT and loops there; the text injector relies on these
; twelve bytes, the cold start on the latch being cleared after each key.
; Out: A = the key's code. Keeps B and X.

        AT KEYREAD
        subroutine
.read   ldaa KBDCODE
        bra .taken
        AT KEYWAIT
.wait   tst KBDFLAG
        bpl .wait
        bra .read
        AT KEYTAKEN
.taken  clr KBDFLAG
        rts
