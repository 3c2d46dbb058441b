; The Proteus III as the firmware sees it: the I/O registers, the screen's
; geometry, the key and control codes, and the fixed addresses of the key
; wait that every image relies on. Definitions only; no code.

IOPAGE   equ $8000
SCRCHAR  equ $8004      ; code for the display
SCRCMD   equ $8005      ; "<" here draws the code at the cursor cell
KBDCODE  equ $8006      ; the waiting key's code
KBDFLAG  equ $8007      ; bit 7: a key waits
TAPESTAT equ $8008      ; bit 0: a byte can be read, bit 1: written
TAPEDATA equ $8009      ; every access moves the tape: never read it idly
PRNSTAT  equ $8010      ; bit 1: the printer takes a byte
PRNDATA  equ $8011

DRAW     equ $3C        ; "<"

COLS     equ 64
ROWS     equ 16
CELLS    equ COLS*ROWS
LASTROW  equ CELLS-COLS ; first cell of the bottom row

; Control codes, on output and from the keyboard.
BS       equ 8          ; backspace, the left arrow
HT       equ 9          ; the right arrow
LF       equ 10         ; line feed, the down arrow
VT       equ 11         ; the up arrow
FF       equ 12         ; clear the screen
CR       equ 13         ; return
CLRROW   equ 26         ; clear the cursor's row (Left Ctrl+Z)
ESC      equ 27
SPACE    equ 32
QUOTE    equ 34

; The key wait, at the same place in the 14K and the 8K BASIC image: the
; text injector stops at KEYWAIT, latches a key and resumes at KEYREAD.
KEYREAD  equ $C9C8      ; LDAA $8006
KEYWAIT  equ $C9CD      ; TST $8007 / BPL: every wait for a key loops here
KEYTAKEN equ $C9D4      ; clears the latch and returns the key in A
