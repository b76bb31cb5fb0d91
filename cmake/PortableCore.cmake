# The portable core: all but the platform backends (each in its folder under platform/), the
# entry points, sxconf and the tools.
set(SX_CORE_SOURCES_REGEX "/src/(settingsfile|screen|questions|run)/|/src/platform/[^/]+\\.cpp$")

# sx_core_objects(NAME): an object library NAME of the portable core's part of sx_core's
# sources, as the source folders list them.
function(sx_core_objects name)
  get_target_property(core_sources sx_core SOURCES)
  list(FILTER core_sources INCLUDE REGEX "${SX_CORE_SOURCES_REGEX}")
  add_library(${name} OBJECT ${core_sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()

# sx_core_for_platform(NAME): for a build of the core alone on another platform (DOS, the
# page), the folders add their sources to sx_core, which is never built there, and NAME is
# the object library of the core compiled for that platform.
macro(sx_core_for_platform name)
  add_library(sx_core STATIC EXCLUDE_FROM_ALL)
  foreach(folder platform settingsfile screen questions run)
    add_subdirectory(src/${folder})
  endforeach()
  sx_core_objects(${name})
endmacro()
