# Builds the DOS build in BUILD, and its ZIP package too when PACKAGE is true
# (cmake -DBUILD=... -DPACKAGE=ON -P BuildDosProgram.cmake), one host build at a time, and
# prints the build's output only when it failed.
file(LOCK ${BUILD}/.host-build-lock GUARD PROCESS TIMEOUT 900)
set(targets all)
if(PACKAGE)
  list(APPEND targets dos-package)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${targets}
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The DOS build in ${BUILD} failed:\n${output}")
endif()
# Of a build that did something, the line that says how full the segments are.
string(REGEX MATCH "SXSETUP.EXE: code segment[^\n]*" segments "${output}")
if(segments)
  message("${segments}")
endif()
