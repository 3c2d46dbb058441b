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
        ldx #TAPENAME
        jsr endst
        beq .end
        cmpa #',
        beq .end
        jsr evalstr
        ldab SACC
        cmpb #5
        bls .len
        ldab #5
.len    ldx SACC+1
        stx T0
        ldx #TAPENAME
.copy   tstb
        beq .end
        stx T1
        ldx T0
        ldaa 0,x
        inx
        stx T0
        ldx T1
        staa 0,x
        inx
        decb
        bra .copy
.end    ldaa #CR
        staa 0,x
        rts

; tapeerr: the error of tape_find or tape_read, A = its result.
tapeerr subroutine
        ldab #E_NOTF
        cmpa #TAPE_NOTFOUND
        beq .report
        ldab #E_BREAK
        cmpa #TAPE_BREAK
        beq .report
        ldab #E_TAPE
.report tba
        jmp error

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
.om     ldaa #E_OM
        jmp error
.block  ldaa #E_TM
        jmp error

        if BASIC14K
; SAVEM "name", first, last: the memory from first to last.
st_savem subroutine
        jsr tapename
        jsr .comma
        jsr getint
        std TAPEADDR
        std TAPEPTR
        jsr .comma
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
.fc     ldaa #E_FC
        jmp error

; LOADM ["name"[, address]]: a memory block, to the address it was saved
; from or the one given.
st_loadm subroutine
        jsr tapename
        clr T4              ; no address given
        jsr gotc
        cmpa #',
        bne .find
        jsr getc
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
.at     stx TAPEPTR
        jsr tape_read
        bcs .err
        rts
.err    jmp tapeerr
.type   ldaa #E_TM
        jmp error

; DIR: the records from the tape's position to its end, one a line:
; name, PROGRAM or BLOCK with its address, and the length.
st_dir  subroutine
.scan   ldx #0
        stx T5              ; zero bytes in a row
.byte   jsr chkesc
        bcs .break
        jsr tape_in
        tsta
        bne .mark
        ldx T5
        inx
        stx T5
        cpx #1001
        bne .byte
        rts                 ; the end of the tape
.break  ldaa #E_BREAK
        jmp error
.mark   ldx #0
        stx T5
.mark2  cmpa #'T
        bne .byte
        jsr tape_in
        cmpa #'Z
        bne .mark2
        ldx #TAPEFOUND
        ldab #6
.name   jsr tape_in
        staa 0,x
        inx
        cmpa #CR
        beq .header
        decb
        bne .name
        bra .scan
.header ldab #6             ; the name, in a column of six
        ldx #TAPEFOUND
.show   ldaa 0,x
        cmpa #CR
        beq .pad
        jsr outch
        inx
        decb
        bra .show
.pad    ldaa #SPACE
        jsr outch
        decb
        bne .pad
        jsr tape_in
        staa TAPETYPE
        jsr tape_in
        staa TAPEADDR
        jsr tape_in
        staa TAPEADDR+1
        jsr tape_in
        staa TAPELEN
        jsr tape_in
        staa TAPELEN+1
        ldx #.prog
        tst TAPETYPE
        beq .kind
        ldx #.blk
.kind   jsr prstr
        tst TAPETYPE
        beq .len
        ldd TAPEADDR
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
        jmp .scan
.prog   dc.b "PROGRAM ", 0
.blk    dc.b "BLOCK ", 0

        else
st_savem
st_loadm
st_dir  jmp synerr
        endif
