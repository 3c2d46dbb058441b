; Reading values: INPUT from the keyboard, READ from DATA, RESTORE.
;
; INPUT ["prompt";] var[, var...]: the prompt (or nothing) and "? ", then
; a line read by the screen editor, its items separated by commas; a
; string item may be quoted (a comma in it) or not (spaces before it are
; dropped). Too few items ask for more with "?? "; a bad number answers
; "?REDO FROM START" and asks for the whole line again; more items than
; variables give "?EXTRA IGNORED". Escape stops the program at the INPUT,
; which CONT asks again.
;
; READ takes the DATA items in the program's order; a DATA item is read
; as it stands in the line (quoted or not), so a string read stays in the
; program's text.

; INPUT.
st_input subroutine
        ldx CURLIN
        inx
        bne .run
        ldaa #E_ID
        jmp error
.run    ldx TXTPTR          ; the statement, for Escape and a redo
        dex
        stx INSTMT
.again  ldx INSTMT
        inx
        stx TXTPTR
        jsr gotc
        cmpa #QUOTE
        bne .ask
        jsr primary         ; the prompt, a literal
        ldab SACC
        ldx SACC+1
        jsr strout
        jsr gotc
        cmpa #',
        beq .sep
        ldaa #';
        jsr expect
        bra .ask
.sep    jsr getc
.ask    ldx #.query
        bsr .read
.var    ldaa #1
        staa SUBFLAG
        jsr gotc
        jsr isletter
        bcs .syntax
        jsr getvar
        clr SUBFLAG
        stx INDEST
        bra .skip
.more   ldx #.moremsg       ; the line ran out: another for the rest
        bsr .read
.skip   ldx INPTR
        jsr skipsp
        stx INPTR
        tsta
        beq .more
        tst VALTYPE
        bmi .string
        jsr fval            ; FAC = the number, X past it
        bcs .redo
        cpx INPTR
        beq .redo           ; no number at all
        jsr skipsp
        beq .numok
        cmpa #',
        bne .redo
.numok  stx INPTR
        ldx INDEST
        jsr fst
        bra .next
.string ldab #',
        bsr itemstr         ; SACC, X past the item
        stx INPTR
        jsr strfresh
        ldx INDEST
        jsr strassign
.next   ldx INPTR
        jsr skipsp
        cmpa #',
        bne .done
        inx                 ; past the comma
.done   stx INPTR
        jsr comma           ; another variable?
        beq .var
.end    ldx INPTR
        tst 0,x
        beq .ok
        ldx #.extra
        jsr prstr
.ok     rts
.redo   ldx #.redomsg
        jsr prstr
        jmp .again
.syntax jmp synerr
; .read: X printed, a line read into LINEBUF, INPTR at its start.
.read   jsr prstr
        clr EDFLAGS         ; letters as typed
        jsr getline
        ldaa #1
        staa EDFLAGS
        bcs .esc
        ldx #LINEBUF
        stx INPTR
        rts
.esc    ldx INSTMT          ; Escape: CONT asks again
        stx TXTPTR
        jmp break
.query  dc.b "? ", 0
.moremsg dc.b "?? ", 0
.redomsg dc.b "?REDO FROM START", CR, 0
.extra  dc.b "?EXTRA IGNORED", CR, 0

; itemstr: SACC = the string item at X (after its spaces): quoted, or up
; to a comma, B (a second end: colon in DATA, comma again in INPUT) or
; the end. Out: X past it (on the comma or end). Keeps the text.
itemstr subroutine
        stab T0
        ldaa 0,x
        cmpa #QUOTE
        beq .quoted
        stx SACC+1
        clrb
.plain  ldaa 0,x
        beq .end
        cmpa #',
        beq .end
        cmpa T0
        beq .end
        inx
        incb
        bra .plain
.quoted inx
        stx SACC+1
        clrb
.inq    ldaa 0,x
        beq .end
        inx
        cmpa #QUOTE
        beq .closed
        incb
        bra .inq
.closed jsr skipsp
.end    stab SACC
        clr SACC+3
        ldaa #$FF
        staa VALTYPE
        rts

; strfresh: SACC, which points into LINEBUF, copied into the heap.
strfresh subroutine
        ldab SACC
        ldx SACC+1
        jmp newstr

; DATA: skipped when met.
st_data subroutine
        ldx TXTPTR
        jsr skipdata
        inx
        stx TXTPTR
        rts

; READ var[, var...].
st_read subroutine
.var    ldaa #1
        staa SUBFLAG
        jsr gotc
        jsr isletter
        bcs .syntax
        jsr getvar
        clr SUBFLAG
        stx INDEST
        bsr dataitem        ; X = the item, after its spaces
        tst VALTYPE
        bmi .string
        stx INPTR
        jsr fval
        bcs .bad
        cpx INPTR
        bne .got
        ldaa 0,x            ; nothing read: only an empty item is 0
        beq .got
        cmpa #',
        beq .got
        cmpa #':
        bne .bad
.got    jsr skipsp
        beq .numok
        cmpa #':
        beq .numok
        cmpa #',
        bne .bad
.numok  stx DATPTR
        ldx INDEST
        jsr fst
        bra .next
.string ldab #':
        jsr itemstr
        stx DATPTR
        ldx INDEST
        jsr strassign
.next   bsr dataend
        jsr comma
        beq .var
.done   rts
.bad    ldx DATLPTR         ; the error is the DATA line's
        ldd 2,x
        std CURLIN
.syntax jmp synerr

; dataend: after an item: past its comma, or the statement is done.
dataend subroutine
        ldx DATPTR
        jsr skipsp
        cmpa #',
        bne .last
        inx
        stx DATPTR
        rts
.last   stx DATPTR
        clr DATIN           ; the next READ looks for another DATA
        rts

; dataitem: X = the next DATA item, spaces skipped; out of data is an
; error. DATPTR is a position in line DATLPTR: at an item when DATIN is
; set, else where the search for the next DATA goes on (0: the start).
dataitem subroutine
        tst DATIN
        bne .at
        ldx DATPTR
        bne .search
        ldx #PROGRAM
        stx DATLPTR
        ldd 0,x
        beq .out
        inx
        inx
        inx
        inx
.search ldaa 0,x
        beq .nextln
        cmpa #T_DATA
        beq .found
        jsr skipitem
        bra .search
.nextln ldx DATLPTR
        ldx 0,x
        stx DATLPTR
        ldd 0,x
        beq .out
        inx
        inx
        inx
        inx
        bra .search
.found  inx
        stx DATPTR
        ldaa #1
        staa DATIN
.at     ldx DATPTR
        jmp skipsp
.out    ldaa #E_OD
        jmp error

; RESTORE [line]: DATA read again from the start, or from that line.
st_restore subroutine
        clr DATIN
        jsr endst
        bne .line
        ldx #0
        stx DATPTR
        rts
.line   jsr lineref         ; X = the line
        stx DATLPTR
        inx
        inx
        inx
        inx
        stx DATPTR
        rts
