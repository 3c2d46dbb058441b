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
        else                ; no POS, HEX$ or INKEY$
functab dc.w fn_peek, fn_fre, synerr, fn_len, fn_asc, fn_val, fn_chr
        dc.w fn_str, synerr, synerr, fn_left, fn_right, fn_mid
        endif

; PEEK(address): the byte there.
fn_peek subroutine
        jsr parnum
        jsr ftoint16
        DTOX
        ldab 0,x
        jmp retbyte

; POKE address, byte.
st_poke subroutine
        jsr getint
        pshb
        psha
        ldaa #',
        jsr expect
        jsr getbyte
        pulx
        stab 0,x
        rts

; FRE(anything): the free memory, garbage collected first.
fn_fre  subroutine
        jsr openp
        jsr eval
        jsr closep
        clr SACC
        jsr collect
        ldd STRBOT
        subd CSP
        clr VALTYPE
        jmp futof

        if BASIC14K
; POS(anything): the output's column.
fn_pos  subroutine
        jsr parnum
        jsr getcol
        jmp retbyte
        endif

; CALL address: the machine code there runs until its RTS.
st_call subroutine
        jsr getint
        DTOX
        jmp 0,x             ; returns for the statement

; CLS: the screen is cleared.
st_cls  subroutine
        jmp scr_cls

; MON: the monitor, which the 8K configuration has; the 14K one has none.
st_mon  subroutine
        if BASIC14K
        jmp synerr
        else
        jmp mon_enter
        endif

; DEF FNname(parameter) = expression. The function is a simple variable
; named with bit 7 of its first byte set, its value the expression's
; address and the parameter's; the parameter is a simple variable whose
; value a call saves, sets and restores.
st_def  subroutine
        if BASIC14K
        ldx CURLIN
        inx
        bne .run
        ldaa #E_ID
        jmp error
.run    ldaa #T_FN
        jsr expect
        bsr fnname          ; VARNAME: the function
        ldd VARNAME
        pshb
        psha
        jsr openp
        ldaa #1
        staa SUBFLAG
        jsr gotc
        jsr isletter
        bcs .syntax
        jsr getname
        tst VALTYPE
        bmi .syntax
        jsr findsimple      ; the parameter, made now
        stx FNPARAM
        ldaa #')
        jsr expect
        ldaa #'=
        jsr expect
        pula
        pulb
        std VARNAME
        jsr findsimple      ; the function
        clr SUBFLAG
        ldd TXTPTR
        std 0,x
        ldd FNPARAM
        std 2,x
        ldx TXTPTR          ; the expression is skipped until called
.skip   ldaa 0,x
        beq .done
        cmpa #':
        beq .done
        cmpa #T_ELSE
        beq .done
        jsr skipitem
        bra .skip
.done   stx TXTPTR
        rts
.syntax jmp synerr
        else
        jmp synerr
        endif

        if BASIC14K
; fnname: the name of a function after FN, into VARNAME (numeric only).
fnname  subroutine
        jsr gotc
        jsr isletter
        bcs .syntax
        jsr getname
        tst VALTYPE
        bmi .syntax
        ldaa VARNAME
        oraa #$80
        staa VARNAME
        rts
.syntax jmp synerr
        endif

; fncall: FNname(argument), the FN token passed.
fncall  subroutine
        if BASIC14K
        bsr fnname
        clr SUBFLAG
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
        ldaa 0,x
        psha
        ldaa 1,x
        psha
        ldaa 2,x
        psha
        ldaa 3,x
        psha
        ldaa 4,x
        psha
        pshx
        ldd TXTPTR
        pshb
        psha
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
        staa 4,x
        pula
        staa 3,x
        pula
        staa 2,x
        pula
        staa 1,x
        pula
        staa 0,x
        rts
        else
        jmp synerr
        endif
