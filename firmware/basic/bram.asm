; The BASIC's RAM: its direct page variables ($0000-$007F; the number
; library has $0080-$00BF), a few bytes of page 1 after the firmware's, and
; the layout of its memory from PROGRAM to RAMTOP:
;
;   PROGRAM  the program: lines [link 2][number 2][tokens][0], linked in
;            line-number order, ended by a link of 0
;   VARTAB   simple variables, 7 bytes each: [name 2][value 5]
;   ARYTAB   arrays: [name 2][size 2][dimensions 1][counts 2 each][elements]
;   ARYEND   the control stack (FOR and GOSUB frames), growing up to CSP
;            ... free ...
;   STRBOT   the string heap, growing down from MEMTOP
;   MEMTOP   KBUF: the line just typed, tokenised (KBUFLEN bytes)
;   RAMTOP
;
; A new simple variable moves the arrays and the control stack up; an
; array moves the control stack. Nothing points into either from outside
; but the pointers here, so each move only adjusts them. Simple variables
; never move while a program runs: FOR frames and DEF FN keep their
; addresses.
;
; A name is its first two characters: a letter, then a letter, a digit or
; 0. A string's second byte has bit 7 set; a DEF FN entry's first byte.

KBUFLEN  equ 255        ; the tokenised line: long enough for any line typed
        if KBUFLEN < LINELEN+1 || KBUFLEN > 255
        echo "KBUF must hold a line of LINELEN as typed, its length a byte"
        err
        endif

; FASTPATHS: the 14K BASIC's ways of running faster (numbers converted
; as lines are entered, line addresses cached, operators found by a table
; indexed by character, statements' ends and Escape tested in line,
; no multiply for an array's first subscript); the 8K BASIC, short of
; room, does the same work the shorter, slower way.
FASTPATHS equ BASIC14K

; DTOX: X = D (through XT, or in the 8K BASIC through the stack: a byte
; shorter, three cycles slower). Keeps D.
        mac DTOX
        if FASTPATHS
        std XT
        ldx XT
        else
        pshb
        psha
        pulx
        endif
        endm

        seg.u basiczp
        org $00
TXTPTR   ds 2           ; the next byte of the text being run
CURLIN   ds 2           ; its line's number; $FFFF in direct mode
CURLPTR  ds 2           ; its line's first byte (the link)
VARTAB   ds 2           ; first simple variable, just after the program
ARYTAB   ds 2           ; first array
ARYEND   ds 2           ; end of the arrays, base of the control stack
CSP      ds 2           ; first free byte above the control stack
DIRCSP   ds 2           ; the control stack when the direct line began
STRBOT   ds 2           ; lowest byte of the string heap
MEMTOP   ds 2           ; end of the string heap; KBUF starts here
DATPTR   ds 2           ; DATA: where READ goes on (0: the start)
DATLPTR  ds 2           ;   the line it is in
DATIN    ds 1           ;   not 0: DATPTR is at an item of a DATA
OLDTXT   ds 2           ; where CONT resumes; 0: it cannot
OLDLPTR  ds 2           ;   its line (the three as a frame keeps them)
OLDLIN   ds 2           ;   and its line number
SUBFLAG  ds 1           ; 0: reading (nothing made), 1: assigning, 2: DIM
                        ; (VALTYPE next: array saves the two as a word)
VALTYPE  ds 1           ; the value just worked out: 0 a number, $FF a string
SACC     ds 4           ; a string value: length, address, and a GC mark
TEMPPT   ds 2           ; first free entry of the string temporaries
VARNAME  ds 2           ; the name being looked up
VARPTR   ds 2           ; the variable (or element) found
PRNCOL   ds 1           ; the printer's column
RELOP    ds 1           ; relations being read: 1 <, 2 =, 4 >
OPPREC   ds 1           ; the operator found: its precedence
OPCODE   ds 1           ;   and number
SAVESP   ds 2           ; movmem: the stack pointer, while S copies
MSIZE    ds 2           ; makeroom: bytes wanted
MPLACE   ds 2           ;   and where
SUBBASE  ds 2           ; array: its subscripts, on the stack
NDIMS    ds 1           ;   how many
SUBP     ds 2           ;   the one being used
CNTP     ds 2           ;   the count it is checked against
ACNT     ds 1           ;   dimensions left
MPROD    ds 4           ; umul: the product
SLEN     ds 1           ; stralloc: the length wanted
SNEW     ds 2           ;   and the block
SLEN2    ds 1           ; string functions: the result's length
SNEW2    ds 2           ;   its block
SCHAR    ds 1           ;   a start, a character
SDEST    ds 2           ; strassign: the descriptor assigned
G1       ds 2           ; the garbage collector's pointers
G2       ds 2
INPTR    ds 2           ; INPUT: the next item in LINEBUF
INDEST   ds 2           ; INPUT, READ: the variable assigned
INSTMT   ds 2           ; INPUT: its statement
LNUM     ds 2           ; enterline: the line's number
LPOS     ds 2           ;   where it goes
LOLD     ds 2           ;   the size of the line it replaces
LSIZE    ds 2           ;   its own size
LTOK     ds 1           ;   its tokens' length
LISTLO   ds 2           ; LIST: the range
LISTHI   ds 2
ONKIND   ds 1           ; ON: GOTO or GOSUB
LREFP    ds 2           ; lineref: the T_LINE token
FORVAR   ds 2           ; FOR, NEXT: the loop's variable
FORLIM   ds 5           ; FOR: its limit
T0       ds 2           ; scratch words: each routine says which it uses
T1       ds 2
T2       ds 2
T3       ds 2
T4       ds 2
T5       ds 2
XT       ds 2           ; DTOX: D into X (the 6803 has no exchange)
NUMBUF   ds 7           ; the tokeniser: a number's tokens
        if * > $80
        echo "the BASIC's direct page runs into the number library's"
        err
        endif
        if ARYEND != ARYTAB+2 || CSP != ARYEND+2 || DIRCSP != CSP+2
        echo "makeroom moves ARYTAB to DIRCSP as one run of words"
        err
        endif
        echo "  the BASIC's direct page ends at", *

; Page 1: the string temporaries (values being combined), 4 bytes each
; like SACC, and the variables of the statements that run seldom or that
; only instructions without a direct mode (CLR, TST, INC, DEC) use. The
; number library has $01E0-$01FF.
        seg.u basicpage1
        org REGSP+2
TEMPST   ds 4*8
TEMPEND
LINKSOK  ds 1           ; 0: line addresses cached in the program are stale
LREFMODE ds 1           ; the tokeniser: numbers here are line numbers
NAMECHAR ds 1           ; the tokeniser: a digit now continues a name
G0       ds 1           ; the garbage collector's phase: 0 before the slide
ONCOUNT  ds 1           ; ON: the count
FNPARAM  ds 2           ; DEF FN: the parameter
ERRHAND  ds 2           ; ON ERROR GOTO: the line (0: none)
INERR    ds 1           ;   not 0: the handler runs (RESUME ends it)
ERRNO    ds 1           ;   ERR: the last error's number, from 1
ERRLN    ds 2           ;   ERL: its line
ERRPLACE ds 6           ;   its statement, as a frame keeps a place
UPOS     ds 2           ; PRINT USING: the place in the format
INTDEST  ds 1           ; varto: bit 7 set, the variable is an integer
        if * > $01E0
        echo "the BASIC's page 1 runs into the number library's"
        err
        endif
