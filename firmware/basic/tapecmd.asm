; The cassette: SAVE and LOAD a program, SAVEM and LOADM a memory block,
; DIR, on the records of lib/tape.asm.
;
; A program is saved as its lines and end mark, from PROGRAM to VARTAB.
; LOAD checks that the program fits before reading it: when it does not,
; "OUT OF MEMORY" and the old program stays. The record is read above
; the old program when there is room for both, so that a bad record
; ("TAPE ERROR") leaves the old one too; otherwise in its place, and a
; bad record leaves no program. The lines' links are rebuilt from their
; tokens: a program loads at any address and memory size.

; tapename: TAPENAME = the string at TXTPTR (five characters at most),
; or no name at the statement's end; then CR.
tapename subroutine
        jsr endst
        beq .none
        cmpa #',
        beq .none
        jsr evalstr
        ldab SACC
        cmpb #5
        bls .len
        ldab #5
.len    ldx #TAPENAME       ; B characters, then the CR
        stx T1
        ldx SACC+1
        jsr copyto
        ldx #TAPENAME
        ldab T2+1           ; (copyto leaves the count there)
        abx
        ldaa #CR
        staa 0,x
        rts
.none   clrb
        bra .len

; tapeerr: the error of tape_find or tape_read, A = its result (fperr's
; table holds them after the number library's errors).
tapeerr subroutine
        tab
        addb #4
        jmp fperr

; SAVE "name".
st_save subroutine
        bsr tapename
        ldaa TAPENAME
        cmpa #CR
        beq .noname
        ldx #PROGRAM
        stx TAPEPTR
        ldd VARTAB
        subd #PROGRAM
        std TAPELEN
        clra
        staa TAPETYPE
        clrb
        std TAPEADDR
        jmp tape_save
.noname jmp synerr

; LOAD ["name"]: the next program of that name (any, without one).
st_load subroutine
        bsr tapename
        jsr tape_find
        bcs tapeerr
        ldaa TAPETYPE
        bne .block
        ldd TAPELEN         ; room for the program and a little more
        addd #PROGRAM+64
        bcs .om
        subd MEMTOP
        bhi .om
        jsr clearvars       ; the variables go in any case
        ldd TAPELEN         ; above the old program if both fit
        addd VARTAB
        addd #64
        subd MEMTOP
        bhi .inplace
        ldx VARTAB
        stx TAPEPTR
        jsr tape_read
        bcs tapeerr         ; the old program is still there
        ldx VARTAB          ; down into place
        stx T0
        ldx #PROGRAM
        stx T1
        ldx TAPELEN
        stx T2
        jsr movmem
        bra .links
.inplace
        ldx #PROGRAM
        stx TAPEPTR
        jsr tape_read
        bcs .lost
.links  ldd TAPELEN
        addd #PROGRAM
        std T3
        jsr relink
        bcs .bad
        jsr clearvars
        jmp ready           ; (a program that loads another stops)
.bad    ldaa #TAPE_BADSUM
.lost   psha                ; no program left
        jsr scratch
        pula
        jmp tapeerr
.om     jmp omerr
.block  jmp tmerr

        if BASIC14K
; SAVEM "name", first, last: the memory from first to last.
st_savem subroutine
        jsr tapename
        bsr .comma
        jsr getint
        std TAPEADDR
        std TAPEPTR
        bsr .comma
        jsr getint
        subd TAPEADDR
        bcs .fc
        addd #1
        std TAPELEN
        ldaa #1
        staa TAPETYPE
        jmp tape_save
.comma  ldaa #',
        jmp expect
.fc     jmp fcerr

; LOADM ["name"[, address]]: a memory block, to the address it was saved
; from or the one given, from $0800 up to the I/O page. (SAVEM's scope:
; its error exits serve.)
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
        tst T4
        beq .at
        ldx T5
.at     stx TAPEPTR         ; only into the BASIC's memory: a block over
        cpx #PROGRAM        ; the system's RAM or the I/O page would wreck
        bcs .fc             ; the very routines reading it
        ldd TAPEPTR
        addd TAPELEN
        bcs .fc
        subd #IOPAGE+1
        bcc .fc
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
        ldaa #SPACE
        jsr outch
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
