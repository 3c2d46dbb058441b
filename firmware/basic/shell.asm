; What stands in for the BASIC until the interpreter comes: the three
; routines the starts call, with a command loop that echoes every line
; entered. The interpreter replaces this file.

basic_init subroutine
        rts

basic_stop subroutine
        rts

basic_ready subroutine
        ldx #.ok
        jsr prstr
.line   jsr getline
        bcs .line
        tstb
        beq .line
        ldx #LINEBUF
        jsr prstr
        ldaa #CR
        jsr putchar
        bra .line
.ok     dc.b "OK", CR, 0
