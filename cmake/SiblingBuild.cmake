# sx_sibling_build(TARGET PRESET BUILD WHAT MISSING [TARGETS a,b] [SUMMARY start]): a build
# tree of another preset that the host build's tests use (the DOS program, the web page).
# Configures BUILD with PRESET once, when it is not configured yet, and adds the target
# TARGET, which brings WHAT in it up to date (see BuildSiblingTree.cmake). Every host build
# tree shares that one build, and one that is up to date costs a look at its files only.
# Sets MISSING to why the tree cannot be configured here, or to "" when it can.
function(sx_sibling_build target preset build what missing)
  cmake_parse_arguments(PARSE_ARGV 5 arg "" "TARGETS;SUMMARY" "")
  set(log ${CMAKE_BINARY_DIR}/${preset}-configure.log)
  if(NOT EXISTS ${build}/CMakeCache.txt)
    message(STATUS "Configuring the build of ${what} in ${build}")
    execute_process(
      COMMAND ${CMAKE_COMMAND} --preset ${preset} -S ${PROJECT_SOURCE_DIR} -B ${build}
      OUTPUT_FILE ${log} ERROR_FILE ${log} RESULT_VARIABLE failed)
    if(failed)
      # A half-configured tree would be taken for a configured one next time.
      file(REMOVE ${build}/CMakeCache.txt)
      set(${missing} "the build of ${what} cannot be configured here (see ${log})"
          PARENT_SCOPE)
      return()
    endif()
  endif()
  add_custom_target(${target} ALL
    COMMAND ${CMAKE_COMMAND} -DBUILD=${build} -DTARGETS=${arg_TARGETS}
            "-DSUMMARY=${arg_SUMMARY}" -P ${PROJECT_SOURCE_DIR}/cmake/BuildSiblingTree.cmake
    COMMENT "Bringing ${what} in ${build} up to date"
    VERBATIM)
  set(${missing} "" PARENT_SCOPE)
endfunction()
