; The screen editor: getline reads a line from anywhere on the screen.
;
; Keys: a character is typed over the cell under the cursor; the arrows
; move the cursor over the whole screen (down on the bottom row scrolls);
; RETURN takes the line under the cursor, all the rows output ran on to
; (up to LINELEN characters: a longer line is refused with "LINE TOO
; LONG", and the editor waits for another); Escape abandons the line;
; Left Ctrl+Z clears the row.
;
; The left arrow and Backspace send the same code, 8. It moves the cursor
; left over text, and rubs the character out when nothing stands from
; the cursor to the line's end, that is while typing at the line's end.
;
; When the line taken is the one the input began on, it is read from the
; input's start, so a prompt printed before getline is not read back.

; getline: read a line into LINEBUF, 0 at its end.
; Out: C clear, B = the line's length (trailing spaces dropped; lower-case
;      letters 193-218 as capitals outside quotes while bit 0 of EDFLAGS
;      is set); C set: Escape abandoned it. The cursor is left at the
;      start of the row after the line. Changes A and X. In the 14K BASIC
;      a line too long for a reply to INPUT (EDFLAGS 0) is given back
;      too, refused: C set and EDFLAGS $FF.
getline subroutine
        ldx CURSOR
        stx EDSTART
        bra .shown          ; the cursor may not show where output left it
.key
        if BASIC14K
        bsr KEYWAIT         ; (in reach in the 14K image)
        else
        jsr KEYWAIT
        endif
        cmpa #SPACE
        bcs .control
        jsr scr_putc
        bra .shown
.control
        cmpa #CR
        beq .enter
        cmpa #ESC
        beq .escape
        cmpa #BS
        beq .left
        cmpa #HT
        beq .right
        cmpa #LF
        beq .down
        cmpa #VT
        beq .up
        cmpa #CLRROW
        bne .key
        jsr scr_putc        ; the row goes, on the screen and in the copy
        ldd CURSOR
        andb #$C0
        bra .move
.right  ldd CURSOR
        addd #1
        cmpa #>CELLS
        bcc .key
        bra .move
.up     ldd CURSOR
        subd #COLS
        bcs .key
        bra .move
.down   ldd CURSOR
        addd #COLS
        cmpa #>CELLS
        bcs .move
        bsr scrollup        ; on the bottom row: the screen scrolls up
        bra .shown
.left   ldx CURSOR
        beq .key
        bsr restblank
        ldx CURSOR
        dex
        stx CURSOR
        tsta
        bne .shown
        jsr cellptr         ; at the line's end: rub the character out
        ldaa #SPACE
        staa 0,x
        jsr display
        bra .key
.move   std CURSOR
.shown  jsr redraw
        bra .key
.escape bsr nextrow
        sec
        bra .end
.enter  bsr takeline
        bcs .long
        bsr nextrow
        ldab EDLEN
        clc
.end    ldx #$FFFF          ; no line being read
        stx EDSTART
        rts
.long   bsr nextrow         ; nothing taken: a line is read anew
        if BASIC14K
        ldaa EDFLAGS        ; 0: a reply to INPUT (letters as typed), which
        beq .refuse         ; asks again itself
        endif
        ldx #toolong
        jsr prstr
        jmp getline         ; the line begun again
        if BASIC14K
.refuse deca                ; EDFLAGS $FF: the line refused
        staa EDFLAGS
        sec
        bra .end
        endif

; nextrow: the cursor to the start of the row after the line under it,
; scrolling on the bottom row. Old text there stays: it may be the next
; line to edit. Changes D and X.
nextrow subroutine
        bsr lineend         ; the cell after the line: past the screen when
        cmpa #>CELLS        ; the line ends on the bottom row
        beq .scroll
        std CURSOR
        jmp redraw
.scroll ldx #LASTROW
        stx CURSOR
        ; falls through
; scrollup: the screen and its copy scrolled up a row. Changes D and X.
scrollup
        ldaa #LF
        jsr display
        jmp scrollcopy

; lineend: D = the cell after the line under the cursor (lineext sets
; EDFIRST and EDLAST). Changes X.
lineend subroutine
        jsr lineext
        ldab EDLAST
        incb
        jmp rowcell

; restblank: A = 0 when nothing but spaces stands from the cursor to the
; end of its line. Changes B and X.
restblank subroutine
        bsr lineend
        adda #>SCRCOPY
        std EDEND
        jsr cellptr
.scan   cpx EDEND
        beq .blank
        ldaa 0,x
        inx
        cmpa #SPACE
        beq .scan
        rts                 ; a code of 33 or more
.blank  clra
        rts

; takeline: copy the line under the cursor to LINEBUF, from the input's
; start when that is on it, trailing spaces dropped. Out: C clear and
; EDLEN = its length; C set: it is longer than LINELEN, or its start has
; scrolled off the screen, and LINEBUF is left as it was. Changes D and X.
takeline subroutine
        bsr lineend
        std EDEND           ; the cell after the line
        ldab EDFIRST
        bne .whole
        tst ROWCONT         ; the top row goes on from a row scrolled off:
        bne .long           ; not all of the line is there
.whole  jsr rowcell
        std EDPTR           ; its first cell
        ldx EDSTART
        cpx EDPTR
        bcs .from
        cpx EDEND
        bcc .from
        stx EDPTR
.from   ldd EDPTR           ; the cells as the copy's bytes
        jsr copyptr
        stx EDPTR
        ldd EDEND
        jsr copyptr
.trim   cpx EDPTR           ; X past the last character that is not a space
        beq .cut
        dex
        ldaa 0,x
        cmpa #SPACE
        beq .trim
        inx
.cut    stx EDEND
        ldd EDEND
        subd EDPTR
        tsta
        bne .long
        cmpb #LINELEN
        bhi .long
        stab EDLEN
        ldx #LINEBUF
        abx
        clr 0,x
        ldx EDPTR
        clrb
.copy   cmpb EDLEN
        beq .copied
        ldaa 0,x
        inx
        pshx
        ldx #LINEBUF
        abx
        staa 0,x
        pulx
        incb
        bra .copy
.copied ldaa EDFLAGS
        lsra
        bcc .taken
        bsr foldcase
.taken  clc
        rts
.long   sec
        rts

; lineext: EDFIRST and EDLAST = the rows of the line under the cursor.
; Changes D and X.
lineext subroutine
        jsr rowptr
.up     tstb
        beq .first          ; the top row starts a line, whatever scrolled off
        tst 0,x
        beq .first
        decb
        dex
        bra .up
.first  stab EDFIRST
        jsr rowptr
.down   cmpb #ROWS-1
        beq .last
        tst 1,x
        beq .last
        incb
        inx
        bra .down
.last   stab EDLAST
        rts

; foldcase: lower-case letters (193-218) in LINEBUF become capitals,
; except between quotes. Changes D and X.
foldcase subroutine
        ldx #LINEBUF
        clrb                ; $FF between quotes
.next   ldaa 0,x
        beq .done
        cmpa #QUOTE
        bne .letter
        comb
        bra .skip
.letter tstb
        bne .skip
        cmpa #193
        bcs .skip
        cmpa #219
        bcc .skip
        suba #128
        staa 0,x
.skip   inx
        bra .next
.done   rts

toolong dc.b "LINE TOO LONG", CR, 0
