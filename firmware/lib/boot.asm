; The starts of a BASIC image: cold (RESET), warm (NMI, the PANIC key) and
; back to the prompt with the screen kept (after a SWI, or from the
; monitor). Each calls the BASIC through three routines that it provides:
; basic_init (a new, empty program), basic_stop (a program that ran is
; stopped, kept with its variables), basic_ready (the prompt and the
; command loop, never left) and basic_free (D = the free memory).

; cold: the machine has just been switched on; RAM is in any state.
cold    subroutine
        lds #STACKTOP
        bsr ramsize
        clra
        clrb
        std TICKS
        bsr anew
        jsr basic_init
        cli
        ldx #banner
        jsr prstr
        jsr basic_free      ; what FRE would say
        jsr pr_dec16
        jsr prstr           ; " BYTES FREE", right after the banner
        bra toprompt

; warm: the display has been cleared already, not the firmware's copy.
warm    subroutine
        lds #STACKTOP
        bsr anew
        bra stopped

; anew: no key waiting (the I/O page holds $FF at power-on), output to
; the screen, which is cleared. Changes A and X.
anew    subroutine
        clr KBDFLAG
        bsr sysreset
        jmp scr_cls

; restart: back to the prompt, below what the screen shows.
restart subroutine
        lds #STACKTOP
        bsr sysreset
        jsr freshline
stopped jsr basic_stop      ; the program kept, stopped
        cli
toprompt jmp basic_ready    ; (cold's too)

; sysreset: output to the screen, lines read as commands. Changes A and X.
sysreset subroutine
        clr OUTDEV
        ldaa #1
        staa EDFLAGS
        ldx #$FFFF
        stx EDSTART
        rts

; ramsize: RAMTOP = the first address, in steps of 1 KB from the one
; below PROGRAM up to the I/O page, where a byte does not keep what is
; written (RAM that is not there reads 0). Changes D and X.
ramsize subroutine
        ldd #PROGRAM & $FC00
.probe  std RAMTOP
        ldx RAMTOP
        cpx #IOPAGE
        beq .end
        ldaa 0,x
        ldab #$55           ; then $AA (COMB sets N)
.test   stab 0,x
        cmpb 0,x
        bne .end
        comb
        bmi .test
        staa 0,x            ; as it was
        ldd RAMTOP
        adda #4
        bra .probe
.end    rts

banner
        if BASIC14K
        dc.b "ZORBANEX BASIC 14K", CR, 0
        else
        dc.b "ZORBANEX BASIC 8K", CR, 0
        endif
        dc.b " BYTES FREE", CR, 0
