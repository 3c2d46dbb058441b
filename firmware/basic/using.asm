; PRINT USING format; values (the 14K BASIC; LPRINT USING likewise):
; each value is printed in the next field of the format, the format's
; other characters as they stand, the format begun again when its fields
; run out; after the last value, its text up to the next field.
;
; String fields: ! the first character, & the whole string, \  \ as many
; characters as the field is wide (the backslashes and the spaces between
; them), spaces after a shorter string. Number fields: # a digit's place,
; with . the point among them (#, ##.##, .#), after a $$ that puts a $
; just before the number (the $ in one of its two places, a digit's in
; the other); a minus takes one of the places. The number is rounded to
; the field's decimals, a 0 before the point when it has no digit there
; and the field has a place for one; when it does not fit, a % comes
; first and the number takes the places it needs. A - just after the
; field prints the sign there instead: - for a negative number, else a
; space. (The other number fields some BASICs have, , + ** ^^^^, found
; no room.)
;
; The format is copied into LINEBUF, 0 at its end (a CHR$(0) in it ends
; it there), where no string lives while a statement runs and the
; collector moves nothing; UPOS is the place in it. A field's layout is
; kept in T0-T5 (each value is worked out before its field is read).

UW       equ T0         ; places before the point
UD       equ T0+1       ; digits after the point
UPT      equ T1         ; "." or 0: a point
UK       equ T1+1       ; 0 a number field; a string's: 1 &, n+1 n characters
UDOL     equ T2         ; "$" or 0: a $ before the digits
UTR      equ T2+1       ; a sign after the number: "-" (then its sign, bit 7, or 1) or 0
UX       equ T3         ; ufield: where it began
USG      equ T4+1       ; the number's sign (bit 7)
UE       equ T5         ; the exponent of the digit at PRD-1, or -100 for 0
UN       equ T5+1       ; the digits before the point shown; a string's shown

; ufield: a field at X? C set: its layout, X past it. C clear: none, X
; kept.
ufield  subroutine
        stx UX
        clra
        clrb
        std UW
        std UPT             ; and UK
        std UDOL            ; and UTR
        ldaa 0,x
        incb                ; B: 1 &, 2 !, the width + 1
        cmpa #'&
        beq .str
        incb
        cmpa #'!
        beq .str
        cmpa #'\
        bne .num
.wide   inx
        incb
        ldaa 0,x
        cmpa #SPACE
        beq .wide
        cmpa #'\
        bne .no
.str    stab UK
        inx
        sec
        rts
.num    clrb                ; B counts the places before the point, then after
        cmpa #'$            ; $$: a $ and a digit's place
        bne .count
        cmpa 1,x
        bne .count
        staa UDOL
        incb
        inx
        inx
.count  ldaa 0,x
        cmpa #'#
        bne .other
        incb
        inx
        bra .count
.other  tst UPT
        bne .frac
        stab UW
        cmpa #'.
        bne .end
        staa UPT
        clrb
        inx
        bra .count
.frac   stab UD
.end    ldab UW             ; a digit's place at least
        addb UD
        beq .no
        ldaa 0,x            ; a - after it: the sign goes there
        cmpa #'-
        bne .yes
        staa UTR
        inx
.yes    sec
        rts
.no     ldx UX
        clc
        rts

; ulits: the format's characters from UPOS printed up to a field (C set,
; UPOS past it) or to the end (C clear, UPOS there).
ulits   subroutine
        ldx UPOS
.next   tst 0,x
        beq .end
        bsr ufield
        bcs .end
        ldab #1             ; the character as it stands
        jsr strout
        bra .next
.end    stx UPOS
        rts

; using: the USING token at TXTPTR (PRINT passed).
using   subroutine
        jsr getc
        jsr evalstr
        ldx #LINEBUF
        stx T1
        stx UPOS
        ldab SACC
        abx
        clr 0,x
        jsr copysacc
        ldaa #';
        jsr expect
.value  jsr eval
        bsr ulits
        bcs .field
        ldx #LINEBUF        ; the format again (without a field: an error)
        stx UPOS
        bsr ulits
        bcs .field
        jmp fcerr
.field  ldab UK
        beq .num
        jsr isstr           ; a string field: B = its width + 1, 1 for &
        decb
        beq .all            ; &: the whole string
        cmpb SACC
        bls .cut
.all    ldab SACC
.cut    stab UN
        jsr stroutb         ; its first B characters
        ldab UK             ; the spaces after them
        decb
        subb UN
        bls .next
        jsr spaces
        bra .next
.num    jsr isnum
        bsr unum
.next   jsr endst
        beq .eol
        jsr semicomma       ; between the values
        jsr endst
        bne .value
        bra ulits           ; ; or , last: the line goes on
.eol    bsr ulits
        jmp crlf

; unum: FAC in the number field.
unum    subroutine
        clr USG             ; 0 has no sign
        ldaa #-100          ; nor any digit
        ldab FACE
        beq .exp
        ldab FACS
        tst UTR             ; a sign after the number: none before it
        beq .lead
        orab #1             ; (not 0 for a positive number either)
        stab UTR
        clrb
.lead   stab USG
        jsr fstr            ; PRD: its nine digits, PRK the first's exponent
        clr PRD-1           ; a 0 before them, for the carry of rounding
        ldaa PRK
        inca
.exp    staa UE             ; the digit at PRD-1+k has the exponent UE-k
        adda UD             ; rounded at the first digit not shown,
        cmpa #9             ; k = UE + UD + 1, when it is one of the nine
        bcc .first
        tab
        ldx #PRD
        abx
        ldaa 0,x
        cmpa #5
        blo .first
.carry  dex
        inc 0,x
        ldaa 0,x
        cmpa #10
        blo .first
        clr 0,x
        bra .carry          ; (the 0 before them stops it)
.first  ldaa UE             ; the digits before the point: to the first
        tst PRD-1           ; (the carry's, or the first of the nine)
        beq .n
        inca
.n      tsta
        bgt .un
        clra
        ldab UW             ; none: a 0 when the field has a place there
        beq .un
        inca
.un     staa UN
        tab                 ; B = the places they take, with a minus
        ldaa USG
        bpl .room
        incb
.room   ldaa UW
        sba
        bcc .pad
        ldaa #'%            ; too wide: as wide as it takes, after a %
        jsr outch
        clra
.pad    tab
        jsr spaces
        ldaa USG
        bpl .dollar
        ldaa #'-
        jsr outch
.dollar ldaa UDOL
        beq .digits
        jsr outch
.digits ldab UN             ; B: the digit's exponent
        decb
.digit  cmpb #-1
        bne .nopt
        ldaa UPT
        beq .nopt
        jsr outch
.nopt   tba
        adda UD
        bmi .last
        ldaa UE             ; its place among the digits (no overflow:
        sba                 ; |UE| <= 100, |B| <= 40)
        pshb
        tab
        cmpb #10
        ldaa #'0
        bcc .put            ; none: 0
        ldx #PRD-1
        abx
        adda 0,x
.put    pulb
        jsr outch
        decb
        bra .digit
.last   ldaa #SPACE         ; the sign after the number: - or a space
        ldab UTR
        beq .done
        bpl .after
        ldaa #'-
.after  jmp outch
.done   rts

