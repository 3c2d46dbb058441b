; The screen driver: characters to the display through $8004/$8005, the
; cursor cell in CURSOR ($00FC-$00FD), and the firmware's own copy of the
; screen at SCRCOPY, which the display does not keep and the editor reads
; lines back from.
;
; The display draws each code at the cell CURSOR holds when "<" reaches
; $8005, so CURSOR is right before a code goes out and is moved after it
; the way the display moved: +1 after a character (a character drawn at
; cell 1023 scrolls the display, the cursor goes to 960), -1 after BS
; (0 becomes 1023), +64 after LF or ESC unless on the bottom row (the
; display scrolls instead). FF clears the screen and homes the cursor,
; CLRROW clears the cursor's row, CR goes to the row's start; on output
; CR is followed by LF. Codes that draw nothing still show the cursor at
; its cell, which is how a move is made visible at once.
;
; ROWCONT marks the rows that continue the line of the row above, because
; output ran past the row's end; a line has as many rows as output ran
; on to (the editor takes up to LINELEN characters of them).
;
; Printed lines leave no old text behind them: CR erases the rest of its
; row and LF empties the row it moves to. The editor's own moves do
; neither, so lines listed on the screen stay editable.

; display: draw the code in A at the cell in CURSOR. Keeps every register.
display subroutine
        pshb
        staa SCRCHAR
        ldab #DRAW
        stab SCRCMD
        pulb
        rts

; redraw: show the cursor at CURSOR after a move. Keeps every register.
redraw  subroutine
        psha
        clra
        bsr display
        pula
        rts

; rowaddr: X = the copy's first byte of the cursor's row. Changes D.
rowaddr subroutine
        ldd CURSOR
        andb #$C0
        bra copyptr

; cellptr: X = the copy's byte for the cursor cell. Changes D.
cellptr subroutine
        ldd CURSOR
        ; falls through
; copyptr: X = the copy's byte for cell D. Changes D.
copyptr adda #>SCRCOPY
        std SCRPTR
        ldx SCRPTR
        rts

; currow: A = the cursor's row. Changes B.
currow  subroutine
        ldd CURSOR
        asld
        asld
        rts

; rowptr: X = the cursor row's mark in ROWCONT, B = the row. Changes A.
rowptr  subroutine
        bsr currow
        tab
        ldx #ROWCONT
        abx
        rts

; rowcell: D = the first cell of row B (B * 256 / 4).
rowcell subroutine
        tba
        clrb
        lsrd
        lsrd
        rts

; putchar: write A to the output: the screen, or the printer while OUTDEV
; is set. Keeps every register.
putchar subroutine
        tst OUTDEV
        beq scr_putc
        jmp prn_out

; scr_putc: write A to the screen whatever OUTDEV says. Keeps every
; register.
scr_putc subroutine
        pshb
        pshx
        staa OUTCH
        cmpa #SPACE
        bcs .control
        bsr cellptr
        ldaa OUTCH
        staa 0,x
        bsr display
        ldx CURSOR
        inx
        cpx #CELLS
        beq .bottom
        stx CURSOR
        ldab CURSOR+1
        andb #COLS-1
        bne .done
        bsr markcont        ; ran into the next row
        bra .done
.bottom ldx #LASTROW        ; drawn at cell 1023: the display has scrolled
        stx CURSOR
        jsr scrollcopy
        bsr markcont
.done   ldaa OUTCH
        pulx
        pulb
        rts

.control
        cmpa #CR
        beq .cr
        cmpa #FF
        beq .ff
        bsr display         ; the other codes go to the display as they are
        cmpa #LF
        beq .lf
        cmpa #ESC
        beq .lf
        cmpa #BS
        beq .bs
        cmpa #CLRROW
        bne .done           ; drew nothing, showed the cursor
        bsr clearcopyrow
        bra .done
.cr     bsr eraserest
        ldaa #CR
        jsr display
        ldab CURSOR+1
        andb #$C0
        stab CURSOR+1
        ldaa #LF
        jsr display
.lf     bsr rowdown
        bsr freshrow
        bra .done
.bs     ldx CURSOR
        bne .back
        ldx #CELLS          ; from the first cell to the last
.back   dex
        stx CURSOR
        bra .done
.ff     jsr scr_cls
        bra .done

; markcont: the cursor ran from a row's end into this row, which now
; continues that row's line; the line this row started, if any, ends
; with it (ROWCONT has a spare byte for the bottom row). Changes D and X.
markcont subroutine
        jsr rowptr
        tst 0,x
        bne .done           ; it continued the line already
        inc 0,x
        clr 1,x
.done   rts

; rowdown: the cursor one row down after LF; on the bottom row the display
; has scrolled instead, and the copy follows. Changes D and X.
rowdown subroutine
        ldd CURSOR
        addd #COLS
        cmpa #>CELLS
        bcc scrollcopy
        std CURSOR
        rts

; freshrow: output has moved onto the cursor's row, which starts a line;
; old text there is cleared, and the row below no longer continues it.
; Changes D and X.
freshrow subroutine
        jsr rowptr
        clr 0,x
        clr 1,x             ; ROWCONT has a spare byte for the bottom row
        jsr rowaddr
        ldab #COLS
.scan   ldaa 0,x
        cmpa #SPACE
        bne .clear
        inx
        decb
        bne .scan
        rts
.clear  ldaa #CLRROW
        jsr display
        ; falls through

; clearcopyrow: blank the cursor's row in the copy. Changes D and X.
clearcopyrow subroutine
        jsr rowaddr
        ldab #COLS
        ; falls through
; blanks: B spaces from X on (256 when B is 0), X past them, B 0.
; Changes A. fill: B bytes of A.
blanks  subroutine
        ldaa #SPACE
fill    staa 0,x
        inx
        decb
        bne fill
        rts

; eraserest: before a printed CR, blank what stands on the row from the
; cursor on. The display only clears whole rows (and a character drawn at
; cell 1023 would scroll), so the row is cleared and its start drawn
; again. Changes D and X.
eraserest subroutine
        jsr cellptr
        ldab CURSOR+1
        andb #COLS-1
        negb
        addb #COLS          ; cells from the cursor to the row's end
.scan   ldaa 0,x
        cmpa #SPACE
        bne .erase
        inx
        decb
        bne .scan
        rts
.erase  bsr blanks
        ldx CURSOR
        stx SCRSAVE
        ldaa #CLRROW
        jsr display
        ldd CURSOR
        andb #$C0
        std CURSOR
.redraw ldd CURSOR
        subd SCRSAVE
        bcc .back
        jsr cellptr
        ldaa 0,x
        cmpa #SPACE
        beq .next
        jsr display
.next   ldx CURSOR
        inx
        stx CURSOR
        bra .redraw
.back   ldx SCRSAVE
        stx CURSOR
        rts

; scrollcopy: the display has scrolled up one row; the copy, the row marks
; and the start of the line being read follow. Changes D and X.
scrollcopy subroutine
        ldx #SCRCOPY
.move   ldd COLS,x
        std 0,x
        ldd COLS+2,x
        std 2,x
        inx
        inx
        inx
        inx
        cpx #SCRCOPY+LASTROW
        bne .move
        ldab #COLS          ; the bottom row
        bsr blanks
        ldx #ROWCONT
.marks  ldaa 1,x
        staa 0,x
        inx
        cpx #ROWCONT+ROWS-1
        bne .marks
        clr 0,x
        ldd EDSTART
        cmpa #>CELLS
        bcc .done           ; no line being read
        subd #COLS
        bcc .keep
        ldd #$FFFF          ; its start has left the screen
.keep   std EDSTART
.done   rts

; scr_cls: clear the screen and its copy, cursor to cell 0. Keeps every
; register.
scr_cls subroutine
        psha
        pshb
        pshx
        ldaa #FF
        jsr display
        ldx #0
        stx CURSOR
        ldx #SCRCOPY
        clrb
.fill   jsr blanks          ; 256 cells at a time
        cpx #SCRCOPY+CELLS
        bne .fill
        ldx #ROWCONT
        ldab #ROWS+1
        clra
        jsr fill
        ldx #$FFFF
        stx EDSTART
        jsr redraw
        pulx
        pulb
        pula
        rts

; prstr: print the string at X up to its 0 byte, X left past it. Keeps A
; and B.
prstr   subroutine
        psha
.next   ldaa 0,x
        beq .end
        jsr putchar
        inx
        bra .next
.end    inx
        pula
        rts

; freshline: start a new screen row unless the cursor is at a row's
; start. Keeps every register.
freshline subroutine
        psha
        ldaa CURSOR+1
        anda #COLS-1
        beq .done
        ldaa #CR
        jsr scr_putc
.done   pula
        rts
