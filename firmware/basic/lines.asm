; The program's lines: finding one by its number, entering and deleting
; lines, walking the tokens of a line, and moving memory.
;
; A line is [link 2][number 2][tokens][0]; the link is the address of the
; next line, and the program ends with a link of 0 (VARTAB is just after
; it). Line pointers that GOTO and its kin cache in their T_LINE tokens
; are cleared once after any change (LINKSOK), before anything runs;
; the 8K BASIC caches none (FASTPATHS) and leaves them as they are.

; findline: the line numbered D, or where it would go.
; Out: X = that line, or the first line with a greater number, or the end
; mark; C clear when the number is there. Uses T5.
findline subroutine
        std T5
        ldx #PROGRAM
.next   ldd 0,x
        beq .after          ; the end mark
        ldd 2,x
        subd T5
        bcc .there          ; this number >= the one wanted
        ldx 0,x
        bra .next
.there  bne .after
        clc
        rts
.after  sec
        rts

; skipitem: X past the item it points at: a character, a token with its
; bytes, a string with its quotes, DATA with its items (up to the colon
; or 0 after them), or a remark with the rest of the line. At the line's
; 0 X stays, and only then is Z set. Changes A.
skipitem subroutine
        ldaa 0,x
        beq .stay
        cmpa #T_LINE+1
        bcs .const
        cmpa #QUOTE
        beq .string
        cmpa #T_REM
        beq .remark
        cmpa #''
        beq .remark
        cmpa #T_DATA
        beq .data
.one    inx
        rts                 ; Z clear: the item was not 0
.stay   rts
.const  cmpa #T_FLOAT
        beq .float
        cmpa #T_INT16
        beq .three
        bcs .two            ; T_INT8
        inx                 ; T_LINE: five bytes
        inx
.three  inx
.two    inx
        inx
        rts
.float  pshb                ; the text's length, then seven bytes more
        ldab 1,x
        addb #7             ; (not 0: Z clear)
        abx
        pulb
        rts
.string inx
        ldaa 0,x
        beq .stay
        cmpa #QUOTE
        bne .string
        bra .one
.remark inx
        ldaa 0,x
        bne .remark
        rts
.data   inx                 ; up to a colon outside quotes, or the end
        bsr skipdata
        inx
        rts                 ; past the DATA token and its items: Z clear

; skipdata: X from inside a DATA statement to its end: the colon (outside
; quotes) or the line's 0. Changes A.
skipdata subroutine
        pshb
        clrb
.next   ldaa 0,x
        beq .end
        cmpa #QUOTE
        bne .char
        comb
.char   tstb
        bne .on
        cmpa #':
        beq .end
.on     inx
        bra .next
.end    dex                 ; the caller steps on to the terminator
        pulb
        rts

        if FASTPATHS
; clearptrs: forget the line addresses cached in the program's T_LINE
; tokens, after the program changed. Changes D and X.
clearptrs subroutine
        ldx #PROGRAM
.line   ldd 0,x
        beq .done
        ldab #4             ; past the link and number
        abx
.item   ldaa 0,x
        beq .eol
        cmpa #T_LINE
        bne .skip
        clr 3,x
        clr 4,x
.skip   bsr skipitem
        bra .item
.eol    inx
        bra .line
.done   ldaa #1
        staa LINKSOK
        rts
        endif

; relink: rebuild the links of the lines from PROGRAM (as loaded from tape)
; by walking their tokens, and set VARTAB after the end mark. The program
; must end before T3. C set: it does not (not a program). Changes D, X.
relink  subroutine
        ldx #PROGRAM
.line   cpx T3
        bcc .bad
        ldd 0,x
        beq .end
        pshx
        ldab #4
        abx
.scan   cpx T3
        bcc .bad2
        if FASTPATHS
        jsr skipitem
        else
        bsr skipitem        ; (in reach in the 8K form)
        endif
        bne .scan
        inx                 ; the next line
        stx T4
        pulx
        ldd T4
        std 0,x
        ldx T4
        bra .line
.bad2   pulx
.bad    sec
        rts
.end    inx
        inx
        stx VARTAB
        if FASTPATHS
        clr LINKSOK
        endif
        clc
        rts

; enterline: store the line numbered LNUM with the tokens in KBUF (B
; bytes, the final 0 included), replacing one with that number; tokens of
; just the 0 delete it. Variables are cleared. Error: out of memory, with
; the program as it was.
enterline subroutine
        stab LTOK
        ldd LNUM
        jsr findline
        stx LPOS
        ldd #0
        bcs .sized          ; no line with that number
        ldd 0,x
        subd LPOS
.sized  std LOLD            ; the old line's size, 0 when none
        clra
        ldab LTOK
        decb                ; tokens of just the 0: no new line, size 0
        beq .size
        addd #5             ; link, number, tokens
        std LSIZE
        addd VARTAB         ; the program with the line, and room to run
        subd LOLD
        addd #64
        bcs .full
        subd MEMTOP
        bls .move
.full   jmp omerr
.size   std LSIZE
.move   ldd LPOS            ; the lines after the old one move to just
        addd LOLD           ; after the new one: [LPOS + LOLD, VARTAB)
        std T0              ; to LPOS + LSIZE
        ldd LPOS
        addd LSIZE
        std T1
        ldd VARTAB
        subd T0
        std T2
        bsr movmem
        if FASTPATHS
        ldd LSIZE           ; their links and VARTAB follow them
        subd LOLD
        std T5              ; by the change in size
        ldx T1              ; (movmem keeps T0-T2)
.link   ldd 0,x             ; (all but the end mark's 0)
        beq .linked
        addd T5
        std 0,x
        DTOX
        bra .link
.linked ldd VARTAB
        addd T5
        std VARTAB
        endif
        ldd LSIZE
        beq .done
        ldx LPOS            ; the new line's link and number
        ldd T1
        std 0,x
        ldd LNUM
        std 2,x
        ldab #4             ; and its tokens
        abx
        stx T1
        ldx MEMTOP          ; (KBUF)
        ldab LTOK
        jsr copyto
.done
        if FASTPATHS
        clr LINKSOK
        else
        ldx MEMTOP          ; the links and VARTAB rebuilt from the tokens,
        stx T3              ; as after LOAD (shorter, slower)
        jsr relink
        endif
        jmp clearvars

; movmem: copy T2 bytes from T0 to T1; the two may overlap. The stack
; pointer serves as the second pointer (PULA reads upwards, PSHA writes
; downwards), with interrupts held off meanwhile. Uses T3; changes D, X.
movmem  subroutine
        tpa
        psha
        sei
        sts SAVESP
        ldd T1
        subd T0
        bcc .up             ; to a higher address: from the end down
        ldd T1
        addd T2
        std T3              ; the destination's end
        ldx T0
        txs                 ; S = T0 - 1: PULA takes T0 first
        ldx T1
.down   cpx T3
        beq .done
        pula
        staa 0,x
        inx
        bra .down
.up     ldd T1
        addd T2
        DTOX
        txs                 ; S = the destination's last byte
        ldd T0
        addd T2
        std XT              ; X = past the source's last byte (not DTOX,
        ldx XT              ; which may push: S is the copy's pointer)
.upnext cpx T0
        beq .done
        dex
        ldaa 0,x
        psha
        bra .upnext
.done   lds SAVESP
        pula
        tap
        rts
