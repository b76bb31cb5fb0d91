# The web page for the browser tests: the web build (SX_WEB_BUILD, build/web by default) as a
# sibling build tree with the target web_page, which brings it up to date. Without emscripten,
# or when the web build cannot be configured, nothing is added and the browser tests say what
# is missing.
find_program(SX_EMCC emcc)
if(NOT SX_EMCC)
  message(STATUS "emscripten is not installed: the web page is not built")
  return()
endif()
include(${PROJECT_SOURCE_DIR}/cmake/SiblingBuild.cmake)
sx_sibling_build(web_page web ${SX_WEB_BUILD} "the web page" missing)
if(missing)
  message(STATUS "The web page is not built: ${missing}")
endif()
