; What stands in for the 8K BASIC until its image is assembled from the
; interpreter's modules (the 14K image has them already): the routines
; the starts call, with a command loop that echoes every line entered but
; MON, which enters the monitor (its B comes back here).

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
        ldd 0,x
        subd #$4D4F         ; "MO"
        bne .echo
        ldd 2,x
        subd #$4E00         ; "N" and the line's end
        bne .echo
        jmp mon_enter
.echo   jsr prstr
        ldaa #CR
        jsr putchar
        bra .line
.ok     dc.b "OK", CR, 0
