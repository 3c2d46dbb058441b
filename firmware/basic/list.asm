; LIST and LLIST: lines shown as they were typed (keywords in capitals).
;
; LIST, LIST n, LIST n-, LIST -m, LIST n-m. Escape stops a listing.

; LLIST [range]: LIST to the printer.
st_llist jsr toprinter
        ; falls through

; LIST [range].
st_list subroutine
        clra
        clrb
        std LISTLO
        jsr endst
        beq .all
        cmpa #'-
        beq .upto
        bsr .number
        std LISTLO
        std LISTHI
        jsr gotc
        cmpa #'-
        bne .show
.upto   jsr getc            ; past "-"
        jsr endst
        beq .all
        bsr .number
        bra .hi
.all    ldd #$FFFF
.hi     std LISTHI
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
        cmpa #T_INT16+1
        bcc .typed
        inx                 ; T_INT8 or T_INT16 (not 0: not at the end)
        jsr numtok
        bra .past
.typed  jsr getlnum
        bcs namesyn         ; (the variables' syntax error, in reach)
.past   stx TXTPTR
        rts

; listline: print the line at X, then CR.
listline subroutine
        ldd 2,x
        jsr pr_dec16
        jsr outsp
        ldab #4             ; past the link and the number
        abx
.item   ldaa 0,x
        beq .end
        inx                 ; (N kept from the load)
        bmi .token
        cmpa #T_LINE+1
        bcs .const
.char   bsr outch
        cmpa #QUOTE
        beq .string
        cmpa #''
        bne .item
.rest   clrb                ; a remark: the rest as it is
        bra .upto
.string ldab #QUOTE         ; to the closing quote, as it is
.upto   ldaa 0,x            ; up to B (0: the line's end)
        beq .end
        inx
        bsr outch
        cba
        bne .upto
        bra .item
.end    bra crlf
.token  cmpa #T_LAST+1
        bcc .char           ; a code typed outside quotes
        pshx                ; its keyword
        psha
        ldx #kwtab
        suba #$80
        jsr prnth
        pula
        pulx
        cmpa #T_REM
        beq .rest
        cmpa #T_DATA
        bne .item
        pshx                ; DATA: as it is up to its end (a colon outside
        jsr skipdata        ; quotes, or the line's 0)
        inx
        stx T0
        pulx
.data   cpx T0
        beq .item
        ldaa 0,x
        inx
        bsr outch
        bra .data
.const  cmpa #T_FLOAT
        beq .float
        jsr numtok
        jsr pr_dec16        ; (keeps X)
        bra .item
.float  ldaa 0,x            ; the text as typed, after its length and value
        ldab #6
        abx
        tab
        jsr strout
        bra .item
