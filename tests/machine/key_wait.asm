; A stand-in for the BASIC ROM's key wait, for the text injection tests.
; It sits in the 14K ROM image ($C800-$FFFF) with the key wait at the
; ROM's fixed addresses, and stores every key it takes in a RAM buffer:
; the keys received are the bytes from `buffer` up to (bufPtr).
;
; Entry points (the tests set PC to one of them):
;   $C800 type     empty the buffer, then wait for keys
;   $C820 delay    as type, after (delayPasses) x 65536 DEX/BNE pairs
;   $C840 busy     a loop that never asks for a key
;   $C860 invalid  an undefined opcode on the way to type
; After each key it takes, the program spends (keyPasses) x 65536 DEX/BNE
; pairs before it waits for the next one.

	processor 6803

bufPtr		equ $0080	; next free byte of the buffer
delayPasses	equ $0082
keyPasses	equ $0083
buffer		equ $0100

	org $C800
type:	ldx #buffer
	stx bufPtr
	jmp keyWait

	org $C820
delay:	ldx #buffer
	stx bufPtr
	ldab delayPasses
; B x 65536 DEX/BNE pairs, then the key wait.
pause:	tstb
.outer:	beq .done
	ldx #0
.inner:	dex
	bne .inner
	decb
	bra .outer
.done:	jmp keyWait

	org $C840
busy:	bra busy

	org $C860
invalid:
	dc.b $00
	jmp type

	org $C9C8
keyRead:
	ldaa $8006
	bra gotKey
keyWait:
	tst $8007
	bpl keyWait
	bra keyRead
gotKey:	clr $8007
	ldx bufPtr
	staa 0,x
	inx
	stx bufPtr
	ldab keyPasses
	jmp pause

	if keyRead != $C9C8 || keyWait != $C9CD || gotKey != $C9D4
	err
	endif
