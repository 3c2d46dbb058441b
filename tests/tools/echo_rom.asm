; A whole 14K ROM image for the headless runner's tests: it prints a
; greeting, then echoes every key it takes through the key wait at the
; ROM's fixed addresses. Characters go to the display through $8004/$8005
; at the cursor cell kept in $00FC-$00FD; RETURN moves to the next row.

	processor 6803

cursor	equ $00FC

	org $C800
reset:	lds #$7FF0
	clr $8007		; the I/O page starts all $FF
	ldd #0
	std cursor
	ldaa #12		; clear the screen
	bsr output
	ldx #greeting
.next:	ldaa 0,x
	beq .done
	bsr putChar
	inx
	bra .next
.done:	bsr newLine
	jmp keyWait

; A character at the cursor, which then moves on.
putChar:
	bsr output
	ldd cursor
	addd #1
	std cursor
	rts

newLine:
	ldd cursor
	andb #$C0		; back to the row's start...
	addd #64		; ...of the next row
	std cursor
	ldaa #13		; redraw the cursor there
	bra output

output:	staa $8004
	ldaa #"<"
	staa $8005
	rts

greeting:
	dc.b "ECHO READY", 0

	org $C9C8
keyRead:
	ldaa $8006
	bra gotKey
keyWait:
	tst $8007
	bpl keyWait
	bra keyRead
gotKey:	clr $8007
	cmpa #13
	beq .return
	jsr putChar
	jmp keyWait
.return:
	jsr newLine
	jmp keyWait

	if keyRead != $C9C8 || keyWait != $C9CD || gotKey != $C9D4
	err
	endif

irq:	rti

	org $FFF8
	dc.w irq, irq, reset, reset
