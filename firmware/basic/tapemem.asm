; The cassette's memory blocks and catalogue, in the 14K BASIC only:
; SAVEM and LOADM a memory block, DIR. Apart from tapecmd.asm (SAVE and
; LOAD, whose tapename and tapeerr they use) so that an image can place
; them in another region.

        if BASIC14K
; SAVEM "name", first, last: the memory from first to last.
st_savem subroutine
        jsr tapename
        jsr ecomma
        jsr getint
        std TAPEADDR
        std TAPEPTR
        jsr ecomma
        jsr getint
        subd TAPEADDR
        bcs .fc
        addd #1
        std TAPELEN
        ldaa #1
        staa TAPETYPE
        jmp tape_save
.fc     jmp fcerr

; LOADM ["name"[, address]]: a memory block, to the address it was saved
; from or the one given, inside the BASIC's memory: from PROGRAM up to
; MEMTOP, below the direct line in KBUF and the top of the RAM there is.
; (SAVEM's scope: its error exits serve.)
st_loadm
        jsr tapename
        clr T4              ; no address given
        jsr comma
        bne .find
        jsr getint
        std T5
        inc T4
.find   jsr tape_find
        bcs .err
        ldaa TAPETYPE
        cmpa #1
        bne .type
        ldx TAPEADDR
        ldaa T4
        beq .at
        ldx T5
.at     stx TAPEPTR         ; only into the BASIC's memory: a block over
        cpx #PROGRAM        ; the system's RAM or the line being run would
        bcs .fc             ; wreck the very routines reading it, and one
        ldd TAPEPTR         ; past the RAM would go nowhere
        addd TAPELEN
        bcs .fc
        subd MEMTOP
        bhi .fc
        jsr tape_read
        bcs .err
        rts
.err    jmp tapeerr
.type   jmp tmerr

; DIR: the records from the tape's position to its end: each search's
; "FOUND name", then the record's kind and length. (SAVEM's scope too.)
st_dir
.next   ldaa #CR            ; any record
        staa TAPENAME
        jsr tape_find
        bcs .end
        ldx #.prog
        ldaa TAPETYPE
        beq .kind
        ldx #.blk
.kind   jsr prstr
        ldaa TAPETYPE
        beq .len
        ldd TAPEADDR        ; a block: its address
        jsr pr_hex16
        jsr outsp
.len    ldd TAPELEN
        jsr pr_dec16
        jsr crlf
        ldx TAPELEN         ; past the data and the check byte
        inx
.skip   jsr tape_in
        dex
        bne .skip
        bra .next
.end    cmpa #TAPE_NOTFOUND
        bne .err
        rts
.prog   dc.b " PROGRAM ", 0
.blk    dc.b " BLOCK ", 0

        else
st_savem equ synerr
st_loadm equ synerr
st_dir  equ synerr
        endif
