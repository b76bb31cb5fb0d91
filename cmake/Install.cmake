# Installs both programs, their manual pages and sxconf's bash completion where a Unix user
# looks for them. The Debian package is built from debian/ (scripts/build-deb.sh).
include(GNUInstallDirs)

install(TARGETS sxsetup sxconf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The pages are installed compressed, as Debian keeps them.
find_program(SX_GZIP gzip REQUIRED)
set(sx_pages "")
foreach(page sxsetup.1 sxconf.1)
  set(compressed ${PROJECT_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/man/${page} ${PROJECT_BINARY_DIR}/man/${page}
    COMMAND ${SX_GZIP} -9nf ${PROJECT_BINARY_DIR}/man/${page}
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${page}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  list(APPEND sx_pages ${compressed})
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${sx_pages})
install(FILES ${sx_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${PROJECT_SOURCE_DIR}/completion/sxconf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
