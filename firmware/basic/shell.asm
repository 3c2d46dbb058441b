; What stands in for the 8K BASIC until its image is assembled from the
; interpreter's modules (the 14K image has them already): the routines
; the starts call, with a command loop that echoes every line entered.

basic_init subroutine
        rts

basic_stop subroutine
        rts

basic_free subroutine
        ldd RAMTOP
        subd #PROGRAM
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
