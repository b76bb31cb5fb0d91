# sx_manual_page(SOURCE OUTPUT): the custom command that makes the manual page OUTPUT from
# man/SOURCE and the shared parts it includes (see ManualPage.cmake).
set(sx_manual_parts description exit-codes keys questions)
list(TRANSFORM sx_manual_parts REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/man/shared/\\1.roff")
function(sx_manual_page source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/man/${source} -DOUT=${output}
            -DVERSION=${PROJECT_VERSION} -DDATE=${SX_RELEASE_DATE}
            -P ${PROJECT_SOURCE_DIR}/cmake/ManualPage.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${source} ${sx_manual_parts}
            ${PROJECT_SOURCE_DIR}/cmake/ManualPage.cmake
    COMMENT "Making the manual page ${output}"
    VERBATIM)
endfunction()
