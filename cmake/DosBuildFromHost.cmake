# The DOS program for the DOS tests: the DOS build (SX_DOS_BUILD, build/dos by default) as a
# sibling build tree with the target dos_program, which brings it up to date, with its ZIP
# package when SX_DOS_PACKAGE is set.
#
# Sets SX_DOS_MISSING to why the DOS program cannot be built here, or to "" when it can.
set(SX_DOS_MISSING "")
find_program(SX_DOS_GXX g++)
find_program(SX_DOS_LD ld)
find_program(SX_DOS_OBJCOPY objcopy)
if(NOT (SX_DOS_GXX AND SX_DOS_LD AND SX_DOS_OBJCOPY))
  set(SX_DOS_MISSING "the DOS build needs GNU g++, ld and objcopy")
  return()
endif()

set(dos_targets all)
if(SX_DOS_PACKAGE)
  set(dos_targets all,dos-package)
endif()
include(${PROJECT_SOURCE_DIR}/cmake/SiblingBuild.cmake)
sx_sibling_build(dos_program dos ${SX_DOS_BUILD} "the DOS program" SX_DOS_MISSING
                 TARGETS ${dos_targets} SUMMARY "SXSETUP.EXE: code segment")
