# Handlers for the interrupts through which DOS and the BIOS report Ctrl-Break, Ctrl-C and
# critical errors, which only record what happened, for the program to act on between calls;
# and the timer tick's, which sounds the queued tones.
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

# INT 1Ch (the BIOS's timer tick, 18.2 per second): dos_tone_left counts the ticks the
# sounding tone still lasts (0: none sounds). When it runs out, the next tone of the queue
# (dos_tone_queue, a ring of 8 slots from dos_tone_head up to dos_tone_tail; a slot is the
# timer divisor, 0 for silence, and the ticks) starts, or the speaker goes quiet. The handler
# that was there before is called after.
    .globl dos_timer_handler
dos_timer_handler:
    push %ds
    push %ax
    push %bx
    mov %cs:dos_data_segment, %ds
    cmpw $0, dos_tone_left
    je 3f
    decw dos_tone_left
    jnz 3f
    movzbw dos_tone_head, %bx
    cmp dos_tone_tail, %bl
    je 2f
    incb dos_tone_head
    andb $7, dos_tone_head
    shl $2, %bx
    movzbw dos_tone_queue+2(%bx), %ax
    mov %ax, dos_tone_left
    mov dos_tone_queue(%bx), %bx
    test %bx, %bx
    jz 2f
    mov $0xB6, %al              # timer 2, low then high byte, square wave
    out %al, $0x43
    mov %bl, %al
    out %al, $0x42
    mov %bh, %al
    out %al, $0x42
    in $0x61, %al               # the speaker on: timer 2 gate and speaker data
    or $0x03, %al
    out %al, $0x61
    jmp 3f
2:  in $0x61, %al
    and $0xFC, %al
    out %al, $0x61
3:  pushf
    lcall *dos_timer_previous
    pop %bx
    pop %ax
    pop %ds
    iret

    .bss
    .globl dos_tone_queue, dos_tone_head, dos_tone_tail, dos_tone_left, dos_timer_previous
    .balign 4
dos_tone_queue: .fill 8, 4, 0
dos_timer_previous: .long 0
dos_tone_left: .word 0
dos_tone_head: .byte 0
dos_tone_tail: .byte 0
    .globl dos_break_requested, dos_critical_error
dos_break_requested: .byte 0
    .balign 2
dos_critical_error: .word 0
