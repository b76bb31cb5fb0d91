# The version and the release date are those of debian/changelog's newest entry: the programs,
# the manual pages, the DOS package and the page take them from here, so that all of them
# state what the Debian package says. Sets SX_VERSION, SX_RELEASE_DATE (YYYY-MM-DD) and
# SX_SOURCE_DATE_EPOCH (the entry's time, as dpkg derives SOURCE_DATE_EPOCH from it).
set(sx_changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sx_changelog})
file(STRINGS ${sx_changelog} sx_changelog_head REGEX "^sxsetup \\(" LIMIT_COUNT 1)
if(NOT sx_changelog_head MATCHES "^sxsetup \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\)")
  message(FATAL_ERROR "debian/changelog's first entry has no version N.N.N: ${sx_changelog_head}")
endif()
set(SX_VERSION ${CMAKE_MATCH_1})
file(STRINGS ${sx_changelog} sx_changelog_trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" sx_changelog_time "${sx_changelog_trailer}")
execute_process(COMMAND date -u -d "${sx_changelog_time}" +%s
                OUTPUT_VARIABLE SX_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u -d @${SX_SOURCE_DATE_EPOCH} +%Y-%m-%d
                OUTPUT_VARIABLE SX_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
