# Handlers for the interrupts through which DOS and the BIOS report Ctrl-Break, Ctrl-C and
# critical errors. They only record what happened, for the program to act on between calls.
    .code16
    .text

# INT 1Bh (the BIOS saw Ctrl-Break) and INT 23h (DOS saw Ctrl-C or Ctrl-Break): the run is
# to be abandoned. Returning with IRET lets DOS carry on with the call it was making.
    .globl dos_break_handler
dos_break_handler:
    push %ds
    mov %cs:dos_data_segment, %ds
    movb $1, dos_break_requested
    pop %ds
    iret

# INT 24h: DOS could not read or write a disk (write-protected, not ready, a read fault...).
# Records the error code (DI's low byte) with bit 8 set and has the call fail (AL = 3), so that
# it returns an error instead of DOS asking Abort, Retry, Fail over the screen. Where DOS does
# not allow failing it, the call is ignored (AL = 0); the record still marks it as failed.
    .globl dos_critical_handler
dos_critical_handler:
    push %ds
    mov %cs:dos_data_segment, %ds
    push %di
    and $0x00FF, %di
    or $0x0100, %di
    mov %di, dos_critical_error
    pop %di
    pop %ds
    mov $3, %al
    test $0x08, %ah
    jnz 1f
    xor %al, %al
1:  iret

    .bss
    .globl dos_break_requested, dos_critical_error
dos_break_requested: .byte 0
    .balign 2
dos_critical_error: .word 0
