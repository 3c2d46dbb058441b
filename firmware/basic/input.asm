; Reading values: INPUT from the keyboard, READ from DATA, RESTORE.
;
; INPUT ["prompt";] var[, var...]: the prompt (or nothing) and "? ", then
; a line read by the screen editor, its items separated by commas; a
; string item may be quoted (a comma in it) or not (spaces before it are
; dropped). Too few items ask for more with "?? "; an empty reply (to
; either) leaves the variables not yet given as they were and goes on
; after the statement ("PRESS RETURN" prompts); a bad number answers
; "?REDO FROM START" and asks for the whole line again; more items than
; variables give "?EXTRA IGNORED". Escape stops the program at the INPUT,
; which CONT asks again.
;
; READ takes the DATA items in the program's order; a DATA item is read
; as it stands in the line (quoted or not), so a string read stays in the
; program's text.

; inprompt: the prompt at TXTPTR, a literal then a comma or a semicolon,
; printed; nothing when no quote comes next.
inprompt subroutine
        jsr gotc
        cmpa #QUOTE
        bne .none
        jsr primary
        jsr stroutsacc
; semicomma: a comma or a semicolon must follow (then it is passed).
semicomma
        jsr comma
        beq .none
        ldaa #';
        jmp expect
.none   rts

; nodirect: an illegal direct unless a program runs (INPUT, LINE INPUT,
; DEF). Changes X.
nodirect
        ldx CURLIN
        inx
        bne .none
iderr   ldaa #E_ID
        jmp error

        if BASIC14K
; LINE INPUT ["prompt";] a$: the whole line typed, commas, quotes and the
; spaces before it kept, no "?" shown.
st_lineinput subroutine
        ldx TXTPTR          ; (CONT after Escape: from LINE)
        stx INSTMT
        ldaa #T_INPUT
        jsr expect
        bsr nodirect
        bsr inprompt
        bsr strdest
        clr EDFLAGS         ; letters as typed
        jsr getline
        inc EDFLAGS         ; (Z set: EDFLAGS was $FF)
        bcs inbad
        ldx #LINEBUF
        jsr setstr          ; the B characters read
instr_set
        ldx INDEST
        jmp strassign
; strdest: INDEST = the string variable at TXTPTR (LINE INPUT, GET).
strdest jsr varto
        jsr isstr
        stx INDEST
        rts
        endif

; INPUT.
st_input subroutine
        bsr nodirect
        ldx TXTPTR          ; the statement after its keyword, for a redo
        stx INSTMT
.again  ldx INSTMT
        stx TXTPTR
        bsr inprompt
        ldx #.query
        bsr .read
.var    jsr varto
        stx INDEST
        bra .skip
.more   ldx #.moremsg       ; the line ran out: another for the rest
        bsr .read
.skip   ldx INPTR
        jsr skipsp
        beq .more
        ldab #',
        bsr putitem
        bcs .redo
        stx INPTR
        jsr comma           ; another variable?
        beq .var
        ldx INPTR
        tst 0,x
        beq .ok
        ldx #.extra
.prstr  jmp prstr
.redo   ldx #.redomsg
        bsr .prstr
        bra .again
; .read: X printed, a line read into LINEBUF, INPTR at its start.
.read   jsr prstr
        clr EDFLAGS         ; letters as typed
        jsr getline
        inc EDFLAGS         ; capitals again (INC keeps C; Z set: EDFLAGS
        bcs .esc            ; was $FF)
        ldx #LINEBUF
        stx INPTR
        tst 0,x
        bne .ok
        pulx                ; an empty reply: the variables not yet given
        bra st_data         ; keep their values, on past the statement
.ok     rts
; inbad: getline gave no line: Escape, or in the 14K BASIC (Z set:
; EDFLAGS was $FF) a reply it refused as too long, a bad reply: the
; statement asks again, from the keyword before INSTMT.
inbad
.esc
        if BASIC14K
        beq .long
        endif
; inesc: Escape while a line or a key is waited for: CONT asks again.
inesc   ldx INSTMT
        dex
        stx TXTPTR
        jmp break
        if BASIC14K
.long   ldx #.redomsg
        bsr .prstr
        ldx INSTMT
        dex
        stx TXTPTR
        jmp newstt
        endif
.moremsg dc.b "?"         ; "?? "
.query  dc.b "? ", 0
.redomsg dc.b "?REDO FROM START", CR, 0
.extra  dc.b "?EXTRA IGNORED", CR, 0



; DATA: skipped when met.
st_data subroutine
        ldx TXTPTR
        jsr skipdata
        inx
        stx TXTPTR
        rts

; putitem: the item at X (after its spaces) assigned to the variable at
; INDEST, of the type VALTYPE says: a string, quoted or up to a comma, B
; or the end; or a number, which must end at one of them. B is ':' in
; DATA, where an empty item reads as 0, and ',' in INPUT, where it is bad.
; Out: C set: a bad number, nothing assigned. Else C clear, X past the
; item and the comma after it, Z set when there was one. Uses T0-T3.
putitem subroutine
        ldaa #',
        std T0              ; the item's ends: a comma, B or the 0
        ldaa VALTYPE
        bmi .string
        stx T1
        jsr fval            ; FAC = the number, X past it
        bcs .done
        cpx T1
        bne .end
        ldab T0+1           ; no number at all: only DATA takes it
        cmpb #':
        bne .bad
.end    jsr skipsp
        beq .number
        cmpa T0
        beq .number
        cmpa T0+1
        beq .number
.bad    sec
.done   rts
.string ldaa 0,x
        cmpa #QUOTE
        bne .plain
        staa T0             ; quoted: only the closing quote ends it
        staa T0+1
        inx
.plain  stx SACC+1
        clrb
.char   ldaa 0,x
        beq .ended
        cmpa T0
        beq .ended
        cmpa T0+1
        beq .ended
        inx
        incb
        bra .char
.ended  cmpa #QUOTE
        bne .text
        inx                 ; past the closing quote
.text   jsr setlen          ; SACC = the B characters from SACC+1
        pshx
        ldx INDEST
        jsr strassign       ; (copied when it lives in LINEBUF)
        bra .next
.number pshx
        ldx INDEST
        jsr numset
.next   pulx
        jsr skipsp
        cmpa #',
        bne .last
        inx                 ; past the comma
        clra                ; (Z set)
.last   clc
        rts

        if !BASIC14K
numset  equ fst             ; (integer variables: words.asm)
        endif

; READ var[, var...].
st_read subroutine
.var    jsr varto
        stx INDEST
        bsr dataitem        ; X = the item, after its spaces
        ldab #':
        bsr putitem
        bcs .bad
        beq .more           ; past a comma: this DATA goes on
        clr DATIN           ; the next READ looks for another DATA
.more   stx DATPTR
        jsr comma
        beq .var
        rts
.bad    ldx DATLPTR         ; the error is the DATA line's
        ldd 2,x
        std CURLIN
        jmp synerr

; dataitem: X = the next DATA item, spaces skipped; out of data is an
; error. DATPTR is a position in line DATLPTR: at an item when DATIN is
; set, else where the search for the next DATA goes on (0: the start).
dataitem subroutine
        ldaa DATIN
        bne .at
        ldx DATPTR
        bne .search
        ldx #PROGRAM
        bra .line
.nextln ldx DATLPTR
        ldx 0,x
.line   stx DATLPTR
        ldd 0,x
        beq .out            ; the end of the program
        ldab #4             ; past the link and the number
        abx
.search ldaa 0,x
        beq .nextln
        cmpa #T_DATA
        beq .found
        jsr skipitem
        bra .search
.found  inx
        stx DATPTR
        staa DATIN          ; (A, the DATA token, is not 0)
.at     ldx DATPTR
        jmp skipsp
.out    ldaa #E_OD
        jmp error

; RESTORE [line]: DATA read again from the start, or from that line.
st_restore subroutine
        clr DATIN
        jsr endst
        bne .line
        clra
        clrb
        std DATPTR
        rts
.line   jsr lineref         ; X = the line
        stx DATLPTR
        ldab #4
        abx
        stx DATPTR
        rts

        if BASIC14K
; GET a$: a$ = the next key pressed, waited for (Escape stops the program
; there, as at INPUT).
st_get  subroutine
        ldx TXTPTR          ; (CONT after Escape: from GET)
        stx INSTMT
        jsr strdest
        jsr KEYWAIT         ; A = the key, taken
        cmpa #ESC
        bne .key
        jmp inesc
.key    tab
        jsr chrstr
        jmp instr_set
        endif
