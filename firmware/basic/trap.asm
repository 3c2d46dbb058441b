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
; ON ERROR GOTO 0 in the handler stops the program with the error it
; handles, in that error's line.
onerror subroutine
        inx
        stx TXTPTR
        ldaa #T_OR
        jsr expect
        ldaa #T_GOTO
        jsr expect
        jsr getint
        std ERRHAND
        bne .done
        tst INERR
        beq .done
        ldd ERRLN
        std CURLIN
        ldaa ERRNO
        deca
        jmp error           ; (no handler now: it stops)
.done   rts

; trap: error A taken by the program's handler when there is one and it
; may take it: the handler runs. Otherwise back, A kept; a program that
; stops has no error left to RESUME.
trap    subroutine
        ldx CURLIN
        inx
        beq .no             ; a direct line
        ldx ERRHAND
        beq .stop
        tst INERR
        bne .stop           ; the handler's own error
        cmpa #E_BREAK
        beq .stop
        psha
        ldd ERRHAND
        jsr findline
        pula
        bcs .stop           ; no such line: the error stops the program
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
        ldab #4             ; (X = CURLPTR still)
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
trapgo  jmp golinex         ; (RESUME's too)
.stop   clr INERR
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
; CONTINUE. The handling ends once the place is found: a line that is
; not there is the handler's own error, which stops the program.
st_resume subroutine
        tst INERR
        bne .handled
        jmp cnerr
.handled
        jsr endst
        beq .again
        cmpa #T_NEXT
        beq .next
        jsr lineref
        clr INERR
        bra trapgo
.next   ldx #$FFFF          ; from its end: the statement loop goes on
        stx T0              ; after it
        ldx ERRPLACE
        bsr toend
        stx ERRPLACE
.again  clr INERR
        ldx #ERRPLACE
        jmp resume

; ERR and ERL: the last error's number and line.
fn_err  ldab ERRNO
tretbyte jmp retbyte        ; (INSTR's too)
fn_erl  ldd ERRLN
        jmp futof
