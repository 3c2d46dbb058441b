; The monitor's arguments: hexadecimal numbers and the end of the line,
; read from X in the line the editor took. Each helper that can fail
; returns C set with X at the reply for the user, which the command then
; returns itself.

; skipsp: X at the first character at or after X that is not a space, A =
; that character (0 at the line's end). Keeps B.
skipsp  subroutine
.next   ldaa 0,x
        cmpa #SPACE
        bne .done
        inx
        bra .next
.done   rts

; nibble: C set when A is a hexadecimal digit ("0"-"9", "A"-"F"), A then
; its value; C clear when not.
nibble  subroutine
        suba #'0
        cmpa #10
        bcs .done           ; 0-9
        suba #'A-'0-10
        cmpa #10
        bcs .not            ; between "9" and "A"
        cmpa #16            ; C set for A-F
        rts
.not    clc
.done   rts

; hex: a number of one to four hexadecimal digits at X (spaces before it
; skipped), which ends at a space or at the line's end.
; Out: C clear, D = the number, X past it; C set when there is none.
hex     subroutine
        bsr skipsp
        clra
        psha
        psha                ; the number so far, on the stack
        ldaa 0,x
        bsr nibble
        bcc .fail           ; not even one digit
.digit  inx
        pshx
        tsx                 ; 2,x: the number
        ldab 2,x
        andb #$F0
        bne .over           ; a fifth digit that counts
        ldab #4
.shift  asl 3,x
        rol 2,x
        decb
        bne .shift
        oraa 3,x
        staa 3,x
        pulx
        ldaa 0,x
        bsr nibble
        bcs .digit
        ldaa 0,x
        beq .end
        cmpa #SPACE
        beq .end
        bra .fail           ; a digit run into other text
.over   pulx
.fail   pula
        pula
        sec
        rts
.end    pula
        pulb
        clc
        rts

; needaddr: the address a command requires: D = it, X past it; C set, X =
; the reply, when it is missing or not a number.
needaddr subroutine
        bsr hex
        bcc .done
        ldx #.bad
.done   rts
.bad    dc.b "BAD ADDRESS", 0

; endline: C set, X = the reply, when more than spaces follow at X.
endline subroutine
        bsr skipsp
        tsta                ; clears C
        beq .done
        ldx #.extra
        sec
.done   rts
.extra  dc.b "TOO MANY ARGUMENTS", 0

; lastaddr: a command's last argument, an address: X = it; C set, X = the
; reply, when it is bad or more follows.
lastaddr subroutine
        bsr needaddr
        bcs .done
        pshb
        psha
        bsr endline
        bcs .more
        pulx
        rts
.more   ins
        ins
.done   rts
