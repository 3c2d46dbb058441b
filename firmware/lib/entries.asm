; ENTRY name: one slot of a jump table between the images of the 8K
; configuration. In the image that holds the routine (TABLEHERE set to 1)
; the slot jumps to it; in the other image (TABLEHERE 0, assembled in an
; uninitialised segment at the same address) the routine's name becomes
; the slot's address. Tables only grow at their end, so that each image
; can be assembled against the other's slots without its symbols.
        mac ENTRY
        if TABLEHERE
        jmp {1}
        else
{1}     ds 3
        endif
        endm

; MOVED name: the slot of a routine that now lives in the other image. It
; jumps on to that image's slot, so the address keeps working for
; programs that call it; in the image that now holds the routine it only
; holds the place.
        mac MOVED
        if TABLEHERE
        jmp {1}
        else
        ds 3
        endif
        endm
