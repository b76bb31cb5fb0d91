# The DOS program for the DOS tests: configures the DOS build (SX_DOS_BUILD, build/dos by
# default) once, when it is not configured yet, and adds the target dos_program, which builds
# it there, with its ZIP package when SX_DOS_PACKAGE is set. Every host build tree shares that
# one DOS build, and a DOS build that is up to date costs a look at its files only.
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

set(configure_log ${CMAKE_BINARY_DIR}/dos-configure.log)
if(NOT EXISTS ${SX_DOS_BUILD}/CMakeCache.txt)
  message(STATUS "Configuring the DOS build in ${SX_DOS_BUILD}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} --preset dos -S ${PROJECT_SOURCE_DIR} -B ${SX_DOS_BUILD}
    OUTPUT_FILE ${configure_log} ERROR_FILE ${configure_log} RESULT_VARIABLE failed)
  if(failed)
    # A half-configured tree would be taken for a configured one next time.
    file(REMOVE ${SX_DOS_BUILD}/CMakeCache.txt)
    set(SX_DOS_MISSING "the DOS build cannot be configured here (see ${configure_log})")
    return()
  endif()
endif()

set(dos_targets all)
if(SX_DOS_PACKAGE)
  set(dos_targets all,dos-package)
endif()
add_custom_target(dos_program ALL
  COMMAND ${CMAKE_COMMAND} -DBUILD=${SX_DOS_BUILD} -DTARGETS=${dos_targets}
          "-DSUMMARY=SXSETUP.EXE: code segment"
          -P ${PROJECT_SOURCE_DIR}/cmake/BuildSiblingTree.cmake
  COMMENT "Bringing the DOS program in ${SX_DOS_BUILD} up to date"
  VERBATIM)
