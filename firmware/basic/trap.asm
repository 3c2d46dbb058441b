; Errors a program handles itself (the 14K BASIC): ON ERROR GOTO line,
; RESUME [line | NEXT], ERR and ERL.
;
; While ON ERROR GOTO names a line (0: none), an error in a running
; program goes there instead of stopping it: ERR is its number (the
; error's own number here plus 1), ERL its line, and the statement it
; happened in is kept for RESUME. FOR and GOSUB frames stay. An error
; while the handler runs (before its RESUME) stops the program as usual,
; and so does Escape. RUN, CLEAR and any change to the program turn ON
; ERROR off (clearvars).

        if E_NF != 0 || E_SN != 1 || E_CN != 16 || E_UF != 17 || E_TAPE != 18 || E_NOTF != 19
        echo "ERR's numbers, as the manual gives them, follow the errors' order"
        err
        endif

; ON ERROR GOTO line (ERROR is read as ERR and OR). TXTPTR and X on ERR.
onerror subroutine
        inx
        stx TXTPTR
        ldaa #T_OR
        jsr expect
        ldaa #T_GOTO
        jsr expect
        jsr getint
        std ERRHAND
        rts

; trap: error A taken by the program's handler when there is one and it
; may take it: the handler runs. Otherwise back, A kept.
trap    subroutine
        ldx ERRHAND
        beq .no
        ldx CURLIN
        inx
        beq .no             ; a direct line
        tst INERR
        bne .no             ; the handler's own error
        cmpa #E_BREAK
        beq .no
        psha
        ldd ERRHAND
        jsr findline
        pula
        bcs .no             ; no such line: the error stops the program
        pshx                ; the handler
        inca
        staa ERRNO
        inc INERR
        ldd CURLIN          ; (a bad DATA item's line, for READ's error)
        std ERRLN
        ldx CURLPTR         ; the line running
        stx ERRPLACE+2
        ldd 2,x
        std ERRPLACE+4
        ldd TXTPTR          ; the statement that TXTPTR is in
        std T0
        ldx CURLPTR
        ldab #4
        abx
.stmt   stx ERRPLACE
        bsr toend
        cpx T0
        bcc .found
        tst 0,x
        beq .found
        inx                 ; past the colon
        bra .stmt
.found  jsr unwind          ; output to the screen again
        pulx
        lds #STACKTOP
        jmp golinex
.no     rts

; toend: X from inside a statement on to its end (the colon or the line's
; 0, X on it), or to T0 when that comes first. Changes A.
toend   subroutine
.next   cpx T0
        bcc .done
        ldaa 0,x
        beq .done
        cmpa #':
        beq .done
        jsr skipitem
        bra .next
.done   rts

; RESUME: the statement of the error again; RESUME NEXT: the one after
; it; RESUME line: on at that line. Without an error handled: CAN'T
; CONTINUE.
st_resume subroutine
        tst INERR
        bne .handled
        jmp cnerr
.handled
        clr INERR
        jsr endst
        beq .again
        cmpa #T_NEXT
        beq .next
        jmp goto
.next   ldx #$FFFF          ; from its end: the statement loop goes on
        stx T0              ; after it
        ldx ERRPLACE
        bsr toend
        stx ERRPLACE
.again  ldx #ERRPLACE
        jmp resume

; ERR and ERL: the last error's number and line.
fn_err  ldab ERRNO
        jmp retbyte
fn_erl  ldd ERRLN
        jmp futof
