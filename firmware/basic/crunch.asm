; The tokeniser: a line as typed becomes the tokens it is stored and run
; as. Keywords become their tokens wherever they stand outside strings,
; remarks and DATA (so "FORI=1TO9" reads as it did on the machines of the
; time); numbers become their values once, here, instead of at every run
; (see tokens.asm); everything else is kept as typed, spaces included, so
; that LIST shows the line as it was entered. The spaces after GO (GO TO,
; GO SUB) and, only in the 14K BASIC, a space between two digits go
; first, as the lines are read without them.
;
; A number written as plain digits (no leading 0) below 65536 is kept as
; its value alone, LIST writing the same digits back; any other number
; keeps its text after its value. A number is converted only while the
; rest of the line still fits in KBUF if copied as typed; otherwise its
; digits stay, and the interpreter reads them when it meets them (slower,
; the same value).

; LREFOFF: the numbers that follow are not line numbers (kept track of
; only where numbers are converted).
        mac LREFOFF
        if FASTPATHS
        clr LREFMODE
        endif
        endm

        if FASTPATHS
; The keywords after which numbers are line numbers.
lrefkw  dc.b T_GOTO, T_GOSUB, T_THEN, T_ELSE, T_RUN, T_RESTORE, 0
        endif

; crunch: tokenise the text at X, ending in 0, into KBUF.
; Out: B = length of the tokens, their final 0 included. Uses T0 (text),
; T1 (tokens), T2 (end of the text), T3 (end of KBUF), T4, T5, NUMBUF.
crunch  subroutine
        stx T0
.len    tst 0,x
        beq .ended
        inx
        bra .len
.ended  stx T2
        ldd MEMTOP
        std T1
        if FASTPATHS
        addd #KBUFLEN-1     ; room kept for the final 0
        std T3
        clr LREFMODE
        endif
.name0  clr NAMECHAR
.next   ldx T0
        ldaa 0,x
        beq .end
        cmpa #QUOTE
        beq .string
        cmpa #''
        beq .rest1
        if FASTPATHS
        cmpa #SPACE         ; GOTO 100: spaces keep the line numbers,
        beq .space          ; "A 1" the name A1
        endif               ; (else a space is copied as any other)
        cmpa #'.
        beq .numj
        cmpa #'&
        beq .numj
        jsr isletter
        bcc .letter
        cmpa #'0
        bcs .other
        cmpa #'9+1
        bcs .digj
.other  tsta                ; a code of 128 on (a graphic) would be read
        bmi .high           ; as a keyword: only strings, DATA, remarks
        if FASTPATHS
        cmpa #',            ; GOTO 100, 200: the line numbers go on
        beq .comma
        clr LREFMODE
        endif
.comma  bsr .emitin
        bra .name0
        if FASTPATHS
.space  bsr .emitin
        bra .next
        endif
.high   jmp synerr
        if FASTPATHS        ; (beyond the reach of the branches above)
.numj   bra .number
.digj   bra .digit
        else
.numj   equ .number
.digj   equ .digit
        endif

.end    bsr .emit           ; A = 0
        ldd T1
        subd MEMTOP
        rts

.rest1  bsr .emitin         ; a remark: the rest of the line as it is
.rest   ldx T2
.upto   stx T4              ; the text up to X as typed
        if FASTPATHS
        jmp .typed
        else
        bra .typed          ; (in reach in the 8K form)
        endif

.string bsr .emitin
.instr  ldx T0
        ldaa 0,x
        beq .next
        bsr .emitin
        cmpa #QUOTE
        bne .instr
        LREFOFF
        bra .name0


.letter jsr .go
        jsr kwmatch
        bmi .keyword
        inc NAMECHAR        ; a name: digits after it belong to it
        LREFOFF
        bra .asis           ; its letter
.keyword
        stx T0
        bsr .emit
        LREFOFF
        cmpa #T_REM         ; (every way on passes .name0)
        beq .rest
        cmpa #T_DATA
        beq .data
        if FASTPATHS
        ldx #lrefkw
.lref   tst 0,x
        beq .nx
        cmpa 0,x
        beq .lines
        inx
        bra .lref
.lines  inc LREFMODE
        endif
.nx
        if FASTPATHS
        jmp .name0
        else
        bra .name0          ; (in reach in the 8K form)
        endif

.data   ldx T0              ; as typed up to a colon outside quotes
        jsr skipdata
        inx
        bra .upto

.digit  tst NAMECHAR        ; A1: a digit in a name, copied
        beq .number
.asis   ldx T0              ; a character as typed (beyond the numbers,
        ldaa 0,x            ; the error comes when it runs)
        bsr .emitin
        if FASTPATHS
        jmp .next
        else
        bra .next           ; (in reach in the 8K form)
        endif

; A = the text's character, copied to the tokens.
.emitin inx
        stx T0
; .emit: A to the tokens. Keeps A and B.
.emit   ldx T1
        staa 0,x
        inx
        stx T1
        rts

; A number: its value, then the shortest form that lists as typed. The
; 8K BASIC, short of room, keeps every number as typed (as the 14K one
; does when a line is too long), and reads it when it runs (FASTPATHS).
; In the 14K BASIC a space inside it goes first: before a digit or the
; point ("1 000" is 1000, "1 2 . 5" 12.5), after E and after the
; exponent's sign ("1.5E -2" is .015); not before E, where a name or a
; keyword may stand ("10 ELSE"). Any number of spaces count as one.
.number
        if BASIC14K
        clrb                ; 0: the digits, 1: just after E, 2: the exponent
.nscan  ldaa 0,x
        cmpa #SPACE
        bne .nch
        pshx                ; spaces: does what follows them go on?
        jsr skipsp
        pulx
        jsr .nmore
        bcs .nend
        jsr .unsp
        bra .nnext
.nch    jsr .nmore
        bcc .nnext
        tstb
        bne .nend
        anda #$5F           ; E or e right after the digits
        cmpa #'E
        bne .nend
        incb
.nnext  inx
        bra .nscan
.nend   ldx T0
        endif
        jsr fval            ; FAC = the number, X past it
        bcs .asis
        stx T4
        cpx T0
        beq .asis           ; a point or & that starts no number
        if !FASTPATHS
        bra .typed
        else
        ldx #NUMBUF+2
        jsr fst             ; the value, for the long form
        ldx T0
        ldaa 0,x
        cmpa #'0
        beq .zero
.digits cpx T4
        beq .whole
        ldaa 0,x
        inx
        suba #'0
        cmpa #10
        bcs .digits
        bra .long
.zero   inx                 ; 0 is plain, 07 is not
        cpx T4
        bne .long
.whole  jsr fftou
        bcs .long
        std NUMBUF+1
        ldd #T_LINE*256+5
        tst LREFMODE
        bne .lineno
        ldd #T_INT16*256+3
        tst NUMBUF+1
        bne .short
        ldx NUMBUF+1        ; one byte is enough
        stx NUMBUF
        ldd #T_INT8*256+2
        bra .short
.lineno ldx #0              ; the line's address, found when it runs
        stx NUMBUF+3
        bra .form
.long   ldaa T4+1           ; the value and the text
        suba T0+1
        staa NUMBUF+1
        ldd #T_FLOAT*256+7
.short  clr LREFMODE
.form   staa NUMBUF
        ldx T4
        cmpa #T_FLOAT
        bne .room
        ldx T0
.room   stx XT              ; room for B bytes and the text from X on?
        clr T5
        stab T5+1
        ldd T2
        subd XT
        addd T5
        addd T1
        subd T3
        bhi .typed
        ldx #NUMBUF
.copy   ldaa 0,x
        inx
        stx XT
        jsr .emit
        ldx XT
        dec T5+1
        bne .copy
        ldaa NUMBUF
        cmpa #T_FLOAT
        bne .done
        endif
.typed  ldx T0              ; the text as typed
.char   cpx T4
        beq .done
        ldaa 0,x
        if FASTPATHS
        jsr .emitin
        else
        bsr .emitin         ; (in reach in the 8K form)
        endif
        ldx T0
        bra .char
.done   ldx T4
        stx T0
        jmp .name0

        if BASIC14K
; .nmore: C clear when A goes on the number in state B (.number), B then
; the state after it.
.nmore  cmpa #'0
        bcs .nsign          ; the point and the signs are below the digits
        cmpa #'9+1
        bcc .nno
        tstb                ; a digit: after E, the exponent's
        beq .nyes
        ldab #2
.nyes   clc
        rts
.nsign  cmpa #'.
        bne .nexp
        tstb
        beq .nyes
.nno    sec
        rts
.nexp   cmpb #1             ; a sign just after E
        bne .nno
        suba #'+            ; + or - ($2B, $2D)
        anda #$FD
        bne .nno
        incb
        bra .nyes
        endif

; .go: GO TO, GO SUB: the spaces after a GO at X go.
.go     ldd 0,x
        subd #$474F         ; "GO"
        bne .unspd
        inx
        inx
; .unsp: the spaces at X go from the text (the rest moves down to them);
; A = the character now at X. Keeps X.
.unsp   ldaa 0,x
        cmpa #SPACE
        bne .unspd
        pshx
.shift  ldaa 1,x
        staa 0,x
        inx
        tsta
        bne .shift
        ldx T2
        dex
        stx T2
        pulx
        bra .unsp
.unspd  rts
