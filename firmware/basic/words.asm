; The 14K BASIC's later string and number words: INSTR, STRING$, SPACE$,
; FIX, and MID$ as a statement. Each function is entered with TXTPTR
; after its token.

; INSTR([start,] a$, b$): where b$ first stands in a$ from the start-th
; character on (1 first), 0 when it does not.
fn_instr subroutine
        jsr openp
        jsr eval
        ldab #1             ; from the first character
        ldaa VALTYPE
        bmi .a
        jsr fbyte
        tstb
        beq wfcerr
        pshb
        jsr ecomma
        jsr evalstr
        pulb
.a      pshb
        jsr pushstr         ; a$
        jsr ecomma
        jsr evalstr         ; b$, in SACC
        jsr closep
        jsr poptemp         ; X = a$
        pulb
        stab SLEN2          ; the place tried
        ldaa 0,x
        suba SACC           ; the last place b$ fits at, from 0
        bcs .none
        decb                ; the first one tried, from 0
        sba
        bcs .none
        inca
        staa SCHAR          ; the places to try (0: 256)
        ldx 1,x
        abx
.try    stx T0              ; a$ at the place tried
        clrb
.cmp    cmpb SACC
        beq .found
        ldx T0
        abx
        ldaa 0,x
        ldx SACC+1
        abx
        cmpa 0,x
        bne .next
        incb
        bra .cmp
.next   ldx T0
        inx
        inc SLEN2
        dec SCHAR
        bne .try
.none   clrb
        bra .ret
.found  ldab SLEN2
.ret    bra tretbyte
; wfcerr: the illegal function call, in reach of the words around it.
wfcerr  jmp fcerr

; numset: the number at X = FAC; an integer variable's (INTDEST, as
; varto left it, bit 7 set) takes INT of it, -32768..32767. Keeps X.
numset  tst INTDEST
        bpl .store
        pshx
        jsr fint
        jsr fftoi           ; (FAC kept)
        pulx
        bcs wfcerr
.store  jmp fst

; STRING$(n, c$ or code): n times the character (c$'s first).
fn_string subroutine
        jsr openp
        jsr getbyte
        pshb
        jsr ecomma
        jsr eval
        ldaa VALTYPE
        bmi .str
        jsr fbyte
        bra .char
.str    ldab SACC
        beq wfcerr
        ldx SACC+1
        ldab 0,x
.char   jsr closep
        pula
        bra repeat

; SPACE$(n): n spaces.
fn_space subroutine
        jsr openp
        jsr getbyte
        jsr closep
        tba                 ; (A was 0)
        ldab #SPACE
        ; falls through
; repeat: SACC = a fresh string of A characters B. Uses T0-T3.
repeat  subroutine
        stab SCHAR
        tab
        beq .empty
        jsr stralloc        ; X = the block, B bytes
        pshx
        ldaa SCHAR
.fill   staa 0,x
        inx
        decb
        bne .fill
        pulx
        ldab SLEN
.empty  jmp setstr

; fnarg: the argument of the number library's function B (twice its
; place after SGN): "(" x ")" into FAC; RND may have none, read as 1.
fnarg   subroutine
        cmpb #2*[T_RND-T_SGN]
        bne .paren
        jsr gotc
        cmpa #'(
        beq .paren
        ldx #fone
        jmp fld
.paren  jmp parnum

; FIX(x): x without its fraction (towards 0).
fn_fix  subroutine
        jsr parnum
        ldaa FACS
        clr FACS
        psha
        jsr fint
        pula
        ldab FACE
        beq .done           ; 0 has no sign
        staa FACS
.done   rts

; MID$(a$, m[, n]) = b$: b$'s characters replace a$'s from the m-th on,
; no more than n of them and no more than a$ has from there: a$ keeps
; its length. a$ is copied first (it may live in the program).
st_midset subroutine
        jsr openp
        jsr varto           ; a$, made when missing
        jsr isstr
        pshx                ; its descriptor (variables stay put)
        jsr ecomma
        jsr getbyte
        jsr midmn           ; m from 0, n
        psha
        pshb
        ldaa #'=
        jsr expect
        jsr evalstr
        jsr pushstr         ; b$, where the collector sees it
        tsx
        ldx 2,x
        stx T4
        ldab 0,x
        beq .own            ; "": nothing to replace
        ldx 1,x             ; a$ made a fresh copy of its own (where it
        jsr setstr          ; lives in the program, it must not change)
        jsr strcopy
        ldx T4
        jsr strassign
.own    jsr poptemp
        ldab 0,x            ; b$'s length
        ldx 1,x
        stx T5
        pula                ; no more than n
        cba
        bcc .n
        tab
.n      pula                ; m
        pulx
        staa SCHAR
        ldaa 0,x
        suba SCHAR          ; what a$ has from the m-th on
        bls .done
        cba
        bcc .room
        tab
.room   tstb
        beq .done
        ldx 1,x
        pshb
        ldab SCHAR
        abx
        pulb
        stx T1
        ldx T5
        jmp copyto
.done   rts
