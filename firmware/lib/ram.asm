; The RAM map, the same in every image and both RAM sizes.
;
;   $0000-$00BF  the BASIC's direct page (free until the interpreter comes)
;   $00C0-$00FB  the firmware's direct page variables
;   $00FC-$00FD  CURSOR: the cursor cell, read by the display itself
;   $00FE-$00FF  free
;   $0100-$01FF  row marks, tape names, saved registers, the BASIC's
;                and the number library's variables
;   $0200-$03FF  the processor stack (S starts at $03FF)
;   $0400-$07FF  the firmware's copy of the screen, one byte per cell
;   $0800-$08FF  the line read by getline (LINEBUF)
;   $0900-RAMTOP the BASIC's program, variables and strings
;
; RAMTOP is found at the cold start: $4000 or $8000.

LINEBUF  equ $0800      ; the line read by getline, 0 at its end
LINELEN  equ 250        ; the longest line getline takes
PROGRAM  equ $0900      ; first byte of the BASIC's memory
STACKTOP equ $03FF
SCRCOPY  equ $0400      ; page aligned: a cell's address is CURSOR + $0400

        if <SCRCOPY != 0
        echo "SCRCOPY must start a page"
        err
        endif

        seg.u firmwarezp
        org $C0
TICKS    ds 2           ; counts interrupts, about 19.5 a second
RAMTOP   ds 2           ; first address above the RAM
OUTDEV   ds 1           ; where putchar goes: 0 the screen, else the printer
OUTCH    ds 1           ; the code putchar is writing
SCRPTR   ds 2           ; scratch pointers of the screen driver
SCRSAVE  ds 2
EDSTART  ds 2           ; cell where the line being read began, $FFFF none
EDFLAGS  ds 1           ; bit 0: read lower-case letters as capitals
EDFIRST  ds 1           ; first row of the line under the cursor
EDLAST   ds 1           ; and its last row
EDLEN    ds 1           ; length of the line read
EDPTR    ds 2           ; scratch pointers of the editor
EDEND    ds 2
NUMVAL   ds 2           ; number being printed
NUMDIG   ds 1
NUMSHOWN ds 1           ; a digit was printed: no more zero suppression
TAPETYPE ds 1           ; record header, in its order on tape: type
TAPEADDR ds 2           ;   load address
TAPELEN  ds 2           ;   data length
TAPEPTR  ds 2           ; where the data comes from or goes
TAPECNT  ds 2
TAPESUM  ds 1
TAPEZERO ds 2           ; zero bytes read in a row
        if * > $FC
        echo "the firmware's direct page runs into CURSOR"
        err
        endif
        org $FC
CURSOR   ds 2           ; row * 64 + column, high byte first

        seg.u firmwarepage1
        org $0100
ROWCONT  ds ROWS+1      ; non-zero: the row continues the line above
TAPENAME ds 6           ; name to save or to look for, CR at its end
TAPEFOUND ds 6          ; name of the record read, CR at its end
REGCC    ds 1           ; registers saved by the last SWI, in frame order
REGB     ds 1
REGA     ds 1
REGX     ds 2
REGPC    ds 2
REGSP    ds 2           ; S before the SWI
        if * > STACKTOP-$1FF
        echo "page 1 variables run into the stack"
        err
        endif

; Results of the tape routines (in A when C is set).
TAPE_NOTFOUND equ 1
TAPE_BADSUM   equ 2
TAPE_BREAK    equ 3
