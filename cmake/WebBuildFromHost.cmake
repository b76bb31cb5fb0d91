# The web page for the browser tests: configures the web build (SX_WEB_BUILD, build/web by
# default) once, when it is not configured yet, and adds the target web_page, which builds it
# there. Every host build tree shares that one web build; one that is up to date costs a look
# at its files only. Without emscripten, or when the web build cannot be configured, nothing is
# added and the browser tests say what is missing.
find_program(SX_EMCC emcc)
if(NOT SX_EMCC)
  message(STATUS "emscripten is not installed: the web page is not built")
  return()
endif()
set(configure_log ${CMAKE_BINARY_DIR}/web-configure.log)
if(NOT EXISTS ${SX_WEB_BUILD}/CMakeCache.txt)
  message(STATUS "Configuring the web build in ${SX_WEB_BUILD}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} --preset web -S ${PROJECT_SOURCE_DIR} -B ${SX_WEB_BUILD}
    OUTPUT_FILE ${configure_log} ERROR_FILE ${configure_log} RESULT_VARIABLE failed)
  if(failed)
    # A half-configured tree would be taken for a configured one next time.
    file(REMOVE ${SX_WEB_BUILD}/CMakeCache.txt)
    message(STATUS "The web build cannot be configured here (see ${configure_log})")
    return()
  endif()
endif()
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -DBUILD=${SX_WEB_BUILD}
          -P ${PROJECT_SOURCE_DIR}/cmake/BuildSiblingTree.cmake
  COMMENT "Bringing the web page in ${SX_WEB_BUILD} up to date"
  VERBATIM)
