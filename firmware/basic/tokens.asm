; The tokens of a stored line and the keywords' table. Both BASICs use
; these same values, so a program saved by one loads into the other; a
; keyword that one of them lacks is still tokenised and stops with a
; syntax error when it runs.
;
; Keywords are $80 and up, in the order of the table below: the statements
; first (their number indexes the dispatch table), then the other words,
; then the functions. Bytes 1-4 never come from the keyboard, so they mark
; what the tokeniser has already converted:
;
;   T_INT8  n             a whole number 0-255 typed as its digits
;   T_INT16 hi lo         256-65535 likewise
;   T_FLOAT len f1..f5 text  any other number: its value, then the text
;                         typed (len bytes), which LIST shows
;   T_LINE  hi lo p1 p2   a line number after GOTO, GOSUB, THEN, ELSE,
;                         RUN, RESTORE; p1 p2: that line's address once
;                         found (0 until then, and after any change to
;                         the program)

T_INT8   equ 1
T_INT16  equ 2
T_FLOAT  equ 3
T_LINE   equ 4

T_END    equ $80
T_FOR    equ $81
T_NEXT   equ $82
T_DATA   equ $83
T_INPUT  equ $84
T_DIM    equ $85
T_READ   equ $86
T_LET    equ $87
T_GOTO   equ $88
T_RUN    equ $89
T_IF     equ $8A
T_RESTORE equ $8B
T_GOSUB  equ $8C
T_RETURN equ $8D
T_REM    equ $8E
T_STOP   equ $8F
T_ON     equ $90
T_PRINT  equ $91
T_LIST   equ $92
T_CLEAR  equ $93
T_NEW    equ $94
T_CONT   equ $95
T_CLS    equ $96
T_POKE   equ $97
T_CALL   equ $98
T_DEF    equ $99
T_LPRINT equ $9A
T_LLIST  equ $9B
T_SAVEM  equ $9C        ; before SAVE: the table is matched in order
T_SAVE   equ $9D
T_LOADM  equ $9E
T_LOAD   equ $9F
T_DIR    equ $A0
T_MON    equ $A1
T_ELSE   equ $A2        ; the last statement: met while running, it skips
T_THEN   equ $A3
T_TO     equ $A4
T_STEP   equ $A5
T_TAB    equ $A6        ; "TAB(" with its parenthesis
T_SPC    equ $A7        ; "SPC("
T_FN     equ $A8
T_NOT    equ $A9
T_AND    equ $AA
T_OR     equ $AB
T_SGN    equ $AC        ; the first function
T_INT    equ $AD
T_ABS    equ $AE
T_SQR    equ $AF
T_RND    equ $B0
T_SIN    equ $B1
T_COS    equ $B2
T_TAN    equ $B3
T_ATN    equ $B4
T_LOG    equ $B5
T_EXP    equ $B6
T_PEEK   equ $B7
T_FRE    equ $B8
T_POS    equ $B9
T_LEN    equ $BA
T_ASC    equ $BB
T_VAL    equ $BC
T_CHR    equ $BD
T_STR    equ $BE
T_HEX    equ $BF
T_INKEY  equ $C0
T_LEFT   equ $C1
T_RIGHT  equ $C2
T_MID    equ $C3        ; also a statement: MID$(a$, m[, n]) = b$
; The 14K BASIC's words beyond: functions, then statements.
T_INSTR  equ $C4
T_STRING equ $C5
T_FIX    equ $C6
T_SPACE  equ $C7
T_ERR    equ $C8        ; also ON ERR OR GOTO: ERROR is ERR then OR
T_ERL    equ $C9
T_RESUME equ $CA
T_LINEKW equ $CB        ; LINE INPUT
T_GET    equ $CC
        if BASIC14K
T_LASTFN equ T_ERL      ; the last function
T_LAST   equ T_GET      ; the last keyword
        else
T_LASTFN equ T_MID
T_LAST   equ T_MID
        endif

; The keywords in token order, the last character of each with bit 7 set;
; a 0 ends the table.
kwtab
        dc.b "EN", 'D|$80
        dc.b "FO", 'R|$80
        dc.b "NEX", 'T|$80
        dc.b "DAT", 'A|$80
        dc.b "INPU", 'T|$80
        dc.b "DI", 'M|$80
        dc.b "REA", 'D|$80
        dc.b "LE", 'T|$80
        dc.b "GOT", 'O|$80
        dc.b "RU", 'N|$80
        dc.b "I", 'F|$80
        dc.b "RESTOR", 'E|$80
        dc.b "GOSU", 'B|$80
        dc.b "RETUR", 'N|$80
        dc.b "RE", 'M|$80
        dc.b "STO", 'P|$80
        dc.b "O", 'N|$80
        dc.b "PRIN", 'T|$80
        dc.b "LIS", 'T|$80
        dc.b "CLEA", 'R|$80
        dc.b "NE", 'W|$80
        dc.b "CON", 'T|$80
        dc.b "CL", 'S|$80
        dc.b "POK", 'E|$80
        dc.b "CAL", 'L|$80
        dc.b "DE", 'F|$80
        dc.b "LPRIN", 'T|$80
        dc.b "LLIS", 'T|$80
        dc.b "SAVE", 'M|$80
        dc.b "SAV", 'E|$80
        dc.b "LOAD", 'M|$80
        dc.b "LOA", 'D|$80
        dc.b "DI", 'R|$80
        dc.b "MO", 'N|$80
        dc.b "ELS", 'E|$80
        dc.b "THE", 'N|$80
        dc.b "T", 'O|$80
        dc.b "STE", 'P|$80
        dc.b "TAB", '(|$80
        dc.b "SPC", '(|$80
        dc.b "F", 'N|$80
        dc.b "NO", 'T|$80
        dc.b "AN", 'D|$80
        dc.b "O", 'R|$80
        dc.b "SG", 'N|$80
        dc.b "IN", 'T|$80
        dc.b "AB", 'S|$80
        dc.b "SQ", 'R|$80
        dc.b "RN", 'D|$80
        dc.b "SI", 'N|$80
        dc.b "CO", 'S|$80
        dc.b "TA", 'N|$80
        dc.b "AT", 'N|$80
        dc.b "LO", 'G|$80
        dc.b "EX", 'P|$80
        dc.b "PEE", 'K|$80
        dc.b "FR", 'E|$80
        dc.b "PO", 'S|$80
        dc.b "LE", 'N|$80
        dc.b "AS", 'C|$80
        dc.b "VA", 'L|$80
        dc.b "CHR", '$|$80
        dc.b "STR", '$|$80
        dc.b "HEX", '$|$80
        dc.b "INKEY", '$|$80
        dc.b "LEFT", '$|$80
        dc.b "RIGHT", '$|$80
        dc.b "MID", '$|$80
        if BASIC14K
        dc.b "INST", 'R|$80
        dc.b "STRING", '$|$80
        dc.b "FI", 'X|$80
        dc.b "SPACE", '$|$80
        dc.b "ER", 'R|$80
        dc.b "ER", 'L|$80
        dc.b "RESUM", 'E|$80
        dc.b "LIN", 'E|$80
        dc.b "GE", 'T|$80
        endif
        dc.b 0
