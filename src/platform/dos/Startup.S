# Start-up of SXSETUP.EXE (see SmallModel.ld). The loader sets CS to the code segment and
# SS:SP to the top of the stack reserve in the data segment; DS and ES hold the PSP.
    .code16
    .section .startup,"ax",@progbits
    .globl _start
_start:
    cld
    # Only a 386 or later lets real-mode code both set and clear FLAGS bits 12-14 (an 8086
    # keeps them set, a 286 clear). This test uses 8086 instructions only.
    pushf
    pop %ax
    mov %ax, %cx
    xor $0x7000, %ax
    push %ax
    popf
    pushf
    pop %ax
    push %cx
    popf
    xor %cx, %ax
    test $0x7000, %ax
    jnz processor_checked
    mov $cpu_message, %dx
    jmp refuse
processor_checked:
    # Committing a file (function 68h) and failing a call from the critical-error handler
    # need DOS 3.3.
    mov $0x30, %ah
    int $0x21
    xchg %al, %ah
    cmp $0x031E, %ax
    jae 2f
    mov $dos_message, %dx
    jmp refuse
2:
    # ES = SS = the data segment: zero .bss, then copy the command tail (PSP:0080, a length
    # byte and the text) there, then DS = the data segment as well.
    mov %ss, %ax
    mov %ax, %es
    mov $__bss_start, %di
    mov $__bss_end, %cx
    sub %di, %cx
    xor %al, %al
    rep stosb
    mov %ds, %bx
    mov $0x80, %si
    mov $dos_command_tail, %di
    mov $64, %cx
    rep movsw
    mov %es, %ax
    mov %ax, %ds
    mov %bx, dos_psp_segment
    mov %ax, %cs:dos_data_segment
    # The compiled code addresses through 32-bit registers: their high halves must be zero.
    movzwl %sp, %esp
    xor %ebp, %ebp
    xor %esi, %esi
    xor %edi, %edi
    # Paint the unused stack reserve, so that the deepest use can be found at the end.
    mov $__stack_bottom, %di
    mov %sp, %cx
    sub $32, %cx
    sub %di, %cx
    mov $0xA5, %al
    rep stosb
    # Static constructors, then the program; dos_main ends the process itself.
    mov $__init_array_start, %si
3:  cmp $__init_array_end, %si
    jae 4f
    pushl %esi
    calll *(%si)
    popl %esi
    add $4, %si
    jmp 3b
4:  calll dos_main
    mov $0x4C, %ah
    int $0x21

# Prints the $-terminated message at CS:DX and ends with exit code 255 (8086 instructions).
refuse:
    push %cs
    pop %ds
    mov $0x09, %ah
    int $0x21
    mov $0x4CFF, %ax
    int $0x21

cpu_message: .ascii "SXSetup needs an 80386 or later processor.\r\n$"
dos_message: .ascii "SXSetup needs DOS 3.3 or later.\r\n$"

# The data segment, where the interrupt handlers find it (they run with any DS).
    .globl dos_data_segment
    .balign 2
dos_data_segment: .word 0

    .bss
    .globl dos_command_tail, dos_psp_segment
dos_command_tail: .fill 128, 1, 0
    .balign 2
dos_psp_segment: .word 0
