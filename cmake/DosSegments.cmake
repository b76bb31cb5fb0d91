# Prints how full the two 64 KB segments of SXSETUP.EXE are, from the link's symbols
# (cmake -DELF=sxsetup.elf -DNM=nm -P DosSegments.cmake). The link itself fails on overflow.
execute_process(COMMAND ${NM} ${ELF} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
foreach(name code_size data_end bss_end heap_start heap_end stack_bottom stack_top)
  string(REGEX MATCH "([0-9a-f]+) . __${name}\n" found "${symbols}")
  math(EXPR ${name} "0x${CMAKE_MATCH_1}")
endforeach()
math(EXPR heap "${heap_end} - ${heap_start}")
math(EXPR stack "${stack_top} - ${stack_bottom}")
message("SXSETUP.EXE: code segment ${code_size} of 65536 bytes; data segment ${stack_top} of "
        "65520 bytes: data ${bss_end}, heap reserve ${heap}, stack reserve ${stack}")
