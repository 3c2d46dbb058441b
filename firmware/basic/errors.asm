; The error messages, by number, each ending with bit 7 set on its last
; character. `error` prints one with " IN nnn" when a program ran. The 8K
; BASIC, short of room, names the errors before E_TAPE by two letters and
; " ERROR" ("SN ERROR IN 120"); TAPE ERROR, NOT FOUND and BREAK keep their
; words in both.

E_NF     equ 0
E_SN     equ 1
E_RG     equ 2
E_OD     equ 3
E_FC     equ 4
E_OV     equ 5
E_OM     equ 6
E_UL     equ 7
E_BS     equ 8
E_DD     equ 9
E_DZ     equ 10
E_ID     equ 11
E_TM     equ 12
E_OS     equ 13
E_LS     equ 14
E_CX     equ 15
E_CN     equ 16
E_UF     equ 17
E_TAPE   equ 18
E_NOTF   equ 19
E_BREAK  equ 20

        if BASIC14K
; In the 14K messages a code below 32 (bit 7 aside) stands for a word:
; 1 to 8 those of errwords, from W_KW on the keywords from END (keyword t
; is t-T_END+W_KW); prbit7 prints it in its place.
        if T_CONT-T_END+W_KW > 31
        echo "CONT is beyond the codes of keywords in messages"
        err
        endif
W_OUTOF  equ 1
W_WITHOUT equ 2
W_ILLEGAL equ 3
W_UNDEF  equ 4
W_FUNC   equ 5
W_STRING equ 6
W_TOO    equ 7
W_ERROR  equ 8
W_KW     equ 9
errwords dc.b "OUT OF", ' |$80
        dc.b " WITHOUT", ' |$80
        dc.b "ILLEGAL", ' |$80
        dc.b "UNDEFINED", ' |$80
        dc.b "FUNCTI", T_ON-T_END+W_KW|$80
        dc.b "STRIN", 'G|$80
        dc.b " TOO", ' |$80
        dc.b "ERRO", 'R|$80
errmsgs dc.b T_NEXT-T_END+W_KW, W_WITHOUT, T_FOR-T_END+W_KW|$80
        dc.b "SYNTAX ", W_ERROR|$80
        dc.b T_RETURN-T_END+W_KW, W_WITHOUT, T_GOSUB-T_END+W_KW|$80
        dc.b W_OUTOF, T_DATA-T_END+W_KW|$80
        dc.b W_ILLEGAL, W_FUNC, " CAL", 'L|$80
        dc.b "OVERFLO", 'W|$80
        dc.b W_OUTOF, "MEMOR", 'Y|$80
        dc.b W_UNDEF, "LIN", 'E|$80
        dc.b "SUBSCRIPT ", W_OUTOF, "RANG", 'E|$80
        dc.b "DUPLICATE DEFINITI", T_ON-T_END+W_KW|$80
        dc.b "DIVISI", T_ON-T_END+W_KW, " BY ZER", 'O|$80
        dc.b W_ILLEGAL, "DIREC", 'T|$80
        dc.b "TYPE MISMATC", 'H|$80
        dc.b W_OUTOF, W_STRING, " SPAC", 'E|$80
        dc.b W_STRING, W_TOO, "LON", 'G|$80
        dc.b T_FOR-T_END+W_KW, "MULA", W_TOO, "COMPLE", 'X|$80
        dc.b "CAN'T ", T_CONT-T_END+W_KW, "INU", 'E|$80
        dc.b W_UNDEF, W_FUNC|$80
        dc.b "TAPE ", W_ERROR|$80
        else
errword dc.b " ERRO", 'R|$80
errmsgs dc.b "N", 'F|$80, "S", 'N|$80, "R", 'G|$80, "O", 'D|$80
        dc.b "F", 'C|$80, "O", 'V|$80, "O", 'M|$80, "U", 'L|$80
        dc.b "B", 'S|$80, "D", 'D|$80, "/", '0|$80, "I", 'D|$80
        dc.b "T", 'M|$80, "O", 'S|$80, "L", 'S|$80, "C", 'X|$80
        dc.b "C", 'N|$80, "U", 'F|$80
        dc.b "TAPE ERRO", 'R|$80
        endif
        dc.b "NOT FOUN", 'D|$80
        dc.b "BREA", 'K|$80
