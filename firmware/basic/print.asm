; Output: PRINT (and ?), LPRINT, and the character routine that keeps the
; printer's column (the screen's is the cursor's).
;
; Print zones are 16 columns wide: four on the 64-column screen. A number
; is printed as the number library writes it (a space or "-" before it)
; with a space after it.

ZONE     equ 16

; outch: A to the output (putchar), the printer's column kept. Keeps all.
outch   subroutine
        tst OUTDEV
        beq .out
        inc PRNCOL
        cmpa #CR
        bne .out
        clr PRNCOL
.out    jmp putchar

; getcol: B = the output's column. Keeps A and X.
getcol  subroutine
        ldab PRNCOL
        tst OUTDEV
        bne .done
        ldab CURSOR+1
        andb #COLS-1
.done   rts

; crlf: end the output's line.
crlf    ldaa #CR
        bra outch

; toprinter: the rest of the routine that called it runs with the output
; to the printer, then the output is the screen's again (LPRINT, LLIST).
toprinter subroutine
        inc OUTDEV          ; 1 (it is 0 while a statement runs)
        pulx                ; the caller's rest, called
        jsr 0,x
        clr OUTDEV
        rts

; LPRINT: PRINT to the printer.
st_lprint bsr toprinter
        ; falls through

; PRINT [item {; or , item}]: a line ends unless ; or , ends the list.
print   subroutine
.items  jsr endst
        beq crlf
.item   cmpa #';
        beq .semi
        cmpa #',
        beq .comma
        cmpa #T_TAB
        beq .tab
        cmpa #T_SPC
        beq .spc
        if BASIC14K
        cmpa #T_USING       ; the rest in the fields of a format
        beq .using
        endif
        jsr eval
        ldaa VALTYPE
        bmi .string
        jsr fstr            ; X = FBUF, the number's text
.digits ldaa 0,x
        beq .numend
        bsr outch           ; (outch keeps the printer's column)
        inx
        bra .digits
.numend bsr outsp
        bra .items
.string jsr stroutsacc
        bra .items
.comma  bsr getcol          ; to the next zone
        andb #[256-ZONE]
        addb #ZONE
        ldaa OUTDEV
        bne .zone
        cmpb #COLS
        bcs .zone
        bsr crlf
        bra .sep
.zone   bsr .padto
.semi
.sep    jsr getc            ; past the separator: the end keeps the line
        jsr endst
        bne .item
        rts
.tab    bsr .arg            ; TAB(n): to column n, when not past it
        ldaa OUTDEV
        bne .to
        andb #COLS-1
.to     bsr .padto
        bra .items2
.spc    bsr .arg            ; SPC(n): n spaces
        bsr spaces
.items2 bra .items
; .padto: spaces up to column B.
.padto  stab T0
.pad    jsr getcol
        cmpb T0
        bcc .padded
        bsr outsp
        bra .pad
.padded rts
; outsp: a space out.
outsp   ldaa #SPACE
        jmp outch

        if BASIC14K
.using  jmp using
        endif

; spaces: B spaces out.
spaces  tstb
        beq .done
        bsr outsp
        decb
        bra spaces
.done   rts

; B = the argument of TAB( or SPC(, the token passed; ")" after it.
.arg    jsr getc
        jsr getbyte
        jmp closep
