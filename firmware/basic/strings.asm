; Strings: the heap and its garbage collector, assignment, joining,
; comparing, and the string functions.
;
; A string value is a descriptor [length][address 2]; in SACC and the
; temporaries a fourth byte serves the collector. The characters live in
; the program's text (literals, DATA), or in the heap, which grows down
; from MEMTOP to STRBOT. Each block in the heap is its characters, then
; a trailer [length][owner 2]: the owner is the descriptor of the variable
; or array element that took the block, 0 while the block is fresh (just
; made, held only by SACC or a temporary). A variable never shares a block
; with another: assigning a string that has an owner, or lives in a line
; being typed, copies it.
;
; The collector slides the live blocks up to MEMTOP in one pass from the
; top, with the trailers making the heap walkable:
;   0. every owner is cleared;
;   1. each variable's and array element's descriptor that points into
;      the heap writes itself into its block as the owner;
;   2. each temporary (and SACC) that points into the heap either takes a
;      block nobody owns or, when the block has an owner, notes that
;      owner instead of the address (it is an alias);
;   3. blocks with an owner move up, the owner's address follows;
;   4. aliases read their address back from their owner; blocks held by
;      temporaries are fresh again.
; Nothing is lost while every string being worked on is in SACC or among
; the temporaries: the routines here keep that rule.

; pushstr: SACC onto the temporaries. Changes D and X.
pushstr subroutine
        ldx TEMPPT
        cpx #TEMPEND
        beq .full
        ldd SACC
        std 0,x
        ldd SACC+2
        std 2,x
        inx
        inx
        inx
        inx
        stx TEMPPT
        rts
.full   ldaa #E_CX
        jmp error

; poptemp: the top temporary goes; X = it (still readable).
poptemp subroutine
        ldx TEMPPT
        dex
        dex
        dex
        dex
        stx TEMPPT
        rts

; toptemp: X = the top temporary.
toptemp subroutine
        ldx TEMPPT
        dex
        dex
        dex
        dex
        rts

; stralloc: a fresh block of B bytes (1-255) in the heap, collecting the
; garbage first when the free memory is short.
; Out: X = its first byte. Uses T0-T3; strings may have moved.
stralloc subroutine
        stab SLEN
        bsr .try
        bcc .done
        bsr collect
        bsr .try
        bcc .done
        ldaa #E_OS
        jmp error
.try    ldab SLEN
        clra
        addd #3
        std SNEW
        ldd STRBOT
        subd SNEW
        bcs .no
        std SNEW            ; the new bottom
        subd CSP
        bcs .no
        ldd SNEW
        std STRBOT
        ldx SNEW            ; the trailer: length, no owner
        ldab SLEN
        abx
        stab 0,x
        clr 1,x
        clr 2,x
        ldx SNEW
        clc
.done   rts
.no     sec
        rts

; collect: the garbage collector (see above). Uses T0-T3, G0-G2.
collect subroutine
        ldx MEMTOP          ; 0: owners cleared
.clear  cpx STRBOT
        bls .vars
        dex
        dex
        dex
        clr 1,x
        clr 2,x
        jsr .below
        bra .clear
.vars   ldx VARTAB          ; 1: variables
.var    cpx ARYTAB
        beq .arrays
        ldaa 0,x
        bmi .nextv          ; DEF FN
        ldaa 1,x
        bpl .nextv          ; a number
        inx
        inx
        jsr .own
        dex
        dex
.nextv  ldab #7
        abx
        bra .var
.arrays ldx ARYTAB          ; and arrays
.array  cpx ARYEND
        beq .temps
        stx G0
        ldd 2,x
        addd G0
        std G1              ; the next array
        ldaa 1,x
        bpl .nexta
        ldab 4,x            ; past the counts
        aslb
        addb #5
        abx
.elem   cpx G1
        beq .nexta
        jsr .own
        inx
        inx
        inx
        bra .elem
.nexta  ldx G1
        bra .array
.temps  ldx #SACC           ; 2: the temporaries
.temp   jsr .take
        cpx #SACC
        bne .tnext
        ldx #TEMPST
        bra .tdone
.tnext  inx
        inx
        inx
        inx
.tdone  cpx TEMPPT
        bne .temp
        ldx MEMTOP          ; 3: live blocks up
        stx G0              ; the block below G0 is next
        stx G1              ; what is kept starts at G1
.slide  ldx G0
        cpx STRBOT
        bls .moved
        dex
        dex
        dex
        bsr .below          ; X = the block's first byte, G2 its size
        stx G0
        ldx T3              ; the trailer
        ldd 1,x
        beq .slide          ; no owner: garbage
        ldd G1
        subd G2
        std G1
        std T1
        ldx T3
        ldx 1,x             ; the owner's address follows
        std 1,x
        ldd G0
        std T0
        subd T1
        beq .slide          ; already in its place
        ldd G2
        std T2
        jsr movmem
        bra .slide
.moved  ldx G1
        stx STRBOT
        ldx #SACC           ; 4: the temporaries again
.fix    bsr .alias
        cpx #SACC
        bne .fnext
        ldx #TEMPST
        bra .fdone
.fnext  inx
        inx
        inx
        inx
.fdone  cpx TEMPPT
        bne .fix
        rts

; X = the trailer of a block: X = the block's first byte, T3 = the
; trailer, G2 = the block's size with its trailer. Changes D.
.below  stx T3
        ldab 0,x
        clra
        std G2
        ldd T3
        subd G2
        DTOX
        ldd G2
        addd #3
        std G2
        rts

; The descriptor at X owns its block, when in the heap. Keeps X.
.own    bsr .inheap
        bcs .nown
        stx G2
        pshx
        ldx T3
        ldd G2
        std 1,x
        pulx
.nown   rts

; C clear when the descriptor at X points into the heap (length not 0);
; then T3 = its block's trailer. Keeps X. Changes D.
.inheap tst 0,x
        beq .out
        ldd 1,x
        subd STRBOT
        bcs .out
        ldd 1,x
        subd MEMTOP
        bcc .out
        pshx
        ldab 0,x
        ldx 1,x
        abx
        stx T3
        pulx
        clc
        rts
.out    sec
        rts

; The temporary at X: an alias of its block's owner, or its owner.
.take   bsr .inheap
        bcs .tout
        pshx
        ldx T3
        ldd 1,x             ; the owner
        bne .isalias
        pulx                ; nobody's: the temporary takes it
        pshx
        stx G2
        ldx T3
        ldd G2
        std 1,x
        pulx
        clr 3,x
        rts
.isalias
        pulx
        std 1,x             ; the address becomes the owner's
        ldaa #1
        staa 3,x
        rts
.tout   clr 3,x
        rts

; The temporary at X after the slide: an alias reads its address; a
; block it holds is fresh again.
.alias  tst 3,x
        beq .held
        pshx
        ldx 1,x
        ldd 1,x
        pulx
        std 1,x
        clr 3,x
        rts
.held   bsr .inheap
        bcs .hout
        pshx
        ldx T3
        clr 1,x
        clr 2,x
        pulx
.hout   rts

; strassign: the descriptor at X takes SACC's string (see above: taken
; when fresh, else copied unless it lives in the program).
strassign subroutine
        stx SDEST
        ldab SACC
        beq .store
        ldd SACC+1
        subd VARTAB
        bcc .above
        ldd SACC+1
        subd #PROGRAM
        bcc .store          ; in the program: kept where it is
        bra .copy
.above  ldd SACC+1
        subd STRBOT
        bcs .copy
        ldd SACC+1
        subd MEMTOP
        bcc .copy           ; the line being typed
        ldx SACC+1          ; in the heap: taken when fresh
        ldab SACC
        abx
        ldd 1,x
        bne .copy
        ldd SDEST
        std 1,x
        bra .store
.copy   ldab SACC
        jsr stralloc
        stx T1
        ldx SACC+1
        stx T0
        ldab SACC
        clra
        std T2
        jsr movmem
        ldx T1
        stx SACC+1
        ldab SACC
        abx
        ldd SDEST
        std 1,x
.store  ldx SDEST
        ldaa SACC
        staa 0,x
        ldd SACC+1
        std 1,x
        rts

; concat: SACC = the top temporary joined with SACC; the temporary goes.
concat  subroutine
        jsr toptemp
        ldab 0,x
        beq .right          ; "" + b
        addb SACC
        bcs .long
        tst SACC
        beq .left           ; a + ""
        stab SLEN2
        jsr stralloc
        stx SNEW2
        jsr toptemp         ; (the collector may have moved both)
        ldab 0,x
        clra
        std T2
        ldx 1,x
        stx T0
        ldd SNEW2
        std T1
        addd T2
        std SNEW3           ; where SACC's characters go
        jsr movmem
        ldx SACC+1
        stx T0
        ldx SNEW3
        stx T1
        ldab SACC
        clra
        std T2
        jsr movmem
        ldaa SLEN2
        staa SACC
        ldx SNEW2
        stx SACC+1
        clr SACC+3
.right  jmp poptemp
.left   jsr poptemp
        ldd 0,x
        std SACC
        ldd 2,x
        std SACC+2
        rts
.long   ldaa #E_LS
        jmp error

; strcmp: A = -1, 0 or 1 as the top temporary is before, equal to or
; after SACC (byte by byte, a shorter string first); the temporary goes.
strcmp  subroutine
        jsr poptemp
        ldab 0,x
        stab T2             ; the left's length
        ldx 1,x
        stx T0
        ldx SACC+1
        stx T1
        ldab SACC
        stab T2+1           ; the right's
.next   tst T2
        beq .lshort
        tst T2+1
        beq .after
        ldx T0
        ldaa 0,x
        inx
        stx T0
        ldx T1
        cmpa 0,x
        bne .differ
        inx
        stx T1
        dec T2
        dec T2+1
        bra .next
.differ bcs .before
.after  ldaa #1
        rts
.lshort tst T2+1
        beq .equal
.before ldaa #$FF
        rts
.equal  clra
        rts

; strout: B bytes from X to the output. Changes A, B, X.
strout  subroutine
        tstb
        beq .done
.next   ldaa 0,x
        jsr outch
        inx
        decb
        bne .next
.done   rts

; newstr: SACC = a fresh string of B bytes copied from X (B may be 0),
; X not in the heap. Uses T0-T3.
newstr  subroutine
        clr SACC            ; the collector must not follow SACC now
        clr SACC+3
        ldaa #$FF
        staa VALTYPE
        tstb
        beq .done
        pshb
        pshx
        jsr stralloc
        stx T1
        pulx
        stx T0
        pulb
        stab SACC
        clra
        std T2
        ldx T1
        stx SACC+1
        jmp movmem
.done   rts

; The string functions. Each is entered with TXTPTR after its token.

fn_len  subroutine
        jsr parstr
        ldab SACC
        ; falls through
; retbyte: the number B is the value.
retbyte clra
        clr VALTYPE
        jmp futof

fn_asc  subroutine
        jsr parstr
        ldab SACC
        beq fcerr
        ldx SACC+1
        ldab 0,x
        bra retbyte

fcerr   ldaa #E_FC
        jmp error

fn_chr  subroutine
        jsr parnum
        jsr ftoint16
        tsta
        bne fcerr
        ; falls through
; chrstr: SACC = the one-character string B.
chrstr  stab SCHAR
        ldx #SCHAR
        ldab #1
        bra newstr

        if BASIC14K
fn_inkey subroutine
        tst KBDFLAG
        bpl .none
        ldab KBDCODE
        clr KBDFLAG
        bra chrstr
.none   clrb
        bra newstr
        endif

fn_str  subroutine
        jsr parnum
        jsr fstr            ; the text in FBUF, 0 at its end
        ldx #FBUF
        ; falls through
; textstr: SACC = the string of the text at X, up to its 0.
textstr subroutine
        pshx
        clrb
.len    tst 0,x
        beq .end
        inx
        incb
        bra .len
.end    pulx
        bra newstr

fn_val  subroutine
        jsr parstr
        clr VALTYPE
        ldab SACC
        beq .zero
        ldx SACC+1          ; a 0 after the text while it is read
        abx
        ldaa 0,x
        staa SCHAR
        clr 0,x
        stx SNEW
        ldx SACC+1
        jsr fval
        pshb
        tpa
        ldx SNEW
        ldab SCHAR
        stab 0,x
        tap
        pulb
        bcs .err
        rts
.err    jmp fperr
.zero   ldx #ZEROVAL
        jmp fld

        if BASIC14K
fn_hex  subroutine
        jsr parnum
        jsr ftoint16
        ldx #FBUF           ; (the number library's text buffer is free)
        stx T0
        pshb
        tab
        bsr .byte           ; no leading zeros
        pulb
        bsr .byte
        ldx T0
        cpx #FBUF
        bne .text
        ldaa #'0            ; HEX$(0)
        bsr .digit
        ldx T0
.text   clr 0,x
        ldx #FBUF
        bra textstr
.byte   pshb
        lsrb
        lsrb
        lsrb
        lsrb
        bsr .nib
        pulb
        andb #$0F
.nib    tstb
        bne .show
        ldx T0
        cpx #FBUF
        beq .skip           ; a leading zero
.show   tba
        adda #'0
        cmpa #'9+1
        bcs .digit
        adda #'A-'9-1
.digit  ldx T0
        staa 0,x
        inx
        stx T0
.skip   rts
        endif

; LEFT$(s, n), RIGHT$(s, n), MID$(s, m[, n]).
fn_left subroutine
        bsr strarg
        clra                ; from the start
        bra substr
fn_right subroutine
        bsr strarg
        jsr toptemp         ; from the length less n (n at most the length)
        ldaa 0,x
        sba
        bcc substr
        clra
        bra substr
fn_mid  subroutine
        ldaa #'(
        jsr expect
        jsr evalstr
        jsr pushstr
        ldaa #',
        jsr expect
        jsr getbyte
        tstb
        bne .start
        jmp fcerr
.start  decb
        pshb
        ldab #255
        jsr comma
        bne .all
        jsr getbyte
.all    jsr closep
        pula
        ; falls through
; substr: SACC = B characters of the top temporary from A on (both cut
; to its length); the temporary goes.
substr  subroutine
        staa SCHAR          ; the start
        jsr toptemp
        ldaa 0,x
        suba SCHAR
        bcc .some
        clra                ; past the end: nothing
.some   cba
        bcc .cut
        tab                 ; no more than what is left
.cut    stab SLEN2
        beq .empty
        jsr stralloc        ; (the source, a temporary, may move)
        stx T1
        jsr toptemp
        ldab SCHAR
        ldx 1,x
        abx
        stx T0
        ldab SLEN2
        clra
        std T2
        jsr movmem
        ldx T1
        stx SACC+1
.empty  ldaa SLEN2
        staa SACC
        clr SACC+3
        ldaa #$FF
        staa VALTYPE
        jmp poptemp

; strarg: "(" string "," count ")" with the string pushed: B = the count.
strarg  subroutine
        ldaa #'(
        jsr expect
        jsr evalstr
        jsr pushstr
        ldaa #',
        jsr expect
        jsr getbyte
        jmp closep
