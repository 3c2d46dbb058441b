; The cassette: bytes, and records of the form
;
;   40 x $00   leader
;   "TZ"       marker, which the emulator's tape catalogue looks for
;   name       1 to 5 characters, then CR
;   type       $00 a BASIC program, $01 a memory block
;   address    2 bytes, high first: a block's load address, 0 for a program
;   length     2 bytes, high first: the number of data bytes
;   data       length bytes
;   check      sum modulo 256 of type, address, length and data
;
; A record is read in two steps, so that the caller can decide where the
; data goes once it knows its type and length: tape_find, then tape_read.

; tape_out: record A. Keeps every register.
tape_out subroutine
        pshb
.ready  ldab TAPESTAT
        bitb #2
        beq .ready
        staa TAPEDATA
        pulb
        rts

; tape_save: write a record: TAPENAME (up to 5 characters, ending in CR),
; TAPETYPE, TAPEADDR, and TAPELEN bytes from TAPEPTR. Changes D and X.
tape_save subroutine
        clra
        ldab #40
.leader bsr tape_out
        decb
        bne .leader
        ldaa #'T
        bsr tape_out
        ldaa #'Z
        bsr tape_out
        ldx #TAPENAME
        ldab #5
.name   ldaa 0,x
        cmpa #CR
        beq .named
        bsr tape_out
        inx
        decb
        bne .name
.named  ldaa #CR
        bsr tape_out
        clr TAPESUM
        ldx #TAPETYPE+5     ; the header: type, address, length
        stx TAPECNT
        ldx #TAPETYPE
        bsr .block
        jsr dataend
        bsr .block
        ldaa TAPESUM
        bra tape_out
; .block: the bytes from X up to TAPECNT, summed.
.block  cpx TAPECNT
        beq .end
        ldaa 0,x
        bsr tape_out        ; (keeps A)
        adda TAPESUM
        staa TAPESUM
        inx
        bra .block
.end    rts

; tape_in: A = the next byte (0 past the tape's end). Keeps B and X.
tape_in subroutine
.ready  ldaa TAPESTAT
        bita #1
        beq .ready
        ldaa TAPEDATA
        rts

; tape_find: read on to the next record named TAPENAME (a name of no
; characters, CR alone, takes the next record), printing "SKIP name" for
; each record passed and "FOUND name" for the one taken.
; Out: C clear: TAPEFOUND, TAPETYPE, TAPEADDR, TAPELEN hold its header.
;      C set: A = TAPE_NOTFOUND at the tape's end (more than 1000 zero
;      bytes in a row) or TAPE_BREAK on Escape. Changes B and X.
tape_find subroutine
.restart
        clra                ; (not the marker's T)
.mark   ldx #0
        stx TAPEZERO
        cmpa #'T
        beq .t
.scan   ldaa KBDFLAG
        bpl .next
        ldaa KBDCODE
        cmpa #ESC
        beq .break
.next   bsr tape_in
.byte   tsta
        bne .mark
        ldx TAPEZERO
        inx
        stx TAPEZERO
        cpx #1001
        bne .scan
        ldaa #TAPE_NOTFOUND
        sec
        rts
.break  clr KBDFLAG
        ldaa #TAPE_BREAK
        sec
        rts
.t      bsr tape_in
        cmpa #'Z
        bne .byte           ; it may start a leader or a marker itself
        ldx #TAPEFOUND
        ldab #6
.name   bsr tape_in
        staa 0,x
        inx
        cmpa #CR
        beq .header
        decb
        bne .name
        bra .restart        ; no name: data that happened to hold "TZ"
.header clr TAPESUM
        ldx #TAPETYPE       ; type, address, length (tape_in keeps B, X)
        ldab #5
.field  bsr tape_insum
        decb
        bne .field
        bsr .match
        bne .skip
        ldx #.found
        bsr .report
        clc
        rts
.skip   ldx #.skipped
        bsr .report
        bsr tape_in         ; the check byte; then the data, by its length
        ldx TAPELEN
.pass   beq .restart
        bsr tape_in
        dex
        bra .pass

; Z set when TAPEFOUND is the name wanted.
.match  ldx #TAPENAME
        ldaa 0,x
        cmpa #CR
        beq .any
.same   ldaa 0,x
        cmpa TAPEFOUND-TAPENAME,x
        bne .differ
        inx
        cmpa #CR
        bne .same
.any    clra
.differ rts

.report jsr prstr
        ldx #TAPEFOUND
.char   ldaa 0,x
        jsr putchar
        inx
        cmpa #CR
        bne .char
        rts

.found  dc.b "FOUND ", 0
.skipped dc.b "SKIP ", 0

; tape_insum: the next byte to X and added to TAPESUM, X past it. Keeps B.
tape_insum
        jsr tape_in
        staa 0,x
        adda TAPESUM
        staa TAPESUM
        inx
        rts

; dataend: TAPECNT = the end of the data, TAPEPTR + TAPELEN; X = TAPEPTR.
dataend ldd TAPEPTR
        addd TAPELEN
        std TAPECNT
        ldx TAPEPTR
        rts

; tape_read: read the data of the record tape_find took, TAPELEN bytes to
; TAPEPTR, then its check byte. C set and A = TAPE_BADSUM when the sum
; differs. Changes D and X.
tape_read subroutine
        bsr dataend
.data   cpx TAPECNT
        beq .check
        bsr tape_insum
        bra .data
.check  jsr tape_in
        cmpa TAPESUM
        bne .bad
        clc
        rts
.bad    ldaa #TAPE_BADSUM
        sec
        rts
