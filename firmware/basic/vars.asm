; Variables and arrays: finding them by name, creating them, DIM and LET.
;
; A simple variable is [name 2][value 5]: a number packed, or a string's
; descriptor [length][address 2] and two spare bytes. An array is
; [name 2][size 2][dimensions 1][count 2 for each dimension][elements],
; numbers of 5 bytes or descriptors of 3, the last subscript varying
; fastest; size is the whole entry's. Reading a variable that was never
; assigned does not create it (it reads as 0 or ""), so the address that
; LET, INPUT or READ holds stays good while the value is worked out: only
; assignments make simple variables, which move the arrays.

; getname: the name at TXTPTR (a letter) into VARNAME, TXTPTR past it.
; Out: A = the character after it, X on it; VALTYPE.
getname subroutine
        ldx TXTPTR
        ldaa 0,x
        staa VARNAME
        clrb
        stab VARNAME+1
        stab VALTYPE
        inx
        bsr .namech
        bcs .end
        staa VARNAME+1
.more   inx                 ; characters after the second do not count
        bsr .namech
        bcc .more
.end    cmpa #'$
        bne .int
        com VARNAME+1       ; bit 7 set: a string
        com VALTYPE         ; $FF: a string
        if BASIC14K
        bra .past
.int    cmpa #'%
        bne .done
        com VARNAME         ; bit 7 set: an integer (no FN's name)
        else
.int    equ .done
        endif
.past   inx
        bsr .namech         ; past spaces ("A$ (1)" the array A$)
.done   stx TXTPTR
        rts
; C clear when A = the character at X is a letter or a digit; spaces
; before it are passed ("A B" is AB, "X (1)" the array X).
.namech ldaa 0,x
        cmpa #SPACE
        bne .nsp
        inx
        bra .namech
.nsp    cmpa #'0
        bcs .no
        cmpa #'9+1
        bcs .yes
; isletter: C clear when A is a capital letter. Keeps A.
isletter
        cmpa #'A
        bcs .no
        cmpa #'Z+1
        bcc .no
.yes    clc
        rts
.no     sec
        rts

; getvar: the variable or array element named at TXTPTR (a letter).
; In: SUBFLAG 0: reading, 1: to be assigned (created when missing).
; Out: X = its value, also in VARPTR; VALTYPE $FF for a string; TXTPTR
; past the name and subscripts. Uses T0-T5.
getvar  subroutine
        bsr getname
        cmpa #'(
        bne findsimple
        bra array
; findsimple: the simple variable VARNAME, as getvar finds it.
findsimple
        ldx VARTAB
.scan   cpx ARYTAB          ; 29 cycles a variable
        beq .none
        ldd 0,x
        subd VARNAME
        beq varat
        ldab #7
        abx
        bra .scan
; varat: X = VARPTR = the value of the simple variable at X.
varat   inx
        inx
        stx VARPTR
        rts
.none   ldaa SUBFLAG
        bne newvar
        ldx #ZEROVAL        ; reads as 0 or ""
        rts

; What a variable never assigned reads as: 0, or "".
ZEROVAL dc.b 0, 0, 0, 0, 0

; newvar: a new simple variable VARNAME, 0 or "", made at ARYTAB (the
; arrays and the control stack move up). Out: X = its value, VARPTR.
newvar  subroutine
        ldd #7
        ldx #ARYTAB
        bsr makeroom        ; (cleared; ARYTAB on past it)
        ldx MPLACE
        ldd VARNAME
        std 0,x
        bra varat

; makeroom: D bytes, cleared, at MPLACE = where the pointer at X (ARYTAB
; or ARYEND) points: what lies from there to CSP moves up, and so do that
; pointer and those after it up to DIRCSP. Garbage is collected when the
; free memory is short; out of memory is an error. Uses T0-T3.
makeroom subroutine
        std MSIZE
        pshx                ; the first pointer that moves
        ldx 0,x
        stx MPLACE
        jsr needroom
        ldd MPLACE
        std T0
        addd MSIZE
        std T1
        ldd CSP
        subd MPLACE
        std T2
        jsr movmem
        ldx T0              ; (movmem keeps T0-T2)
.clear  clr 0,x             ; 0 or "", whatever the room will hold
        inx
        cpx T1
        bne .clear
        pulx
.move   ldd 0,x             ; (bram.asm keeps them in a row)
        addd MSIZE
        std 0,x
        inx
        inx
        cpx #DIRCSP+2
        bne .move
        rts

; array: the element of array VARNAME with the subscripts at TXTPTR (its
; parenthesis, X on it); in DIM (SUBFLAG 2) the subscripts are bounds:
; the array is made. The subscripts are kept on the stack, above the
; name, type and SUBFLAG, the last on top:
;   S+1: last subscript ... first subscript, SUBFLAG, VALTYPE, name
; SUBBASE points at them, NDIMS counts them.
; Out: X = the element, VARPTR. Uses T0-T5.
array   subroutine
        inx                 ; past "("
        stx TXTPTR
        ldx VARNAME
        pshx
        ldx SUBFLAG         ; and VALTYPE
        pshx
        clr SUBFLAG         ; subscripts are read
        clra                ; the count of subscripts, on top
        psha
.sub    jsr evalnum
        jsr fftoi           ; a subscript: 0-32767
        bcs .badsub
        tsta
        bmi .badsub
        std T5
        pula
        ldx T5
        pshx
        inca
        psha
        jsr comma
        beq .sub
.close  jsr closep
        pula
        staa NDIMS             ; the count
        tsx
        stx SUBBASE              ; the last subscript
        tab
        abx
        abx
        ldd 0,x
        std SUBFLAG         ; and VALTYPE
        ldd 2,x
        std VARNAME
        ldx ARYTAB
.find   cpx ARYEND
        beq .missing
        ldd 0,x
        subd VARNAME
        beq .have
        stx T1
        ldd 2,x
        addd T1
        DTOX
        bra .find
.have   ldaa SUBFLAG
        cmpa #2
        beq vdderr
        ldaa 4,x
        cmpa NDIMS
        beq .element
.badsub bra vbserr
.missing
        bsr makearray
        ldaa SUBFLAG
        cmpa #2
        beq .drop           ; DIM: made, nothing to return
; X = the array; SUBBASE -> the last subscript, NDIMS their number.
.element
        stx CNTP
        ldab NDIMS
        stab ACNT
        ldx SUBBASE
        abx
        abx
        stx SUBP            ; past the first subscript
        ldx CNTP
        ldab #5
        abx
        stx CNTP            ; the first count
        ldd #0
.dims
        if FASTPATHS
        beq .first          ; 0 * count: no multiply (one dimension)
        endif
        ldx CNTP
        bsr umulw           ; offset * count + subscript
.first  std VARPTR
        ldx SUBP
        dex
        dex
        stx SUBP
        ldd 0,x             ; the subscript
        ldx CNTP
        subd 0,x            ; must be below the count
        bcc .badsub
        addd 0,x
        addd VARPTR
        inx
        inx
        stx CNTP
        dec ACNT
        bne .dims
        std VARPTR          ; the element: the offset times 3 or 5
        asld
        tst VALTYPE
        bmi .str
        asld
.str    addd VARPTR
        addd CNTP           ; after the counts: the first element
        std VARPTR
.drop   ldab NDIMS             ; the subscripts and the saved bytes go
        tsx
        abx
        abx
        ldab #4
        abx
        txs                 ; S = X - 1
        ldx VARPTR
        rts

; The errors met here (v for variables).
vdderr  ldaa #E_DD
        dc.b $8C            ; (CPX #: the next load skipped)
vomerr  ldaa #E_OM
        dc.b $8C
vbserr  ldaa #E_BS
        jmp error

; umulw: D = D * the 16-bit number at X, out of memory when the product
; passes 16 bits. Keeps X. Uses T3.
umulw   subroutine
        jsr umul
        ldd MPROD
        bne vomerr
        ldd MPROD+2
        rts

; makearray: the array VARNAME (VALTYPE), of NDIMS dimensions, at ARYEND.
; The counts: the subscripts plus 1 in DIM (SUBFLAG 2), else 11 each;
; the subscripts are at SUBBASE, the last first. Elements are 0 or "",
; as makeroom leaves them.
; Out: X = the array. Uses T1, T3-T5.
makearray subroutine
        ldd #1
        std T1              ; the number of elements
        ldx SUBBASE
        ldab NDIMS
        stab ACNT
.count  stx T4
        bsr .bound
        ldx #T1
        bsr umulw
        std T1
        ldx T4
        inx
        inx
        dec ACNT
        bne .count          ; (D = T1)
        ldx #.five          ; bytes: elements * size + 5 + 2 * dimensions
        tst VALTYPE
        bpl .size
        ldx #.three
.size   bsr umulw
        ldab NDIMS
        clra
        asld
        addd #5
        addd MPROD+2
        bcs vomerr
        std T5              ; the entry's size
        ldx #ARYEND
        jsr makeroom
        ldx MPLACE          ; the old ARYEND: the new array
        ldd VARNAME
        std 0,x
        ldd T5
        std 2,x
        ldab NDIMS
        stab 4,x
        stab ACNT
        ldd MPLACE
        addd #5
        std T4              ; the counts, first to last
        ldx SUBBASE
        ldab NDIMS
        abx
        abx
.counts dex
        dex
        stx T3
        bsr .bound
        ldx T4
        std 0,x
        inx
        inx
        stx T4
        ldx T3
        dec ACNT
        bne .counts
        ldx MPLACE          ; (the elements are cleared)
        rts
; D = the count for the subscript at X.
.bound  ldaa SUBFLAG
        cmpa #2
        bne .default
        ldd 0,x
        addd #1
        rts
.default
        ldd #11
        rts
.five   dc.w 5
.three  dc.w 3

; umul: MPROD (4 bytes) = D * the 16-bit number at X, by shifts and adds
; (shorter than by MUL, slower: arrays of one dimension multiply only in
; DIM, the others by their later subscripts). Keeps X. Uses T3.
umul    subroutine
        std T3
        pshx
        ldd 0,x
        std MPROD+2         ; shifted out as the product comes in
        clra                ; the product's high half (C clear)
        clrb
        ldx #17
.shift  rora                ; the product and the multiplier right, the
        rorb                ; carry of an add in, a bit of the multiplier
        ror MPROD+2         ; out
        ror MPROD+3
        dex
        beq .high
        bcc .shift
        addd T3
        bra .shift
.high   std MPROD
        pulx
        rts

; DIM name(bounds)[, ...]: arrays made with the bounds given. A name
; without bounds (DIM A,B(3), as some listings write) is a simple
; variable, which needs nothing made.
st_dim  subroutine
.next   ldaa #2
        bsr namenext
        jsr getname
        cmpa #'(
        bne .simple
        jsr array
.simple clr SUBFLAG
        jsr comma
        beq .next
        rts

; LET name = value (LET optional): the value is worked out, then stored.
st_let
let     subroutine
        bsr varto
        pshx
        ldaa VALTYPE
        psha
        ldaa #'=
        jsr expect
        jsr eval
        pula
        cmpa VALTYPE
        bne .mismatch
        pulx
        tsta
        bmi .string
        jmp numset
.string jmp strassign
.mismatch
        jmp tmerr

; varto: the variable or element named next, to be assigned (LET, INPUT,
; READ): made when missing. Out: X = its value, VARPTR; VALTYPE.
varto   subroutine
        ldaa #1
        bsr namenext
        jsr getvar
        clr SUBFLAG
        if BASIC14K
        ldaa VARNAME        ; bit 7 set: an integer, for numset
        staa INTDEST
        endif
        rts

; namenext: SUBFLAG = A; a name must come next (else the syntax error),
; TXTPTR on it.
namenext subroutine
        staa SUBFLAG
        jsr gotc
        jsr isletter
        bcs namesyn
        rts
namesyn jmp synerr
