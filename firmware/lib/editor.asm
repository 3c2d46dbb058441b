; The screen editor: getline reads a line from anywhere on the screen.
;
; Keys: a character is typed over the cell under the cursor; the arrows
; move the cursor over the whole screen (down on the bottom row scrolls);
; RETURN takes the line under the cursor, both rows of a continued line;
; Escape abandons the line; Left Ctrl+Z clears the row.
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
;      start of the row after the line. Changes A and X.
getline subroutine
        ldx CURSOR
        stx EDSTART
        bra .shown          ; the cursor may not show where output left it
.key    jsr KEYWAIT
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
        bsr nextrow
        ldab EDLEN
        clc
.end    ldx #$FFFF          ; no line being read
        stx EDSTART
        rts

; lineext: EDFIRST and EDLAST = the rows of the line under the cursor.
; Changes D and X.
lineext subroutine
        jsr rowptr
        tstb
        beq .first          ; the top row starts a line, whatever scrolled off
        tst 0,x
        beq .first
        decb
        dex
.first  stab EDFIRST
        cmpb #ROWS-1
        beq .last
        tst 1,x
        beq .last
        incb
.last   stab EDLAST
        rts

; nextrow: the cursor to the start of the row after the line under it,
; scrolling on the bottom row. Old text there stays: it may be the next
; line to edit. Changes D and X.
nextrow subroutine
        bsr lineext
        ldab EDLAST
        cmpb #ROWS-1
        beq .scroll
        incb
        jsr rowcell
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
        bsr lineext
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
; start when that is on it. Out: EDLEN = its length. Changes D and X.
takeline subroutine
        bsr lineend
        std EDEND           ; the cell after the line
        ldab EDFIRST
        jsr rowcell
        std EDPTR           ; its first cell
        ldd EDSTART
        subd EDPTR
        bcs .from
        ldd EDSTART
        subd EDEND
        bcc .from
        ldd EDSTART
        std EDPTR
.from   ldd EDEND
        subd EDPTR
        stab EDLEN          ; 1 to 128 cells
        ldd EDPTR
        jsr copyptr
        clrb
.copy   ldaa 0,x
        inx
        pshx
        ldx #LINEBUF
        abx
        staa 0,x
        pulx
        incb
        cmpb EDLEN
        bne .copy
.trim   tstb
        beq .cut
        ldx #LINEBUF-1
        abx
        ldaa 0,x
        cmpa #SPACE
        bne .cut
        decb
        bra .trim
.cut    ldx #LINEBUF
        abx
        clr 0,x
        stab EDLEN
        ldaa EDFLAGS
        lsra
        bcs foldcase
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
