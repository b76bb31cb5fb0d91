/* A small-model DOS MZ executable without relocations: the code in one segment (CS, up to
   64 KB from offset 0) and everything else in another (DS = ES = SS): read-only data, data,
   zeroed data, then a fixed heap reserve and the stack reserve, up to 64 KB together. The
   32-byte MZ header is written here; the loader sets CS and SS relative to the load segment
   from it, so no segment fix-ups are needed. Both segments start at offset 0, so their
   sections overlap in address (hence --no-check-sections) but not in the file. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

HEAP_RESERVE = 8192;
STACK_RESERVE = 8192;

SECTIONS
{
  .header 0 : AT(0) {
    SHORT(0x5A4D)                                 /* "MZ" */
    SHORT(__file_size % 512)                      /* bytes in the last 512-byte page */
    SHORT((__file_size + 511) / 512)              /* 512-byte pages */
    SHORT(0)                                      /* relocations */
    SHORT(2)                                      /* header size in paragraphs */
    SHORT(__paragraphs_after_image)               /* memory needed beyond the image */
    SHORT(__paragraphs_after_image)               /* ... and no more */
    SHORT(__data_segment)                         /* SS, relative to the load segment */
    SHORT(__stack_top)                            /* SP */
    SHORT(0)                                      /* checksum */
    SHORT(_start)                                 /* IP */
    SHORT(0)                                      /* CS, relative to the load segment */
    SHORT(0x1C)                                   /* relocation table offset */
    SHORT(0)                                      /* overlay number */
    . = 32;
  }

  /* Code segment. Offset 0 is _start, which is never taken as a function pointer. */
  .text 0 : AT(32) { KEEP(*(.startup)) *(.text .text.*) }
  __code_size = .;
  __data_segment = (ALIGN(32 + __code_size, 16) - 32) / 16;

  /* Data segment. Its first 16 bytes stay unused, so that no object has address 0 (nullptr);
     the memory-use record follows at the fixed offset 16, where the DOS tests read it. All
     loaded data is one output section, so that its file position keeps step with its offset
     whatever the alignment of its parts. */
  .data 16 : AT(32 + __data_segment * 16 + 16) {
    KEEP(*(.memuse))
    *(.rodata .rodata.*)
    . = ALIGN(4);
    __init_array_start = .;
    KEEP(*(SORT(.init_array.*))) KEEP(*(.init_array))
    __init_array_end = .;
    *(.data .data.*)
  }
  __data_end = .;
  __file_size = 32 + __data_segment * 16 + __data_end;

  .bss (NOLOAD) : ALIGN(16) { __bss_start = .; *(.bss .bss.*) *(COMMON) . = ALIGN(16); __bss_end = .; }
  .heap (NOLOAD) : { __heap_start = .; . += HEAP_RESERVE; __heap_end = .; }
  .stack (NOLOAD) : { __stack_bottom = .; . += STACK_RESERVE; __stack_top = .; }
  __paragraphs_after_image = (__stack_top - ALIGN(__data_end, 16) + 15) / 16;

  /DISCARD/ : { *(.eh_frame*) *(.comment) *(.note*) *(.gcc_except_table*) }
}

ASSERT(LOADADDR(.data) - ADDR(.data) == 32 + __data_segment * 16,
       "the data segment's file position does not match its offsets")
ASSERT(__code_size <= 0x10000, "the code segment is over 64 KB")
ASSERT(__stack_top <= 0xFFF0, "the data segment (data, heap and stack reserves) is over 64 KB")
