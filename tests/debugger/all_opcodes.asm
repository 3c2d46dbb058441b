; Every defined MC6803 opcode in every addressing mode, one instruction a
; line, in opcode order. The disassembler tests assemble this with dasm and
; walk the binary, comparing each line with the source line it came from.
; Operands are written the way the disassembler prints them, so the test
; only has to add the "/" it puts before a direct address:
;   #$hh or #$hhhh   immediate, as many digits as the operand has bytes
;   $hh              direct (dasm picks direct for an 8-bit address)
;   $hhhh            extended, always an address >= $0100, or a branch
;                    target written as an absolute address
;   $hh,x            indexed

	processor 6803
	org $1000

; $00-$1F inherent
	nop
	lsrd
	asld
	tap
	tpa
	inx
	dex
	clv
	sev
	clc
	sec
	cli
	sei
	sba
	cba
	tab
	tba
	daa
	aba

; $20-$2F relative, targets written as absolute addresses
	bra	$1013
	brn	$0f97
	bhi	$1098
	bls	$101b
	bcc	$101e
	bcs	$101e
	bne	$1031
	beq	$1013
	bvc	$1057
	bvs	$108d
	bpl	$1056
	bmi	$0fd1
	bge	$0fde
	blt	$0ff8
	bgt	$10af
	ble	$0fe3

; $30-$5F inherent
	tsx
	ins
	pula
	pulb
	des
	txs
	psha
	pshb
	pulx
	rts
	abx
	rti
	pshx
	mul
	wai
	swi
	nega
	coma
	lsra
	rora
	asra
	asla
	rola
	deca
	inca
	tsta
	clra
	negb
	comb
	lsrb
	rorb
	asrb
	aslb
	rolb
	decb
	incb
	tstb
	clrb

; $60-$6F indexed
	neg	$00,x
	com	$ff,x
	lsr	$80,x
	ror	$7f,x
	asr	$41,x
	asl	$41,x
	rol	$37,x
	dec	$a3,x
	inc	$bd,x
	tst	$a3,x
	jmp	$c1,x
	clr	$29,x

; $70-$7F extended
	neg	$0100
	com	$ffff
	lsr	$8009
	ror	$c000
	asr	$7fff
	asl	$27b2
	rol	$c036
	dec	$0251
	inc	$1219
	tst	$b4d5
	jmp	$b315
	clr	$f86d

; $80-$8F immediate
	suba	#$b3
	cmpa	#$29
	sbca	#$87
	subd	#$0000
	anda	#$70
	bita	#$87
	ldaa	#$4b
	eora	#$a9
	adca	#$56
	oraa	#$c3
	adda	#$4b
	cpx	#$ffff
; bsr is the one relative instruction outside $2x
	bsr	$10ce
	lds	#$8000

; $90-$9F direct
	suba	$9a
	cmpa	$a7
	sbca	$2e
	subd	$77
	anda	$06
	bita	$7e
	ldaa	$4b
	staa	$7c
	eora	$b0
	adca	$7b
	oraa	$f6
	adda	$93
	cpx	$68
	jsr	$05
	lds	$3c
	sts	$19

; $A0-$AF indexed
	suba	$5e,x
	cmpa	$46,x
	sbca	$8e,x
	subd	$ba,x
	anda	$79,x
	bita	$d1,x
	ldaa	$8b,x
	staa	$39,x
	eora	$5b,x
	adca	$c8,x
	oraa	$d5,x
	adda	$a2,x
	cpx	$4e,x
	jsr	$0b,x
	lds	$3a,x
	sts	$f3,x

; $B0-$BF extended
	suba	$f7f9
	cmpa	$6204
	sbca	$e609
	subd	$0522
	anda	$4669
	bita	$70c9
	ldaa	$e756
	staa	$d88c
	eora	$3ae0
	adca	$6dd2
	oraa	$4702
	adda	$027a
	cpx	$e506
	jsr	$689d
	lds	$3e1d
	sts	$e89d

; $C0-$CF immediate
	subb	#$ee
	cmpb	#$24
	sbcb	#$c9
	addd	#$00ff
	andb	#$1e
	bitb	#$d8
	ldab	#$ef
	eorb	#$10
	adcb	#$a5
	orab	#$a4
	addb	#$71
	ldd	#$1234
	ldx	#$8912

; $D0-$DF direct
	subb	$c1
	cmpb	$b6
	sbcb	$d5
	addd	$25
	andb	$b2
	bitb	$0f
	ldab	$40
	stab	$25
	eorb	$29
	adcb	$28
	orab	$9d
	addb	$e8
	ldd	$54
	std	$64
	ldx	$d5
	stx	$c6

; $E0-$EF indexed
	subb	$4c,x
	cmpb	$78,x
	sbcb	$99,x
	addd	$a2,x
	andb	$93,x
	bitb	$66,x
	ldab	$e4,x
	stab	$41,x
	eorb	$c4,x
	adcb	$b9,x
	orab	$2c,x
	addb	$cb,x
	ldd	$19,x
	std	$98,x
	ldx	$86,x
	stx	$e6,x

; $F0-$FF extended
	subb	$abb8
	cmpb	$b3ab
	sbcb	$d04b
	addd	$46a8
	andb	$f856
	bitb	$20d2
	ldab	$b1c4
	stab	$46d0
	eorb	$88f9
	adcb	$583b
	orab	$aecd
	addb	$3248
	ldd	$5b5b
	std	$d940
	ldx	$427e
	stx	$895e
