; Functions and statements around the machine: the tables of functions,
; PEEK, POKE, FRE, POS, CALL, CLS, MON, and DEF FN with FN.

; The number library's functions, from SGN to EXP in token order: each
; takes FAC and gives FAC, C set with an error number in B.
mathtab dc.w fsgn, fint, fabs, fsqr, frnd, fsin, fcos
        if BASIC14K
        dc.w ftan
        else
        dc.w synerr
        endif
        dc.w fatn, flog, fexp

; The other functions, from PEEK on.
        if BASIC14K
functab dc.w fn_peek, fn_fre, fn_pos, fn_len, fn_asc, fn_val, fn_chr
        dc.w fn_str, fn_hex, fn_inkey, fn_left, fn_right, fn_mid
        dc.w fn_instr, fn_string, fn_fix, fn_space, fn_err, fn_erl
        else                ; no POS, HEX$ or INKEY$
functab dc.w fn_peek, fn_fre, synerr, fn_len, fn_asc, fn_val, fn_chr
        dc.w fn_str, synerr, synerr, fn_left, fn_right, fn_mid
        endif
        if functab != mathtab + 2*[T_PEEK-T_SGN]
        echo "primary reads functab as the rest of mathtab"
        err
        endif

; ecomma: a comma must follow (then it is passed), as expect.
ecomma  ldaa #',
fexpect jmp expect          ; (DEF's too)

; PEEK(address): the byte there.
fn_peek subroutine
        jsr parnum
        jsr ftoint16
        DTOX
        ldab 0,x
fretbyte jmp retbyte        ; (POS's too)

; POKE address, byte.
st_poke subroutine
        jsr getint
        pshb
        psha
        bsr ecomma
        jsr getbyte
        pulx
        stab 0,x
        rts

; FRE(anything): the free memory, garbage collected first.
fn_fre  subroutine
        jsr parany
        clr SACC
        jsr collect
        jsr basic_free
        clr VALTYPE
        jmp futof

        if BASIC14K
; POS(anything): the output's column.
fn_pos  subroutine
        jsr parnum
        jsr getcol
        bra fretbyte
        endif

; CALL address: the machine code there runs until its RTS.
st_call subroutine
        jsr getint
        DTOX
        jmp 0,x             ; returns for the statement

; CLS: the screen is cleared (scr_cls keeps every register).
st_cls  equ scr_cls

; MON: the monitor, which the 8K configuration has; the 14K one has none.
        if BASIC14K
st_mon  equ synerr
        else
st_mon  equ mon_enter
        endif

; DEF FNname(parameter) = expression. The function is a simple variable
; named with bit 7 of its first byte set, its value the expression's
; address and the parameter's; the parameter is a simple variable whose
; value a call saves, sets and restores.
        if BASIC14K
st_def  subroutine
        jsr nodirect
        ldaa #T_FN
        bsr fexpect
        bsr fnname          ; VARNAME: the function
        ldd VARNAME
        pshb
        psha
        jsr openp
        ldaa #1
        bsr numname
        jsr findsimple      ; the parameter, made now
        stx FNPARAM
        jsr closep
        ldaa #'=
        bsr fexpect
        pula
        pulb
        std VARNAME
        jsr findsimple      ; the function
        clr SUBFLAG
        ldd TXTPTR
        std 0,x
        ldd FNPARAM
        std 2,x
.skip   jsr endst       ; the expression is skipped until called
        beq .done
        jsr skipitem
        stx TXTPTR
        bra .skip
.done   rts

; fnname: the name of a function after FN, into VARNAME (numeric only).
fnname  clra
        bsr numname
        ldaa VARNAME
        bmi .syntax         ; an integer's name (FN's would be the same)
        oraa #$80
        staa VARNAME
        rts
; numname: a number's name into VARNAME, A for namenext.
numname jsr namenext
        jsr getname
        ldaa VALTYPE
        bmi .syntax
        rts
.syntax jmp synerr

; fncall: FNname(argument), the FN token passed.
fncall  subroutine
        bsr fnname          ; (SUBFLAG 0: the function is not made)
        jsr findsimple
        cpx #ZEROVAL
        bne .known
        ldaa #E_UF
        jmp error
.known  pshx
        jsr parnum          ; the argument
        pulx
        ldd 0,x
        std T0              ; the expression's text
        ldx 2,x             ; the parameter: its value saved
        ldd 3,x
        pshb
        psha
        ldd 1,x
        pshb
        psha
        ldaa 0,x
        psha
        pshx
        ldx TXTPTR
        pshx
        ldd T0
        std TXTPTR
        tsx                 ; the argument in the parameter
        ldx 2,x
        jsr fst
        jsr evalnum
        pulx
        stx TXTPTR
        pulx                ; the parameter back as it was
        pula
        staa 0,x
        pula
        pulb
        std 1,x
        pula
        pulb
        std 3,x
        rts
        else
; DEF FN and FN are the 14K BASIC's.
st_def  equ synerr
fncall  equ synerr
        endif
