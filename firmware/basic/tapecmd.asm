; The cassette: SAVE and LOAD a program, on the records of lib/tape.asm
; (SAVEM, LOADM and DIR, the 14K BASIC's, are in tapemem.asm).
;
; A program is saved as its lines and end mark, from PROGRAM to VARTAB.
; LOAD checks that the program fits before reading it: when it does not,
; "OUT OF MEMORY" and the old program stays. The record is read above
; the old program when there is room for both, so that a bad record
; ("TAPE ERROR") leaves the old one too; otherwise in its place, and a
; bad record leaves no program. The lines' links are rebuilt from their
; tokens: a program loads at any address and memory size.

; tapename: TAPENAME = the string at TXTPTR (five characters at most),
; or no name at the statement's end; then CR. B = the name's length.
tapename subroutine
        clrb                ; none: no name (endst keeps B)
        jsr endst
        beq .len
        cmpa #',
        beq .len
        jsr evalstr
        ldab SACC
        cmpb #5
        bls .len
        ldab #5
.len    ldx #TAPENAME       ; B characters, then the CR
        stx T1
        abx
        ldaa #CR
        staa 0,x
        ldx SACC+1
        jsr copyto
        ldab T2+1           ; (copyto leaves the count there)
        rts

; tapeerr: the error of tape_find or tape_read, A = its result (fperr's
; table holds them after the number library's errors).
tapeerr subroutine
        tab
        addb #4
        jmp fperr

; SAVE "name".
st_save subroutine
        bsr tapename
        tstb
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
