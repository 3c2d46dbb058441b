; The tokeniser: a line as typed becomes the tokens it is stored and run
; as. Keywords become their tokens wherever they stand outside strings,
; remarks and DATA (so "FORI=1TO9" reads as it did on the machines of the
; time); numbers become their values once, here, instead of at every run
; (see tokens.asm); everything else is kept as typed, spaces included, so
; that LIST shows the line as it was entered.
;
; A number is converted only while the rest of the line still fits in
; KBUF if copied as typed; otherwise its digits stay, and the interpreter
; reads them when it meets them (slower, the same value).

; crunch: tokenise the text at X, ending in 0, into KBUF.
; Out: B = length of the tokens, their final 0 included. Uses T0 (text),
; T1 (tokens), T2 (end of the text), T3 (end of KBUF), T4.
crunch  subroutine
        stx T0
.len    tst 0,x
        beq .ended
        inx
        bra .len
.ended  stx T2
        ldd MEMTOP
        std T1
        addd #KBUFLEN-1     ; room kept for the final 0
        std T3
        clr LREFMODE
        clr NAMECHAR
        bra .next

; B = the number's text length, T4 - T0.
.textlen
        ldab T4+1
        subb T0+1
        rts

; A = the text's character, copied to the tokens.
.emitin inx
        stx T0
; .emit: A to the tokens. Keeps A and B.
.emit   ldx T1
        staa 0,x
        inx
        stx T1
        rts

; .room: C clear when X more bytes fit in KBUF with the rest of the
; text (from T4, just after the number) copied as typed. Keeps D and X.
.room   pshb
        psha
        pshx
        ldd T2
        subd T4             ; the text still to come
        tsx
        addd 0,x            ; and the bytes wanted
        addd T1
        subd T3
        pulx
        pula                ; the pulls keep the flags
        pulb
        bls .fits
        sec
        rts
.fits   clc
        rts

.next   ldx T0
        ldaa 0,x
        beq .end
        cmpa #QUOTE
        beq .string
        cmpa #''
        beq .remark
        cmpa #SPACE
        beq .space
        cmpa #'.
        beq .pointj
        cmpa #'&
        beq .hexj
        cmpa #'0
        bcs .other
        cmpa #'9+1
        bcs .digitj
        cmpa #'A
        bcs .other
        cmpa #'Z+1
        bcs .letterj
.other  cmpa #',
        beq .comma
        clr LREFMODE
.comma  clr NAMECHAR
.copy1  bsr .emitin         ; the character as typed
        bra .next
.space  bsr .emitin         ; keeps the line number mode: GOTO 100
        clr NAMECHAR
        bra .next
.pointj jmp .point
.hexj   jmp .hex
.digitj jmp .digit
.letterj jmp .letter

.end    bsr .emit           ; A = 0
        ldd T1
        subd MEMTOP
        rts

.string bsr .emitin
.instr  ldx T0
        ldaa 0,x
        beq .next
        bsr .emitin
        cmpa #QUOTE
        bne .instr
        clr LREFMODE
        clr NAMECHAR
        bra .next

.remark jsr .emitin
.rest   ldx T0              ; the rest of the line as it is
        ldaa 0,x
        beq .next
        jsr .emitin
        bra .rest

.letter jsr kwmatch
        bcc .keyword
        ldaa #1             ; a name: digits after it belong to it
        staa NAMECHAR
        clr LREFMODE
        ldx T0
        ldaa 0,x
        bra .copy1
.keyword
        stx T0
        clr NAMECHAR
        clr LREFMODE
        jsr .emit
        cmpa #T_REM
        beq .rest
        cmpa #T_DATA
        beq .data
        ldab #1
        cmpa #T_GOTO
        beq .lines
        cmpa #T_GOSUB
        beq .lines
        cmpa #T_THEN
        beq .lines
        cmpa #T_ELSE
        beq .lines
        cmpa #T_RUN
        beq .lines
        cmpa #T_RESTORE
        bne .nx
.lines  stab LREFMODE
.nx     jmp .next

.data   clrb                ; up to a colon outside quotes
.indata ldx T0
        ldaa 0,x
        beq .nx
        cmpa #QUOTE
        bne .dchar
        comb
.dchar  tstb
        bne .dcopy
        cmpa #':
        beq .nx
.dcopy  jsr .emitin
        bra .indata

.point  ldaa 1,x            ; a number only when a digit follows
        cmpa #'0
        bcs .other0
        cmpa #'9+1
        bcs .float
.other0 ldaa 0,x
        jmp .other

.hex    ldaa 1,x            ; &H and hexadecimal digits
        cmpa #'H
        bne .other0
        jsr fval
        bcs .nohex
        cpx T0
        bne .value
.nohex  ldx T0              ; no digits: a character like any other
        bra .other0

.float  ldx T0
        jsr fval            ; FAC = the number, X past it
        bcc .value
        ldx T0              ; beyond the numbers: kept as typed, the
        ldaa 0,x            ; error comes when it runs
        jmp .copy1
.value  stx T4
        ldd T4
        subd T0             ; the text's length
        addd #7
        DTOX
        jsr .room
        bcs .raw
        ldaa #T_FLOAT
        jsr .emit
        jsr .textlen
        tba
        jsr .emit
        ldx T1
        jsr fst           ; the value, packed
        ldd T1
        addd #5
        std T1
        jsr .textlen
.text   ldx T0
        ldaa 0,x
        jsr .emitin
        decb
        bne .text
        clr LREFMODE
        bra .numend

.raw    ldx T0              ; the digits, and whatever parsed with them
.rawch  cpx T4
        beq .numend2
        ldaa 0,x
        jsr .emitin
        ldx T0
        bra .rawch
.numend2
        clr LREFMODE
        jmp .next

.float2 jmp .float
.digit  tst NAMECHAR
        beq .num
        jmp .copy1
.num    jsr numspan         ; digits only? D = their value, X past them
        bcs .float2
        tst LREFMODE
        bne .lineno
        tsta
        bne .int16
        ldaa #T_INT8
        ldx #2
        jsr .room
        bcs .float2         ; raw, by the float path's own check
        jsr .emit
        tba
        jsr .emit
        bra .numend
.int16  ldx #3
        jsr .room
        bcs .float2
        psha
        ldaa #T_INT16
        jsr .emit
        pula
        jsr .emit
        tba
        jsr .emit
        bra .numend
.lineno cmpa #>64000
        bcc .raw
        ldx #5
        jsr .room
        bcs .raw
        psha
        ldaa #T_LINE
        jsr .emit
        pula
        jsr .emit
        tba
        jsr .emit
        clra
        jsr .emit
        jsr .emit
        ldaa #1             ; GOTO 100, 200: the mode lasts through commas
        staa LREFMODE
        bra .numend

.numend ldx T4
        stx T0
        clr NAMECHAR
        jmp .next

; kwmatch: the keyword the text at T0 starts with.
; Out: C clear, A = its token, X = the text after it; C set: none.
kwmatch subroutine
        ldx #kwtab
        ldab #$80
.entry  stx T5
        ldx T0
        stx T4
        ldx T5
        ldaa 0,x
        beq .none
.char   ldaa 0,x
        anda #$7F
        stx T5
        ldx T4
        cmpa 0,x
        bne .skip
        inx
        stx T4
        ldx T5
        tst 0,x
        bmi .found
        inx
        bra .char
.skip   ldx T5              ; on to the end of this keyword
.end    tst 0,x
        bmi .next
        inx
        bra .end
.next   inx
        incb
        bra .entry
.found  tba
        ldx T4
        clc
        rts
.none   sec
        rts

; numspan: the digits at X as a whole number, when that is all the number
; is: none of ".", "E" and a digit or sign, more digits than fit 16 bits,
; or a leading 0 (kept as typed, so LIST shows it).
; Out: C clear, D = the value, T4 = past the digits; C set: a number for
; the float path. Uses T5.
numspan subroutine
        ldd #0
        std T5
        ldaa 0,x
        cmpa #'0
        bne .digits
        ldaa 1,x            ; "0" alone is fine, "07" is not
        cmpa #'0
        bcs .digits
        cmpa #'9+1
        bcs .float
.digits ldaa 0,x
        suba #'0
        bcs .done
        cmpa #10
        bcc .done
        psha
        ldd T5              ; T5 = T5 * 10 + digit
        asld
        bcs .over
        std T5
        asld
        bcs .over
        asld
        bcs .over
        addd T5
        bcs .over
        std T5
        pulb
        clra
        addd T5
        bcs .float
        std T5
        inx
        bra .digits
.over   pula
.float  sec
        rts
.done   ldaa 0,x
        cmpa #'.
        beq .float
        cmpa #'E
        bne .whole
        ldaa 1,x
        cmpa #'+
        beq .float
        cmpa #'-
        beq .float
        cmpa #'0
        bcs .whole
        cmpa #'9+1
        bcs .float
.whole  stx T4
        ldd T5
        clc
        rts

