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
        ldab #4
        abx
        stx TEMPPT
        rts
.full   jmp cxerr

; poptemp: the top temporary goes; X = it (still readable).
poptemp subroutine
        bsr toptemp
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
; C clear: the block is made, X = its first byte; C set: no room.
.try    ldd STRBOT
        subd #3             ; (STRBOT is far above 258: no borrow)
        subb SLEN
        sbca #0
        std SNEW            ; the new bottom
        subd CSP
        bcs .done           ; it would run into the control stack
        ldx SNEW
        stx STRBOT
        ldab SLEN           ; the trailer: length, no owner
        abx
        stab 0,x
        clr 1,x
        clr 2,x             ; (CLR clears C)
        ldx SNEW
.done   rts

; The collector's helpers, before it and after it (within branch range).
        subroutine
; The block that ends at T0 (its trailer just below T0), when T0 is above
; STRBOT (C set then): T0 = its first byte, X = its trailer, T2 = its size
; with the trailer. C clear: no block is left. Changes D.
.below  ldd STRBOT
        subd T0
        bcc .none
        ldx T0
        dex
        dex
        dex
        ldab 0,x
        clra
        addd #3
        std T2
        ldd T0
        subd T2
        std T0
        sec
.none   rts

; The descriptor at X owns its block, when in the heap. Keeps X.
.own    jsr inheap
        bcs .nown
        ldd G2
        std 1,x
        ldx G2
.nown   rts

; collect: the garbage collector (see above). Uses T0-T3, G0-G2.
collect
        ldx MEMTOP          ; 0: owners cleared
        stx T0
.clear  bsr .below
        bcc .vars
        clr 1,x
        clr 2,x
        bra .clear
.vars   ldx VARTAB          ; 1: variables
.var    cpx ARYTAB
        beq .arrays
        ldab 1,x            ; bit 7 of the name's second byte: a string
        inx                 ; (a DEF FN entry is numeric: clear there)
        inx                 ; (INX keeps N)
        bpl .nextv
        bsr .own
.nextv  ldab #5
        abx
        bra .var
.arrays ldx ARYTAB          ; and arrays
.array  cpx ARYEND
        beq .taking
        stx G1
        ldd 2,x
        addd G1
        std G1              ; the next array
        tst 1,x
        bpl .nexta          ; numbers
        ldab 4,x            ; past the counts
        aslb
        addb #5
        abx
.elem   cpx G1
        beq .nexta
        bsr .own
        inx
        inx
        inx
        bra .elem
.nexta  ldx G1
        bra .array
.taking clr G0              ; 2: the temporaries take their blocks
        bsr .temps
        ldx MEMTOP          ; 3: live blocks up
        stx T0              ; the block below T0 is next
        stx T1              ; what is kept starts at T1 (movmem keeps T0-T2)
.slide  bsr .below          ; X = its trailer
        bcc .moved
        ldd 1,x
        beq .slide          ; no owner: garbage
        ldx 1,x             ; the owner
        ldd T1
        subd T2
        std T1              ; where the block goes
        std 1,x             ; the owner's address follows
        jsr movmem          ; (also a block already in its place)
        bra .slide
.moved  ldx T1
        stx STRBOT
        inc G0              ; 4: the temporaries follow their blocks
        ; falls through
; The temporaries, then SACC, each through .take (G0 0) or .alias.
.temps  ldx #TEMPST
.temp   cpx TEMPPT
        beq .sacc
        bsr .one
        ldx G2
        ldab #4
        abx
        bra .temp
.sacc   ldx #SACC
.one    tst G0
        bne .alias
        ; falls through
; The temporary at X: an alias of its block's owner, or its owner. G2 = it.
.take   bsr inheap
        bcs .tout
        ldd 1,x             ; the owner
        bne .isalias
        ldd G2              ; nobody's: the temporary takes it
        std 1,x
        ldx G2
.tout   clr 3,x
        rts
.isalias
        ldx G2
        std 1,x             ; the address becomes the owner's
        ldaa #1
        staa 3,x
        rts

; The temporary at X after the slide: an alias reads its address; a block
; it holds is fresh again. G2 = it.
.alias  stx G2
        tst 3,x
        beq .held
        ldx 1,x
        ldd 1,x
        ldx G2
        std 1,x
        bra .tout
.held   bsr inheap
        bcs .hout
        clr 1,x
        clr 2,x
.hout   rts

; inheap: C clear when the descriptor at X points into the heap (length
; not 0): then X = its block's trailer. C set: X kept, B = the length.
; G2 = the descriptor either way.
inheap  subroutine
        stx G2
        ldab 0,x
        beq .out
        ldx 1,x
        cpx STRBOT
        bcs .out
        cpx MEMTOP
        bcc .out
        abx
        clc
        rts
.out    ldx G2
        sec
        rts

; strassign: the descriptor at X takes SACC's string (see above: taken
; when fresh, else copied unless it lives in the program). Uses T0-T3.
strassign subroutine
        stx SDEST
.again  ldx #SACC
        bsr inheap
        bcs .other
        ldd 1,x             ; in the heap: taken when fresh
        bne .copy
        ldd SDEST
        std 1,x
        bra .store
.other  tstb
        beq .store          ; ""
        ldx SACC+1
        cpx #PROGRAM
        bcs .copy
        cpx VARTAB
        bcs .store          ; in the program: kept where it is
.copy   jsr strcopy         ; (an owned block, a buffer, the line typed)
        bra .again          ; now fresh: taken
.store  ldx SDEST
        ldaa SACC
        staa 0,x
        ldd SACC+1
        std 1,x
        rts

; strcmp: A = -1, 0 or 1 as the top temporary is before, equal to or
; after SACC (byte by byte, a shorter string first); the temporary goes.
strcmp  subroutine
        jsr poptemp
        ldaa 0,x            ; the left's length
        ldab SACC           ; the right's
        std T2
        ldx 1,x
        stx T0
        ldx SACC+1
        stx T1
        cba
        bcc .count          ; B = the shorter length
        tab
.count  tstb
        beq .lengths
.next   ldx T0
        ldaa 0,x
        inx
        stx T0
        ldx T1
        cmpa 0,x
        bne .differ
        inx
        stx T1
        decb
        bne .next
.lengths
        ldaa T2             ; the same so far: the shorter first
        suba T2+1           ; (A = 0: equal)
        beq .done
.differ bcs .before
        ldaa #1
.done   rts
.before ldaa #$FF
        rts

; stroutsacc: SACC's string to the output; stroutb: its first B bytes;
; strout: B bytes from X. Change A, B, X.
stroutsacc
        ldab SACC
stroutb ldx SACC+1
strout  subroutine
        tstb
        beq .done
.next   ldaa 0,x
        jsr outch
        inx
        decb
        bne .next
.done   rts

; concat: SACC = the top temporary joined with SACC; the temporary goes.
; A string joined with "" is copied as any other (a fresh copy).
concat  subroutine
        jsr toptemp
        ldab 0,x
        addb SACC
        bcs .long
        beq droptemp        ; "" + "": SACC is the result
        stab SLEN2
        jsr stralloc
        stx SNEW2
        stx T1
        jsr toptemp         ; (the collector may have moved both)
        ldab 0,x
        ldx 1,x
        bsr copyto
        ldd T1              ; SACC's characters after the left's
        addd T2
        std T1
        bsr copysacc
        ldab SLEN2
        ldx SNEW2
        bra strres
.long   ldaa #E_LS
        bra serror

; strcopy: SACC (not "") becomes a fresh copy of its string, wherever that
; lives (the collector follows SACC while the block is made). Uses T0-T3.
strcopy subroutine
        ldab SACC
        jsr stralloc
        stx T1
        bsr copysacc
        ldx T1
        stx SACC+1
        rts

; copysacc: SACC's string to T1; copyto: B bytes from X to T1 (the two
; may overlap). Use T0, T2 (the count is left there), T3; keep T1.
copysacc
        ldab SACC
        ldx SACC+1
copyto  subroutine
        stx T0
        clra
        std T2
        jmp movmem

; newstr: SACC = a fresh string of B bytes copied from X (B may be 0),
; X not in the heap (so the collector passes SACC by). Uses T0-T3.
newstr  subroutine
        bsr setstr
        tstb
        bne strcopy
        rts

; strres: SACC = the fresh string of B bytes at X; the top temporary goes.
strres  subroutine
        bsr setstr
droptemp jmp poptemp        ; (concat's too)

; setstr: SACC = the string of B bytes at X, the value a string. Changes A.
; setlen: the same with the address already in SACC+1.
setstr  subroutine
        stx SACC+1
setlen  stab SACC
        clr SACC+3
        ldaa #$FF
        staa VALTYPE
        rts

; The string functions. Each is entered with TXTPTR after its token.

fn_len  subroutine
        jsr parstr
        ldab SACC
        ; falls through
; retbyte: the number B is the value.
retbyte clra
        staa VALTYPE
        jmp futof

fn_asc  subroutine
        jsr parstr
        ldab SACC
        beq fcerr
        ldx SACC+1
        ldab 0,x
        bra retbyte

fcerr   ldaa #E_FC
serror  jmp error           ; (concat's too)

fn_chr  subroutine
        jsr parnum
        jsr fbyte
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

; midmn: MID$'s m (in B, read) and [, n] ")": A = m - 1, B = n (255 when
; not given); m of 0 is an illegal function call.
midmn   subroutine
        tstb
        beq fcerr
        decb
        pshb
        ldab #255
        jsr comma
        bne .all
        bsr sgetbyte
.all    jsr closep
        pula
        rts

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
        bsr strpre
        bsr midmn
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
        ldab SLEN2
        jsr copyto
        ldx T1
.empty  ldab SLEN2
        jmp strres

; strarg: "(" string "," count ")" with the string pushed: B = the count.
strarg  subroutine
        bsr strpre
        jmp closep
; strpre: strarg without the ")".
strpre  jsr openp
        if FASTPATHS
        jsr evalstr
        else
        bsr evalstr         ; (in reach in the 8K form)
        endif
        jsr pushstr
        jsr ecomma
sgetbyte jmp getbyte        ; (midmn's too)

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
        ldx SNEW            ; the character back (C and B kept)
        ldaa SCHAR
        staa 0,x
        bcs .err
        rts
.err    jmp fperr
.zero   ldx #ZEROVAL
        jmp fld

        if BASIC14K
; HEX$(x): four hexadecimal digits made from the last, then the zeros
; before the first that is not one dropped (HEX$(0) is "0").
fn_hex  subroutine
        jsr parnum
        jsr ftoint16
        ldx #FBUF+4         ; (the number library's text buffer is free)
        clr 0,x
.digit  dex
        pshb
        andb #$0F
        addb #'0
        cmpb #'9+1
        bcs .put
        addb #'A-'9-1
.put    stab 0,x
        pulb
        lsrd
        lsrd
        lsrd
        lsrd
        cpx #FBUF
        bne .digit
.zero   ldaa 0,x            ; X = FBUF
        cmpa #'0
        bne .text
        tst 1,x
        beq .text           ; the last digit stays
        inx
        bra .zero
.text   jmp textstr
        endif
