# Cross-building SXSETUP.EXE for DOS with the host's own GNU tools: g++ emits 16-bit real-mode
# code for a 386 (-m16), as assembles the start-up and the interrupt handlers, ld lays out a
# small-model MZ executable with src/platform/dos/SmallModel.ld and objcopy writes it as a file.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)
set(SX_DOS ON CACHE BOOL "Build the DOS program" FORCE)

set(CMAKE_CXX_COMPILER g++)
set(CMAKE_ASM_COMPILER gcc)
# Nothing can be linked before the link script is known: the compiler checks build a library.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# No operating system below: no library, no exception tables, no thread-safe statics, no PIC;
# one section per function and object so that the link keeps only what is used.
set(SX_DOS_FLAGS
    "-m16 -march=i386 -ffreestanding -nostdlib -fno-pic -fno-pie -fno-stack-protector \
-fcf-protection=none -fno-asynchronous-unwind-tables -ffunction-sections -fdata-sections")
# Arguments in registers (-mregparm=3) make the code a tenth smaller; the compiler's own
# helper calls (64-bit division) keep passing them on the stack (see Runtime.cpp).
set(CMAKE_CXX_FLAGS_INIT
    "${SX_DOS_FLAGS} -mregparm=3 -fno-exceptions -fno-rtti -fno-threadsafe-statics")
set(CMAKE_ASM_FLAGS_INIT "${SX_DOS_FLAGS}")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
