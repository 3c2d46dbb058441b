; The monitor's tape commands: a block of memory saved as a record of
; type 1 and loaded back, where it came from or elsewhere. The records
; are written and read by the tape routines, through the jump tables.

BLOCK   equ 1               ; the record type of a memory block

; getname: the tape name at X (spaces before it skipped), up to a space or
; the line's end, to TAPENAME with CR after it; none there leaves CR alone.
; Out: C clear, B = its length, X past it; C set, X = the reply, when it
; has more than five characters.
getname subroutine
        jsr skipsp
        clrb
.char   ldaa 0,x
        beq .end
        cmpa #SPACE
        beq .end
        cmpb #5
        beq badname
        bsr .put
        inx
        incb
        bra .char
.end    ldaa #CR
        bsr .put
        clc
        rts
.put    pshx                ; A to TAPENAME + B
        ldx #TAPENAME
        abx
        staa 0,x
        pulx
        rts

badname subroutine
        ldx #.badname
        sec
        rts
.badname dc.b "BAD NAME", 0

; S name start end: save start..end, both included, as the block "name".
cmd_s   subroutine
        bsr getname
        bcs .done
        tstb
        beq badname         ; a block needs a name
        jsr needaddr
        bcs .done
        std TAPEADDR
        std TAPEPTR
        jsr lastaddr
        bcs .done
        pshx
        pula
        pulb
        subd TAPEADDR
        bcs .range          ; the end before the start
        addd #1
        beq .range          ; all 64 KB: more than a length can say
        std TAPELEN
        ldaa #BLOCK
        staa TAPETYPE
        jsr tape_save
        clc
.done   rts
.range  ldx #.badrange
        sec
        rts
.badrange dc.b "BAD RANGE", 0

; L [name [addr]]: load the block "name" (no name: the next record on the
; tape) to its own address, or to addr (0 too, which is refused like any
; address below PROGRAM); then show where it went: first-last, or first
; alone for a block of no bytes. The block must lie in the program's
; memory, PROGRAM to RAMTOP.
cmd_l   subroutine
        bsr getname
        bcs .done
        jsr skipsp
        tsta
        beq .own
        jsr lastaddr        ; X = where it goes
        bcs .done
        clrb                ; B = 0: at the address given
        bra .find
.own    ldab #1             ; where it was saved from
.find   pshx
        pshb
        jsr tape_find
        pulb
        pulx
        bcs .tape
        ldaa TAPETYPE
        cmpa #BLOCK
        bne .notblock
        tstb
        beq .at
        ldx TAPEADDR
.at     stx TAPEPTR
        cpx #PROGRAM
        bcs .noroom
        ldd TAPEPTR
        addd TAPELEN
        bcs .noroom
        subd RAMTOP
        bhi .noroom
        jsr tape_read
        bcs .tape
        ldd TAPEPTR
        jsr pr_hex16
        ldd TAPELEN
        beq .shown
        ldaa #'-
        jsr putchar
        ldd TAPEPTR
        addd TAPELEN
        subd #1
        jsr pr_hex16
.shown  ldaa #CR
        jsr putchar
        clc
.done   rts
.notblock
        ldx #.notblk
        sec
        rts
.noroom ldx #.toobig
        sec
        rts
.tape   tab                 ; TAPE_NOTFOUND, TAPE_BADSUM or TAPE_BREAK
        aslb
        ldx #.replies-2
        abx
        ldx 0,x
        sec
        rts
.replies dc.w .notfound, .bad, .break
.notfound dc.b "NOT FOUND", 0
.bad    dc.b "TAPE ERROR", 0
.break  dc.b "BREAK", 0
.notblk dc.b "NOT A BLOCK", 0
.toobig dc.b "NO ROOM", 0
