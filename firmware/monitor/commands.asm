; The monitor's command loop: a prompt, a line read with the screen
; editor, one letter and its arguments. Commands so far: R shows the
; registers saved by the last SWI, X resumes with them, B goes back to the
; BASIC with its program kept.

; mon_swi: a SWI enters the monitor and shows the registers it stopped with.
mon_swi subroutine
        jsr swi_save
        lds #STACKTOP
        clr OUTDEV
        cli
        jsr freshline
        jsr pr_regs
        bra mon_loop

; mon_enter: the monitor from the BASIC (its MON command).
mon_enter subroutine
        lds #STACKTOP
        clr OUTDEV
        cli
        jsr freshline

mon_loop subroutine
        ldaa #1
        staa EDFLAGS        ; commands in lower case too
        ldaa #'>
        jsr putchar
        jsr getline
        bcs mon_loop
        ldx #LINEBUF
.blank  ldaa 0,x
        beq mon_loop
        inx
        cmpa #SPACE
        beq .blank
        cmpa #'R
        beq .regs
        cmpa #'X
        beq .resume
        cmpa #'B
        bne .what
        jmp restart
.regs   jsr pr_regs
        bra mon_loop
.what   ldx #.query
        jsr prstr
        bra mon_loop

; X: the frame the SWI pushed, built again where it was, and RTI.
.resume ldx REGSP
        beq .what           ; no SWI yet
        lds REGSP
        ldx REGPC
        pshx
        ldx REGX
        pshx
        ldaa REGA
        psha
        ldaa REGB
        psha
        ldaa REGCC
        psha
        rti
.query  dc.b "?", CR, 0
