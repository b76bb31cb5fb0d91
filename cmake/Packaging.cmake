# Installs both programs and their manual pages where a Unix user looks for them, and builds
# a Debian package of them with CPack (cpack -G DEB in the build folder).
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sxsetup)
set(CPACK_PACKAGE_VENDOR "SXSetup developers")
set(CPACK_PACKAGE_CONTACT "SXSetup developers <sxsetup@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "configuration utility for the settings of Sentinex program files")
set(CPACK_PACKAGE_DESCRIPTION
    "sxsetup edits, in a full-screen dialogue, the settings stored in the program file of
Sentinex, a memory-resident keyboard locker; sxconf shows, checks and changes them from
the command line, with the same rules and the same bytes as the dialogue.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY sxsetup)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
