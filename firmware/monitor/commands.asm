; The monitor's command loop and its commands on memory and programs.
;
; A prompt (">"), a line read with the screen editor, one command letter
; and its hexadecimal arguments:
;
;   D addr             dump 8 lines of 8 bytes with their characters
;   M addr             show the bytes one by one, each changed or kept
;   G addr             run a routine; back at its RTS
;   R                  the registers saved by the last SWI
;   X                  resume after the SWI with those registers
;   S name start end   save start..end on tape (monitor/tapecmds.asm)
;   L [name [addr]]    load a block from tape (monitor/tapecmds.asm)
;   B                  back to the BASIC, its program kept
;
; A command is called with X at the rest of its line. It returns C clear
; when it is done, or C set with X at its reply ("BAD ADDRESS", ...),
; which the loop prints. Errors thus come back through the stack in order
; and the loop never has to reset S, which matters after a SWI: the
; monitor may be running below the frame of a program it will resume.

; mon_swi: a SWI enters the monitor and shows the registers it stopped
; with. When the program ran on the firmware's stack (called by G, or by
; the BASIC), the monitor goes on below the frame, so that the program's
; return addresses are still there when X resumes it. Any other stack is
; the program's own, and the monitor takes the firmware's.
mon_swi subroutine
        jsr swi_save
        ldaa REGSP          ; the firmware's stack: pages 2 and 3
        suba #2
        cmpa #1
        bls .below
        lds #STACKTOP
.below  clr OUTDEV
        cli
        jsr freshline
        jsr pr_regs
        bra mon_loop

; mon_enter: the monitor from the BASIC (its MON command).
mon_enter subroutine
        lds #STACKTOP
        clr OUTDEV
        cli

mon_loop subroutine
        jsr freshline       ; a routine run by G may have left a row open
        ldaa #1
        staa EDFLAGS        ; commands in lower case too
        ldaa #'>
        jsr putchar
        jsr getline
        bcs mon_loop        ; Escape drops the line
        ldx #LINEBUF
        jsr skipsp
        tsta
        beq mon_loop
        inx
        pshx                ; the rest of the line, for the command
        ldx #commands
.find   ldab 0,x
        beq .found          ; the table's end: an unknown letter
        cba
        beq .found
        inx
        inx
        inx
        bra .find
.found  ldd 1,x
        pulx
        bsr .call
        bcc mon_loop
        jsr prstr           ; the command's reply
        bra mon_loop
.call   pshb                ; a return address that leads into the command
        psha
        rts

commands
        dc.b 'D
        dc.w cmd_d
        dc.b 'M
        dc.w cmd_m
        dc.b 'G
        dc.w cmd_g
        dc.b 'R
        dc.w cmd_r
        dc.b 'X
        dc.w cmd_x
        dc.b 'S
        dc.w cmd_s
        dc.b 'L
        dc.w cmd_l
        dc.b 'B
        dc.w cmd_b
        dc.b 0
        dc.w cmd_what

cmd_what subroutine
        ldx #.what
        sec
        rts
.what   dc.b "?", 0

; R: the registers of the last SWI.
cmd_r   subroutine
        bsr swiregs
        bcs .done
        jsr pr_regs
        clc
.done   rts

; X: the frame the SWI pushed, built again where it was, and RTI.
cmd_x   subroutine
        bsr swiregs
        bcs .done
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
.done   rts

; swiregs: the checks of R and X: no argument, and a SWI saved registers
; (REGSP is 0 until the first one). C set, X = the reply, when not.
swiregs subroutine
        jsr endline
        bcs .done
        ldx REGSP
        bne .done           ; C clear from endline
        ldx #.noswi
        sec
.done   rts
.noswi  dc.b "NO SWI", 0

; B: back to the BASIC's prompt, below what the screen shows.
cmd_b   subroutine
        jsr endline
        bcs .done
        jmp restart
.done   rts

; G addr: call the routine. Its RTS comes back here; a SWI in it enters
; the monitor again, and X carries on with it.
cmd_g   subroutine
        jsr lastaddr
        bcs .done
        jsr 0,x
        clc
.done   rts

; D addr: 8 lines of the address, 8 bytes in hexadecimal and the same
; bytes as characters, "." for those that do not show as one.
cmd_d   subroutine
        jsr lastaddr
        bcs .done
        ldab #8
.line   pshb                ; lines left
        pshx                ; the line's first byte, for its characters
        pshx
        pula
        pulb
        jsr pr_hex16
        ldab #8
.hex    ldaa #SPACE
        jsr putchar
        jsr rdbyte
        jsr pr_hex8
        inx
        decb
        bne .hex
        pulx
        ldaa #SPACE
        jsr putchar
        jsr putchar
        ldab #8
.char   jsr rdbyte
        cmpa #SPACE
        bcs .dot
        cmpa #'_+1          ; 32-95 show as themselves
        bcs .show
.dot    ldaa #'.
.show   jsr putchar
        inx
        decb
        bne .char
        ldaa #CR
        jsr putchar
        pulb
        decb
        bne .line
        clc
.done   rts

; M addr: each byte shown after its address; a number typed replaces it,
; RETURN alone keeps it, and either goes on to the next byte. "." or
; Escape ends. A bad number, or a byte that does not keep what is
; written (ROM, nothing there), is answered and the same byte shown again.
cmd_m   subroutine
        jsr lastaddr
        bcs .done
.show   pshx
        pula
        pulb
        jsr pr_hex16
        ldaa #SPACE
        jsr putchar
        jsr rdbyte
        jsr pr_hex8
        ldaa #SPACE
        jsr putchar
        pshx                ; the address, while the line is read
        jsr getline
        bcs .end
        ldx #LINEBUF
        jsr skipsp
        tsta
        beq .keep
        cmpa #'.
        beq .end
        jsr hex
        bcs .bad
        tsta
        bne .bad            ; more than a byte
        jsr skipsp          ; keeps B
        tsta
        bne .bad            ; one number at a time
        pulx
        stab 0,x
        jsr rdbyte
        cba
        beq .next
        pshx
        ldx #.notram
        bra .say
.bad    ldx #.badbyte
.say    jsr prstr
        jsr freshline
        pulx
        bra .show
.keep   pulx
.next   inx
        bra .show
.end    pulx
        clc
.done   rts
.badbyte dc.b "BAD BYTE", 0
.notram  dc.b "NOT RAM", 0

; rdbyte: A = the byte at X. The tape port reads as 0: every read of it
; would take a byte off the tape. Keeps B and X.
rdbyte  subroutine
        clra
        cpx #TAPEDATA
        beq .done
        ldaa 0,x
.done   rts
