# Installs both programs, their manual pages and sxconf's bash completion where a Unix user
# looks for them. The Debian package is built from debian/ (scripts/build-deb.sh).
include(GNUInstallDirs)

install(TARGETS sxsetup sxconf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The pages are made in man/ of the build (with the DOS program's page, which the tests read
# too) and installed compressed, as Debian keeps them.
include(${PROJECT_SOURCE_DIR}/cmake/ManualPages.cmake)
find_program(SX_GZIP gzip REQUIRED)
set(man ${PROJECT_BINARY_DIR}/man)
sx_manual_page(sxsetup-dos.1.in ${man}/sxsetup-dos.1)
set(sx_pages ${man}/sxsetup-dos.1)
foreach(page sxsetup.1 sxconf.1)
  sx_manual_page(${page}.in ${man}/${page})
  add_custom_command(OUTPUT ${man}/${page}.gz
    COMMAND ${SX_GZIP} -9nkf ${man}/${page}
    DEPENDS ${man}/${page}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  list(APPEND sx_pages ${man}/${page} ${man}/${page}.gz)
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${sx_pages})
install(FILES ${man}/sxsetup.1.gz ${man}/sxconf.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${PROJECT_SOURCE_DIR}/completion/sxconf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
