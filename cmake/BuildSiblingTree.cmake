# Builds another build tree that the host build's tests use (the DOS program, the web page):
#   cmake -DBUILD=TREE [-DTARGETS=a,b] [-DSUMMARY=START] -P BuildSiblingTree.cmake
# one host build at a time, printing the build's output only when it failed and, of a build
# that did something, the line that begins with START.
file(LOCK ${BUILD}/.host-build-lock GUARD PROCESS TIMEOUT 900)
set(targets all)
if(TARGETS)
  string(REPLACE "," ";" targets "${TARGETS}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${targets}
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The build in ${BUILD} failed:\n${output}")
endif()
if(SUMMARY)
  string(REGEX MATCH "${SUMMARY}[^\n]*" summary "${output}")
  if(summary)
    message("${summary}")
  endif()
endif()
