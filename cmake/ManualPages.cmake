# sx_manual_page(SOURCE OUTPUT): the custom command that makes the manual page OUTPUT from
# man/SOURCE and the shared parts it includes (see ManualPage.cmake).
function(sx_manual_page source output)
  file(GLOB parts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/shared/*.roff)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/man/${source} -DOUT=${output}
            -DVERSION=${PROJECT_VERSION} -DDATE=${SX_RELEASE_DATE}
            -P ${PROJECT_SOURCE_DIR}/cmake/ManualPage.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${source} ${parts}
            ${PROJECT_SOURCE_DIR}/cmake/ManualPage.cmake
    COMMENT "Making the manual page ${output}"
    VERBATIM)
endfunction()
