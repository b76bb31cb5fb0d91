# SXSETUP.EXE: the core's sources as their folders list them, with the DOS platform layer and
# entry point, linked by src/platform/dos/SmallModel.ld into a small-model MZ executable.
enable_language(ASM)

# libstdc++'s configuration header includes glibc's stubs header for the 32-bit target, which
# a host without 32-bit glibc lacks. Nothing in it is used, so an empty one stands in for it,
# written only when it is missing or differs, so that configuring again rebuilds nothing.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/dos-include/gnu/stubs-32.h CONTENT "")
include_directories(SYSTEM ${CMAKE_BINARY_DIR}/dos-include)

# The grid is all a DOS screen reader reads: the run's announcements compile away, and with
# them what would make their texts.
add_compile_definitions(SX_NO_ANNOUNCEMENTS)
sx_core_for_platform(sx_dos_core)

set(link_script ${PROJECT_SOURCE_DIR}/src/platform/dos/SmallModel.ld)
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_LINKER> -m elf_i386 -T ${link_script} --no-check-sections --gc-sections \
-z noexecstack --no-warn-rwx-segments -Map=<TARGET>.map <LINK_FLAGS> <OBJECTS> -o <TARGET>")
add_executable(sxsetup_dos
  src/run/DosMain.cpp
  $<TARGET_OBJECTS:sx_dos_platform>
  $<TARGET_OBJECTS:sx_dos_core>
)
target_include_directories(sxsetup_dos PRIVATE ${PROJECT_SOURCE_DIR}/src)
set_target_properties(sxsetup_dos PROPERTIES OUTPUT_NAME sxsetup.elf LINK_DEPENDS ${link_script})
add_custom_command(TARGET sxsetup_dos POST_BUILD
  COMMAND ${CMAKE_OBJCOPY} -O binary $<TARGET_FILE:sxsetup_dos> ${CMAKE_BINARY_DIR}/SXSETUP.EXE
  COMMAND ${CMAKE_COMMAND} -DELF=$<TARGET_FILE:sxsetup_dos> -DNM=${CMAKE_NM}
          -P ${PROJECT_SOURCE_DIR}/cmake/DosSegments.cmake
  BYPRODUCTS ${CMAKE_BINARY_DIR}/SXSETUP.EXE
  VERBATIM)

# SXSETUP.ZIP, the package for DOS users (cmake --build --preset dos --target dos-package).
set(dos_package ${CMAKE_BINARY_DIR}/SXSETUP.ZIP)
set(packer ${PROJECT_SOURCE_DIR}/cmake/DosPackage.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/ManualPages.cmake)
set(manual ${CMAKE_BINARY_DIR}/sxsetup-dos.1)
sx_manual_page(sxsetup-dos.1.in ${manual})
add_custom_command(OUTPUT ${dos_package}
  COMMAND ${CMAKE_COMMAND} -DEXE=${CMAKE_BINARY_DIR}/SXSETUP.EXE
          -DMANUAL=${manual} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
          -DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog -DVERSION=${PROJECT_VERSION}
          -DSTAGE=${CMAKE_BINARY_DIR}/package -DOUT=${dos_package} -P ${packer}
  DEPENDS sxsetup_dos ${CMAKE_BINARY_DIR}/SXSETUP.EXE ${manual}
          ${PROJECT_SOURCE_DIR}/LICENSE
          ${PROJECT_SOURCE_DIR}/debian/changelog ${packer}
  COMMENT "Packing SXSETUP.ZIP"
  VERBATIM)
add_custom_target(dos-package DEPENDS ${dos_package})
