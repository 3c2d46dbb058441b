; The order of running: GOTO, GOSUB and RETURN, ON, IF, FOR and NEXT.
;
; FOR and GOSUB push frames on the control stack (from ARYEND up to CSP),
; each with its kind in its top byte, so that NEXT and RETURN resume at
; the text, line and line number they keep, without searching:
;   GOSUB  [text 2][line 2][number 2]['G']                     7 bytes
;   FOR    [variable 2][limit 5][step 5][step's sign 1]
;          [text 2][line 2][number 2]['F']                    20 bytes
; The stack may grow as long as memory lasts.

FR_GOSUB equ 'G
FR_FOR   equ 'F
GOSUBLEN equ 7
FORLEN   equ 20

; lineref: the line number at TXTPTR, as a T_LINE token (its cached
; address is used, or found and cached) or any number. The 8K form caches
; nothing: a T_LINE token, whose number is an operand, goes the way of
; any number.
; Out: X = the line; TXTPTR past the number. Undefined line: an error.
lineref subroutine
        if FASTPATHS
        jsr gotc
        cmpa #T_LINE
        bne .other
        ldd 3,x             ; found before?
        bne .known
        stx LREFP
        ldd 1,x
        jsr findline
        bcs .undef
        stx T0
        ldx LREFP
        ldd T0
        std 3,x             ; found now
.known  std T0              ; the line
        ldab #5             ; past the token
        abx
        stx TXTPTR
        ldx T0
        rts
        endif
.other  jsr evalnum
        jsr fftou
        bcs .undef
        jsr findline
        bcs .undef
        rts
.undef  ldaa #E_UL
        jmp error

; GOTO line.
st_goto
goto    subroutine
        bsr lineref
        jmp golinex

; GOSUB line: a frame to return to, then GOTO.
st_gosub subroutine
        bsr lineref
        ; falls through
; gosubx: GOSUB the line at X, returning to TXTPTR.
gosubx  pshx                ; (on the stack: the collector uses T0-T3)
        ldd #GOSUBLEN
        bsr pushframe       ; X = the frame
        bsr keepplace
        ldaa #FR_GOSUB
        staa 6,x
        pulx
        jmp golinex

; keepplace: the place of the statement running (TXTPTR, its line and
; line number) into [text 2][line 2][number 2] at X, for `resume`. Keeps X.
keepplace subroutine
        ldd TXTPTR
        std 0,x
        ldd CURLPTR
        std 2,x
        ldd CURLIN
        std 4,x
        rts

; needroom: room for D bytes more above the control stack, below the
; strings, the garbage collected when memory is short; else out of
; memory. Keeps D (on the stack: the collector uses T0-T3).
needroom subroutine
        pshb
        psha
        addd CSP
        bcs omerr
        subd STRBOT
        bls .fits
        jsr collect
        tsx
        ldd 0,x
        addd CSP
        subd STRBOT
        bhi omerr
.fits   pula
        pulb
        rts

; pushframe: D bytes more on the control stack (collecting garbage when
; memory is short). Out: X = their first byte. Uses T0-T3 when it
; collects.
pushframe subroutine
        bsr needroom
        ldx CSP
        addd CSP
        std CSP
        rts
omerr   ldaa #E_OM          ; out of memory, for the other modules too
        jmp error

; RETURN: back after the last GOSUB; FOR loops opened since are closed.
st_return subroutine
        ldx CSP
.frame  cpx ARYEND
        beq .none
        dex
        ldaa 0,x
        cmpa #FR_GOSUB
        beq .found
        ldd #FORLEN-1       ; a FOR frame: closed
        bsr xback
        bra .frame
.found  ldd #GOSUBLEN-1
        bsr xback
        stx CSP
        ; falls through
; resume: run on from the place a frame keeps at X: [text 2][line 2]
; [number 2].
resume  ldd 0,x
        std TXTPTR
        ldd 2,x
        std CURLPTR
        ldd 4,x
        std CURLIN
        jmp newstt
.none   ldaa #E_RG
        jmp error

; xback: X = X - D (a frame's first byte from its last). Uses T0.
xback   subroutine
        std T0
        pshx                ; D = X
        pula
        pulb
        subd T0
        DTOX
        rts

; ON n GOTO|GOSUB line, line...: the n-th line; past the list when there
; is none (n 0 or too large).
st_on   subroutine
        if BASIC14K
        jsr gotc
        cmpa #T_ERR
        bne .n
        jmp onerror
.n
        endif
        jsr getbyte
        stab ONCOUNT
        jsr gotc
        cmpa #T_GOTO
        beq .kind
        cmpa #T_GOSUB
        bne fsynerr
.kind   staa ONKIND
        inx                 ; past it (gotc left X on it)
        stx TXTPTR
.skip   dec ONCOUNT
        beq .take
        jsr evalnum         ; not this one: past it, read as any number
        jsr comma
        beq .skip
        rts                 ; the list ran out
.take   jsr lineref
        ldaa ONKIND
        cmpa #T_GOSUB
        beq .gosub
        jmp golinex
.gosub  pshx                ; the rest of the list goes first
.rest   jsr comma
        bne .ret
        jsr evalnum
        bra .rest
.ret    pulx
        jmp gosubx

; IF condition THEN line|statements [ELSE line|statements], or
; IF condition GOTO line.
st_if   subroutine
        jsr evalnum
        jsr ftst
        tab                 ; 0: false (gotc keeps B)
        jsr gotc
        cmpa #T_THEN
        beq .then
        cmpa #T_GOTO
        bne fsynerr
.then   inx                 ; past it
        stx TXTPTR
        tstb
        beq .false
.branch jsr gotc            ; a line number, or statements
        cmpa #T_LINE
        beq .goto
        cmpa #'0
        bcs .stmts
        cmpa #'9+1
        bcc .stmts
.goto   jmp goto
.stmts  jmp newstt
.false  ldx TXTPTR          ; the ELSE of this IF, nested ones counted
        clrb
.scan   ldaa 0,x
        beq .eol
        cmpa #T_IF
        bne .else
        incb
.else   cmpa #T_ELSE
        bne .next
        tstb
        beq .found
        decb
.next   jsr skipitem
        bra .scan
.found  inx
        stx TXTPTR
        bra .branch
.eol    jmp eol

; fsynerr: the syntax error, in reach of IF's and FOR's branches.
fsynerr jmp synerr

; FOR variable = first TO limit [STEP step].
st_for  subroutine
        ldaa #1
        jsr namenext
        jsr getname
        cmpa #'(            ; a simple numeric variable
        beq fsynerr
        ldaa VALTYPE
        bmi fsynerr
        jsr findsimple
        clr SUBFLAG
        stx FORVAR
        ldaa #'=
        bsr .value
        ldx FORVAR
        jsr fst
        ldaa #T_TO
        bsr .value
        ldx #FORLIM         ; the limit, while the step is read
        jsr fst
        jsr gotc
        cmpa #T_STEP
        bne .one
        bsr .value          ; (A is T_STEP)
        bra .frame
; .value: the character or token A, then a number into FAC.
.value  jsr expect
        jmp evalnum
.one    ldx #fone
        jsr fld
.frame  ldx CSP             ; a loop of this variable closes, with the
.scanf  cpx ARYEND          ; loops inside it (a GOSUB stops the search)
        beq .push
        dex
        ldaa 0,x
        cmpa #FR_FOR
        bne .push
        ldd #FORLEN-1
        jsr xback
        ldd 0,x
        subd FORVAR
        bne .scanf
        stx CSP
.push   jsr ftst            ; the step's sign
        psha
        ldd #FORLEN
        jsr pushframe       ; (the step stays in FAC)
        stx T0
        pula
        staa 12,x
        ldd FORVAR
        std 0,x
        ldab #7
        abx
        jsr fst             ; the step
        ldx #FORLIM
        jsr fld
        ldx T0
        inx
        inx
        jsr fst             ; the limit (fst keeps X)
        ldab #13-2          ; the loop's place
        abx
        jsr keepplace
        ldaa #FR_FOR
        staa 6,x
        rts

; NEXT [variable[, variable...]]: the step added; back to the loop unless
; it passed its limit.
st_next subroutine
.var    clra                ; no name: the innermost loop
        clrb
        std VARNAME
        jsr endst
        beq .frame
        jsr isletter
        bcs .syntax
        jsr getname         ; (its name is enough: no search)
        cmpa #'(
        beq .syntax
.frame  ldd CSP             ; the top frame, a FOR's?
        subd #FORLEN
        std T0
        subd ARYEND
        bcs .nofor
        ldx T0
        ldaa FORLEN-1,x
        cmpa #FR_FOR
        bne .nofor
        ldd VARNAME
        beq .this
        ldx 0,x             ; the loop variable's name, just before it
        dex
        dex
        subd 0,x
        beq .this
        ldx T0              ; an inner loop left without its NEXT
        stx CSP
        bra .frame
.this   ldx T0
        ldx 0,x             ; variable + step
        jsr fld             ; (fld and fst keep X)
        pshx
        ldx T0
        ldab #7
        abx
        jsr fadd
        pulx
        bcs .fperr
        jsr fst
        ldx T0
        inx
        inx
        jsr fcmp            ; against the limit (X kept, Z and N from A)
        beq .again          ; equal: once more
        eora 12-2,x         ; above with a step up, below with one down
        bpl .done
.again  ldab #13-2          ; the loop's place
        abx
        jmp resume
.done   ldaa 12-2,x         ; a step of 0 never ends (A was not 0)
        beq .again
        ldx T0
        stx CSP             ; the loop is over
        jsr comma
        beq .var
        rts
.nofor  ldaa #E_NF
        jmp error
.fperr  jmp fperr
.syntax jmp synerr
