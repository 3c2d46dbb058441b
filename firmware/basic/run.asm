; The interpreter's spine: the three routines the starts call, the command
; loop, the statement loop with its dispatch table, and the statements
; that start and stop a program (RUN, END, STOP, CONT, NEW, CLEAR, REM).
;
; The statement loop runs the statement at TXTPTR. A statement's routine
; is called with TXTPTR just past its keyword and returns with TXTPTR at
; the statement's end (a colon, the line's 0, ELSE or an apostrophe);
; routines that go elsewhere (GOTO and its kin) jump to `newstt` with
; TXTPTR set, or to `golinex` with X = the line. The processor stack
; holds nothing of the program: FOR and GOSUB live in the control stack,
; so an error only has to reset S.

; basic_init: a new, empty program (the cold start).
basic_init subroutine
        ldd RAMTOP
        subd #KBUFLEN
        std MEMTOP
        ; falls through

; scratch: an empty program and no variables (NEW).
scratch subroutine
        clra
        clrb
        std PROGRAM
        ldx #PROGRAM+2
        stx VARTAB
        if FASTPATHS
        clr LINKSOK
        endif
        ; falls through

; clearvars: no variables, no arrays, no strings, no FOR or GOSUB; DATA
; from the start; nothing to continue (CLEAR, RUN, any change to the
; program). Changes D and X.
clearvars subroutine
        ldx VARTAB
        stx ARYTAB
        stx ARYEND          ; (nostack sets CSP and DIRCSP from it)
        ldx MEMTOP
        stx STRBOT
        clra
        clrb
        std DATPTR
        std OLDTXT
        staa DATIN
        if BASIC14K
        std ERRHAND         ; no ON ERROR, no error being handled, ERR
        std INERR           ; and ERL 0 (INERR, ERRNO)
        std ERRLN
        endif
        ; falls through

; nostack: no FOR or GOSUB, no string being worked on. Changes X.
nostack subroutine
        ldx ARYEND
        stx CSP
        stx DIRCSP
        ; falls through
; notemps: no string being worked on. Changes X.
notemps ldx #TEMPST
        stx TEMPPT
        clr SACC
        rts

; unwind: after a stop, or an error a program takes: output to the
; screen, lines read as commands, names read and not made, no string
; being worked on. Changes A and X.
unwind  subroutine
        jsr sysreset
        clr SUBFLAG
        bra notemps

; basic_free: D = the free memory, as FRE gives it (the banner shows it).
basic_free subroutine
        ldd STRBOT
        subd CSP
        rts

; basic_stop: a program that ran is stopped, its program and variables
; kept (the PANIC key, the return from a SWI). Changes X.
basic_stop subroutine
        ldx #$FFFF
        stx CURLIN
        bra nostack

; basic_ready: the prompt, then lines read and run or stored; never left.
basic_ready subroutine
ready   lds #STACKTOP
        bsr unwind          ; whatever stopped
        ldx #$FFFF
        stx CURLIN
        jsr freshline
        ldx #okmsg
        jsr prstr
.read   jsr getline
        bcs .read           ; Escape: the line is abandoned
        tstb
        beq .read
        ldx #LINEBUF
        bsr skipsp
        cmpa #'0
        bcs .direct
        cmpa #'9+1
        bcc .direct
        bsr getlnum         ; a line for the program
        bcs .badnum
        std LNUM
        bsr skipsp
        jsr crunch
        jsr enterline
        bra .read
.direct jsr crunch
        ldx MEMTOP
        stx TXTPTR
        ldx CSP
        stx DIRCSP
        if FASTPATHS
        ldaa LINKSOK
        bne .run
        jsr clearptrs
        endif
.run    bra newstt
.badnum jmp synerr

okmsg   dc.b "OK", CR, 0

; skipsp: X past spaces, A = the character there, Z set when it is 0.
; Keeps B.
skipsp  subroutine
.next   ldaa 0,x
        cmpa #SPACE
        bne .done
        inx
        bra .next
.done   tsta
        rts

; getlnum: the line number written in digits at X.
; Out: C clear, D = the number (0-63999), X past the digits; C set: none,
; or too large. Uses T5.
getlnum subroutine
        clra
        clrb
        std T5
        bsr .isdig
        bcc .bad
.digit  bsr .isdig
        bcc .done
        psha
        ldd T5
        cmpa #>6400         ; T5 * 10 would pass 63999
        bcc .over
        asld
        std T5
        asld
        asld
        addd T5
        std T5
        pulb
        clra
        addd T5
        std T5
        cmpa #>64000
        bcc .bad
        inx
        bra .digit
.done   ldd T5              ; (C clear)
        rts
.over   pula
.bad    sec
        rts
; .isdig: A = the digit at X as its value, C set; C clear: no digit (the
; characters below "0" wrap round to 208 and above).
.isdig  ldaa 0,x
        suba #'0
        cmpa #10
        rts

        if BASIC14K
; stmtx: the statements whose tokens came after the table's: MID$ (as a
; statement), RESUME, LINE (INPUT), GET; any other token is the syntax
; error.
stmtx   ldx #st_midset
        cmpa #T_MID
        beq stmtcall
        ldx #st_resume
        cmpa #T_RESUME
        beq stmtcall
        ldx #st_lineinput
        cmpa #T_LINEKW
        beq stmtcall
        ldx #st_get
        cmpa #T_GET
        beq stmtcall
        bra stmtsyn
        endif

; The statement loop.
; newstt: run from TXTPTR, the start of a statement.
newstt  subroutine
        lds #STACKTOP       ; whatever jumped here left nothing needed
        if FASTPATHS
        ldx TXTPTR
.check  tst KBDFLAG         ; Escape stops the program (a key waits: is
        bmi .key            ; it Escape?)
.stmt   ldaa 0,x
        inx
        cmpa #SPACE
        beq .stmt
        cmpa #':
        beq .check
        tsta
        beq eol
        bmi .token
        stx TXTPTR
        else
.check  jsr chkesc          ; Escape stops the program
        bcs .stop
.next   jsr getc            ; the first character, passed (TXTPTR and X
        bne .first          ; after it)
        tsta
        beq eol
        bra .check          ; a colon
.first  tsta
        bmi .token
        endif
        cmpa #'?
        beq .print
        cmpa #''
        beq eol1
        dex                 ; a name: LET without its keyword
        stx TXTPTR
        jsr let
        bra stmtend
.print  ldaa #T_PRINT       ; "?" is PRINT
.token
        if FASTPATHS
        stx TXTPTR
        endif
        cmpa #T_ELSE+1
        if BASIC14K
        bcc stmtx
        else
        bcc .syntax
        endif
        asla
        tab
        ldx #stmttab
        abx
        ldx 0,x
stmtcall jsr 0,x
        ; falls through to stmtend
; stmtend: a statement's routine returned: its end must follow.
stmtend
        if FASTPATHS
        ldx TXTPTR
.space  ldaa 0,x
        inx
        cmpa #SPACE
        beq .space
        cmpa #':
        beq .check
        tsta
        beq eol
        cmpa #T_ELSE        ; after THEN's statements: the rest is skipped
        beq eol1
        cmpa #''
        beq eol1
        else
        jsr endst           ; 0, colon, ELSE (after THEN's statements: the
        bne .syntax         ; rest is skipped) or apostrophe, read again
        bra .next           ; as a statement's start
        endif
stmtsyn                     ; (stmtx's too)
.syntax jmp synerr
        if FASTPATHS
.key    jsr chkesc          ; another key stays for INKEY$
        bcc .stmt
        stx TXTPTR          ; the statement waits; CONT runs it
        endif
.stop   jmp break

; eol: the line is done: on to the next one. eol1: skip what is left of it.
eol1
eol     subroutine
        ldx CURLIN
        inx
        beq .direct         ; $FFFF: a direct line
        ldx CURLPTR
        ldx 0,x
        ; falls through
; golinex: run the line at X from its start (the end mark: the end).
golinex ldd 0,x
        beq endprog
        stx CURLPTR
        ldd 2,x
        std CURLIN
        ldab #4
        abx
        stx TXTPTR
        bra newstt
.direct jmp enddirect

; endprog: the program ran past its last line.
endprog clra
        clrb
        std OLDTXT
        bra toready

; The statements' routines, in token order.
stmttab dc.w st_end, st_for, st_next, st_data, st_input, st_dim, st_read
        dc.w st_let, st_goto, st_run, st_if, st_restore, st_gosub
        dc.w st_return, st_rem, st_stop, st_on, print, st_list, st_clear
        dc.w st_new, st_cont, st_cls, st_poke, st_call, st_def, st_lprint
        dc.w st_llist, st_savem, st_save, st_loadm, st_load, st_dir, st_mon
        dc.w st_rem         ; ELSE, met after THEN's statements

; REM, ELSE, and the apostrophe: the rest of the line is skipped.
st_rem  subroutine
        pulx
        bra eol1

; END: the program stops quietly; CONT goes on after it.
st_end  subroutine
        bsr keepcont
toready jmp ready           ; (NEW's and the program's end too)

; keepcont: CONT will resume at TXTPTR (not in a direct line).
keepcont subroutine
        ldx CURLIN
        inx
        beq .direct
        ldx #OLDTXT
        jmp keepplace
.direct rts

; CONT: on from where the program stopped.
st_cont subroutine
        ldx OLDTXT
        bne .go
cnerr   ldaa #E_CN          ; (RESUME's too)
        bra error
.go     ldx #OLDTXT
        jmp resume

; NEW: no program, no variables.
st_new  subroutine
        jsr scratch
        bra toready

; CLEAR [n]: no variables. The number some programs of the time give (the
; string space to reserve) is read and ignored: strings share all the
; memory here.
st_clear subroutine
        bsr endst
        beq .clear
        jsr evalnum
.clear  jmp clearvars

; RUN [line]: variables cleared, from the first line or the one given.
st_run  subroutine
        jsr clearvars
        pulx                ; this call's return: RUN goes on elsewhere
        bsr endst
        bne .line
        ldx #PROGRAM
        jmp golinex
.line   jmp goto

; endst: A = the next character, Z set at the end of the statement (0,
; colon, ELSE, apostrophe); TXTPTR on it. Keeps B.
endst   subroutine
        bsr gotc
        beq .done
        cmpa #T_ELSE
        beq .done
        cmpa #''
.done   rts

; gotc: A = the next character that is not a space, TXTPTR and X on it;
; Z set at the end of a line or a statement (0 or colon). Keeps B.
gotc    subroutine
        ldx TXTPTR
        if FASTPATHS
.next   ldaa 0,x            ; (skipsp's loop, without its call)
        cmpa #SPACE
        bne .done
        inx
        bra .next
.done
        else
        jsr skipsp
        endif
        stx TXTPTR
; endtest: Z set when A is 0 or a colon.
endtest tsta
        beq .end
        cmpa #':
.end    rts

; comma: Z set when a comma comes next, which is then passed. Keeps B.
comma   subroutine
        bsr gotc
        cmpa #',
        bne .no
        inx
        stx TXTPTR
        clra
.no     rts

; getc: as gotc, then past the character.
getc    subroutine
        bsr gotc
        inx
        stx TXTPTR
        bra endtest         ; Z for 0 again (INX changed it)

; expect: the next character must be A (then it is passed); else a
; syntax error. openp: the same for "(". Keep B.
openp   ldaa #'(
expect  subroutine
        psha
        bsr gotc
        pula
        cmpa 0,x
        bne synerr
        inx
        stx TXTPTR
        rts

; STOP: the program stops with "BREAK IN nnn"; CONT goes on after it.
st_stop subroutine
        ; falls through

; break: stop with "BREAK IN nnn" (Escape while a program runs, STOP),
; TXTPTR where CONT resumes; a program's FOR and GOSUB stay for it.
break   bsr keepcont
        ldaa #E_BREAK
        bsr stopmsg
        ldx CURLIN
        inx
        bne .ready
        bra .direct

; synerr: the syntax error.
synerr  ldaa #E_SN
        ; falls through

; error: stop with the message of error A ("... IN nnn" in a program);
; the program and variables are kept. In the 14K BASIC the program's ON
; ERROR GOTO takes it instead when it is set (trap).
error
        if BASIC14K
        jsr trap            ; back only when the error stops the program
        endif
        bsr stopmsg
        ldx CURLIN
        inx
        beq .direct
        clra                ; a program that failed cannot continue
        clrb
        std OLDTXT
        ldx ARYEND
        bra .stack
.direct
; enddirect: the direct line is over: its FOR and GOSUB go with it.
enddirect
        ldx DIRCSP
.stack  stx CSP
.ready  jmp ready

; stopmsg: the stack reset, output to the screen, error A's message on a
; row of its own.
stopmsg subroutine
        pulx                ; this call's return, kept over the reset
        lds #STACKTOP
        pshx
        psha
        jsr sysreset
        jsr freshline
        pula
        ; falls through

; prerror: print error A's message, " IN nnn" when a program runs, CR.
prerror subroutine
        ldx #errmsgs
        if !BASIC14K
        tab                 ; (kept for " ERROR" below)
        endif
        bsr prnth
        if !BASIC14K
        cmpb #E_TAPE        ; two letters, then " ERROR"
        bcc .where
        ldx #errword
        bsr prbit7
.where
        endif
        ldx CURLIN
        inx
        beq .cr
        ldx #.in
        jsr prstr
        ldd CURLIN
        jsr pr_dec16
.cr     jmp crlf
.in     dc.b " IN ", 0

; prnth: print text A (from 0) of the texts at X, each ending with bit 7
; set on its last character, as prbit7 does. Keeps B.
prnth   subroutine
        tsta
.find   beq prbit7
.skip   tst 0,x
        inx
        bpl .skip
        deca
        bra .find
; prbit7: print the text at X up to the character with bit 7 set (shown
; without it); in the 14K BASIC a code below 32 is a word (errors.asm).
; X is left past it. Keeps B.
prbit7  subroutine
.next   ldaa 0,x
        anda #$7F
        if BASIC14K
        cmpa #SPACE
        bcc .char
        pshx
        ldx #errwords
        deca
        cmpa #W_KW-1
        bcs .word
        ldx #kwtab          ; a keyword's
        suba #W_KW-1
.word   bsr prnth           ; (a word may hold a keyword: this again)
        pulx
        bra .last
.char
        endif
        jsr outch
.last   tst 0,x
        inx                 ; (INX keeps N)
        bpl .next
        rts
