; LIST and LLIST: lines shown as they were typed (keywords in capitals).
;
; LIST, LIST n, LIST n-, LIST -m, LIST n-m. Escape stops a listing.

; LLIST [range]: LIST to the printer.
st_llist subroutine
        ldaa #1
        staa OUTDEV
        bsr st_list
        clr OUTDEV
        rts

; LIST [range].
st_list subroutine
        ldd #0
        std LISTLO
        ldd #$FFFF
        std LISTHI
        jsr endst
        beq .show
        cmpa #'-
        beq .upto
        bsr .number
        std LISTLO
        std LISTHI
        jsr gotc
        cmpa #'-
        bne .show
.upto   jsr getc            ; past "-"
        ldd #$FFFF
        std LISTHI
        jsr endst
        beq .show
        bsr .number
        std LISTHI
.show   ldd LISTLO
        jsr findline
.line   ldd 0,x
        beq .done
        ldd 2,x
        subd LISTHI
        bhi .done
        jsr chkesc
        bcs .done
        pshx
        bsr listline
        pulx
        ldx 0,x
        bra .line
.done   rts
; D = a line number written in the range.
.number jsr gotc
        cmpa #T_INT8
        beq .int8
        cmpa #T_INT16
        beq .int16
        jsr getlnum         ; as typed
        bcs .syntax
        stx TXTPTR
        rts
.int8   ldab 1,x
        clra
        inx
        inx
        stx TXTPTR
        rts
.int16  ldd 1,x
        inx
        inx
        inx
        stx TXTPTR
        rts
.syntax jmp synerr

; listline: print the line at X, then CR.
listline subroutine
        ldd 2,x
        jsr pr_dec16
        ldaa #SPACE
        jsr outch
        inx
        inx
        inx
        inx
.item   ldaa 0,x
        beq .end
        inx
        tsta
        bmi .token
        cmpa #T_LINE+1
        bcs .const
        jsr outch
        cmpa #QUOTE
        beq .string
        cmpa #''
        beq .rest
        bra .item
.end    jmp crlf
.string ldaa 0,x            ; to the closing quote, as it is
        beq .end
        inx
        jsr outch
        cmpa #QUOTE
        bne .string
        bra .item
.rest   ldaa 0,x            ; a remark: the rest as it is
        beq .end
        inx
        jsr outch
        bra .rest
.token  cmpa #T_LAST+1
        bcc .raw
        pshx
        bsr prtoken
        pulx
        cmpa #T_REM
        beq .rest
        cmpa #T_DATA
        bne .item
        clrb                ; DATA: as it is up to a colon outside quotes
.data   ldaa 0,x
        beq .end
        cmpa #QUOTE
        bne .dchar
        comb
.dchar  tstb
        bne .dout
        cmpa #':
        beq .item
.dout   jsr outch
        inx
        bra .data
.raw    jsr outch           ; a code typed outside quotes
        bra .item
.const  cmpa #T_FLOAT
        beq .float
        cmpa #T_INT16
        beq .int16
        bcs .int8
        ldd 0,x             ; T_LINE
        inx
        inx
        inx
        inx
        bra .dec
.int16  ldd 0,x
        inx
        inx
        bra .dec
.int8   ldab 0,x
        clra
        inx
.dec    jsr pr_dec16
.item2  jmp .item
.float  ldab 0,x            ; the text as typed, after the value
        inx
        inx
        inx
        inx
        inx
        inx
        jsr strout
        bra .item2

; prtoken: print the keyword of token A. Keeps A.
prtoken subroutine
        psha
        ldx #kwtab
        suba #$80
.find   beq .print
.skip   tst 0,x
        inx
        bpl .skip
        deca
        bra .find
.print  jsr prbit7
        pula
        rts
