; A SWI in the 14K configuration: the registers of its frame are shown and
; the BASIC's prompt comes back.

swi_basic subroutine
        bsr swi_save
        lds #STACKTOP
        jsr sysreset
        jsr freshline
        bsr pr_regs
        jmp restart
