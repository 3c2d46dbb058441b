; Expressions: operators by precedence as the BASICs of the time had them,
; operands, and the helpers that statements use to read numbers and
; strings.
;
; Precedence, tightest last: OR, AND, NOT, the relations (= <> < > <= >=,
; giving -1 or 0), + and -, * and /, unary minus, ^. Operators of the same
; precedence group from the left. A number is worked out in FAC; a string
; in SACC, a descriptor [length][address 2][GC mark]. While the right
; side is worked out, a left number waits packed on the processor stack
; and a left string among the string temporaries (where the garbage
; collector sees it).

P_OR     equ 1
P_AND    equ 2
P_NOT    equ 3
P_REL    equ 4
P_ADD    equ 5
P_MUL    equ 6
P_NEG    equ 7
P_POW    equ 8

; A formula nested deeper than this is refused: below it the number
; library (whose exact text conversion keeps two 24-byte integers on the
; stack), an interrupt and a few calls still find room above page 1.
STACKLOW equ $0200+112

; The binary operators by number, and their precedences.
OP_POW   equ 4
OP_AND   equ 5
OP_OR    equ 6
OP_REL   equ 7
opprec  dc.b P_ADD, P_ADD, P_MUL, P_MUL, P_POW, P_AND, P_OR, P_REL
        if FASTPATHS
; For the characters "*" to ">": the operator's number + 1, or 0.
opchars dc.b 2+1, 0+1, 0, 1+1, 0, 3+1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
        dc.b 0, 0, OP_REL+1, OP_REL+1, OP_REL+1
        else
; The operators' characters by number, the relations' three last; 0 ends.
opchars dc.b '+, '-, '*, '/, '^, T_AND, T_OR, '<, '=, '>, 0
        endif

; evalnum: a numeric expression into FAC; a string is a type mismatch.
evalnum subroutine
        bsr eval
        ; falls through
; isnum: the value must be a number. Changes A.
isnum   ldaa VALTYPE
        bmi tmerr
        rts

; evalstr: a string expression into SACC.
evalstr subroutine
        bsr eval
        ; falls through
; isstr: the value must be a string. Changes A.
isstr   ldaa VALTYPE
        bpl tmerr
        rts

; eval: the expression at TXTPTR; TXTPTR is left after it.
eval    clrb
        ; falls through
; evalp: the expression made of operators that bind tighter than B.
evalp   subroutine
        tsx
        cpx #STACKLOW
        bcc .deep
cxerr   ldaa #E_CX          ; (the string temporaries' end too)
        dc.b $8C            ; (CPX #: the next load skipped)
tmerr   ldaa #E_TM
        jmp error
.done   pulb
        rts
.deep   pshb                ; the floor, at S+1 while the loop runs
        jsr primary
.op     jsr gotc            ; an operator next? (most often not)
        if FASTPATHS
        ldab #OP_POW
        cmpa #'^
        beq .found
        ldab #OP_AND
        cmpa #T_AND
        beq .found
        incb
        cmpa #T_OR
        beq .found
        suba #'*
        bcs .done
        cmpa #'>-'*+1
        bcc .done
        tab
        ldx #opchars
        abx
        ldab 0,x
        beq .done
        decb
        else
        ldx #opchars        ; looked up in turn
        clrb
.look   tst 0,x
        beq .done
        cmpa 0,x
        beq .which
        inx
        incb
        bra .look
.which  cmpb #OP_REL        ; <, = and > are one operator
        bls .found
        ldab #OP_REL
        endif
.found  ldx #opprec
        abx
        ldaa 0,x
        tsx
        cmpa 0,x
        bls .done           ; not above the floor: the caller's
        staa OPPREC
        stab OPCODE
        clr RELOP
        cmpb #OP_REL
        bcs .single
.rel    jsr gotc            ; <, = and > in any combination
        ldab #1             ; their bits: 1 <, 2 =, 4 >
        suba #'<
        beq .relbit
        aslb
        deca
        beq .relbit
        aslb
        deca
        bne .left
.relbit orab RELOP
        stab RELOP
        inx
        stx TXTPTR
        bra .rel
.single ldx TXTPTR
        inx
        stx TXTPTR
.left   ldaa VALTYPE        ; the left side waits
        bmi .lstr
        pshx                ; five bytes for it (two PSHX and a DES:
        pshx                ; shorter and faster than five DES)
        des
        tsx
        jsr fst
        bra .right
.lstr   jsr pushstr
.right  ldaa RELOP
        ldab OPCODE
        psha
        pshb
        ldaa VALTYPE
        psha
        ldab OPPREC
        if FASTPATHS
        jsr evalp
        else
        bsr evalp           ; (in reach in the 8K form)
        endif
        pula                ; the left side's type
        cmpa VALTYPE
        bne .tm
        pulb                ; the operator
        pula
        staa RELOP
        ldaa VALTYPE
        bmi .string
        aslb
        ldx #.ops
        abx
        ldx 0,x
        bsr .call           ; FAC = left op FAC
        bcs fperr           ; the number library's error B
        pulx                ; the left number goes (as it came)
        pulx
        ins
.op2    jmp .op
.string cmpb #OP_REL
        bcc .strrel
        tstb                ; only + joins strings
        bne .tm
        jsr concat
        bra .op2
.strrel jsr strcmp          ; A = -1, 0, 1: the left string's order
        bsr relres
        clr VALTYPE
        bra .op2
.tm     jmp tmerr

; .call: the routine at X, with X = the left number, above this call's
; return: its address is pushed and "returned" to. The logic and the
; relations cannot fail: they return C clear, as fitof and fld do.
.call   pshx
        tsx
        ldab #4
        abx
        rts

.ops    dc.w fadd, fsubr, fmul, fdivr, fpowr, .and, .or, .relop

.and    bsr .ints
        anda T0
        andb T0+1
        bra .int
.or     bsr .ints
        oraa T0
        orab T0+1
.int    jmp fitof
; T0 = the right side as 16 bits, D the left side (at X).
.ints   pshx
        bsr ftoint16
        std T0
        pulx
        jsr fld
        bra ftoint16
.relop  jsr fcmp            ; A = FAC (right) against the left: negated
        nega
        ; falls through
; relres: FAC = -1 when the order A (-1, 0, 1 of left against right)
; is among RELOP's relations (1 <, 2 =, 4 >), else 0.
relres  ldab #4             ; the order's bit
        tsta
        bgt .test           ; (TSTA clears V: BGT is A > 0)
        lsrb
        tsta
        beq .test
        lsrb
.test   ldx #fminus1
        andb RELOP
        bne .load
        ldx #ZEROVAL
.load   jmp fld

; getbyte: a numeric expression 0..255 into B (A = 0); fbyte: FAC's.
getbyte subroutine
        jsr evalnum
fbyte   bsr ftoint16
        tsta
        bne fbad
        rts

; fperr: the number library's error B, reported as the BASIC's.
; The tape routines' results follow them as 5 to 7 (tapeerr).
fperr   subroutine
        ldx #.errors-1
        abx
        ldaa 0,x
        jmp error
.errors dc.b E_OV, E_DZ, E_FC, E_FC ; FE_OV, FE_DIV0, FE_FC, FE_RANGE
        dc.b E_NOTF, E_TAPE, E_BREAK ; TAPE_NOTFOUND, TAPE_BADSUM, TAPE_BREAK
        if FE_OV != 1 || FE_DIV0 != 2 || FE_FC != 3 || FE_RANGE != 4
        echo "fperr's table no longer follows the number library's errors"
        err
        endif
        if TAPE_NOTFOUND != 1 || TAPE_BADSUM != 2 || TAPE_BREAK != 3
        echo "fperr's table no longer follows the tape routines' results"
        err
        endif

fminus1 dc.b $81, $80, 0, 0, 0

; getint: a numeric expression as 16 bits (-32768..65535) into D.
getint  subroutine
        jsr evalnum
        ; falls through
; ftoint16: D = FAC as 16 bits: -32768..65535 (65535 reads as -1).
ftoint16
        jsr fftoi
        bcc .done
        jsr fftou
        bcc .done
fbad    jmp fcerr
.done   rts

; parnum: "(" numeric expression ")" into FAC.
parnum  subroutine
        jsr openp
        jsr evalnum
        ; falls through
; closep: ")" must follow.
closep  ldaa #')
        jmp expect

; parstr: "(" string expression ")" into SACC.
parstr  subroutine
        jsr openp
        jsr evalstr
        bra closep

; numtok: D = the whole number of token A (T_INT8, T_INT16 or T_LINE),
; whose bytes follow at X; X past them.
numtok  subroutine
        cmpa #T_INT16
        beq .int16
        bcs .int8
        ldd 0,x             ; T_LINE: its number, then its line's address
        inx
        inx
        bra .skip2
.int16  ldd 0,x
.skip2  inx
        inx
        rts
.int8   ldab 0,x
        clra
        inx
        rts

; primary's functions and unary operators, before its entry so that
; both sides stay in reach of its branches.
        subroutine
.token  cmpa #T_NOT
        beq .not
        if BASIC14K
        cmpa #T_FN
        beq .fn
        endif
        cmpa #T_SGN
        bcs .syntax
        cmpa #T_LASTFN+1
        bcc .syntax
        suba #T_SGN
        asla
        tab
        ldx #mathtab        ; functab follows it
        abx
        ldx 0,x
        cmpb #2*[T_PEEK-T_SGN]
        bcs .math
        jmp 0,x
.math   pshx                ; a function of the number library
        if BASIC14K
        jsr fnarg           ; (RND alone is RND(1))
        else
        bsr parnum
        endif
        pulx
        jsr 0,x
        bcs fperr
        rts
        if BASIC14K
.fn     jmp fncall
        endif
.not    ldab #P_NOT
        bsr .unary
        bsr ftoint16
        coma
        comb
        jmp fitof
.minus  ldab #P_NEG
        bsr .unary
        jmp fneg
; .unary: the operand of a unary operator of precedence B, a number.
.unary  jsr evalp
        jmp isnum

; parany: "(" an expression of either type ")".
parany  jsr openp
.paren  jsr eval
        bra closep
.syntax jmp synerr

; primary: an operand at TXTPTR, unary operators and functions included.
primary jsr gotc
        beq .syntax         ; 0 or a colon: the operand is missing
        clr VALTYPE
        inx
        stx TXTPTR
        tsta
        bmi .token
        cmpa #T_LINE+1
        bcs .const
        cmpa #'(
        beq .paren
        cmpa #'-
        beq .minus
        cmpa #QUOTE
        beq .string
        cmpa #'+
        beq primary
        jsr isletter
        bcs .other
        dex                 ; a variable
        stx TXTPTR
        jsr getvar
        ldaa VALTYPE
        bmi .svar
        jmp fld
.svar   ldab 0,x            ; its descriptor
        ldx 1,x
.str    jmp setstr          ; (the literal's too)

; The numbers the tokeniser converted, and digits it left as typed.
.const
        if FASTPATHS
        cmpa #T_INT16       ; (numtok's work, without its call)
        beq .int16
        bcs .int8
        cmpa #T_FLOAT
        beq .float
        ldd 0,x             ; T_LINE: its number, then its address
        inx
        inx
        bra .skip2
.int16  ldd 0,x
.skip2  inx
        inx
        bra .tofloat
.int8   ldab 0,x
        clra
        inx
        else
        cmpa #T_FLOAT
        beq .float
        jsr numtok
        endif
.tofloat
        stx TXTPTR
        jmp futof
.float  ldab 0,x            ; the text's length
        inx
        pshx
        addb #5             ; past the value and the text
        abx
        stx TXTPTR
        pulx
        jmp fld

.string pshx                ; a literal: the string stays in the text
        clrb
.slen   ldaa 0,x
        beq .send
        inx
        cmpa #QUOTE
        beq .send
        incb
        bra .slen
.send   stx TXTPTR
        pulx
        bra .str

.other  dex                 ; digits, a point or &H left as typed
        stx T0
        jsr fval            ; FAC = the number at X, X past it
        bcs .fperr
        cpx T0
        beq .syn            ; no number there ("&" with no digits)
        stx TXTPTR
        rts
.syn    jmp synerr
.fperr  jmp fperr
