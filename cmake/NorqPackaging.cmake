# Installation as a Linux desktop application and a .deb package:
#   PREFIX/lib/norq-helper/   the program with the data it reads from its own folder
#   PREFIX/bin/norq-helper    a link to it (the program finds its folder through the link)
#   PREFIX/share/applications, share/icons, share/metainfo: launcher entry, icon, AppStream
#   PREFIX/share/man/man1/norq-helper.1.gz: the manual page
include(GNUInstallDirs)

set(NORQ_APP_ID example.pellanor.NorqRidovidoHelper)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/${NORQ_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/${NORQ_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/resources/pictures/app-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${NORQ_APP_ID}.svg)
# Manual pages are installed compressed, as Debian keeps them.
find_program(NORQ_GZIP gzip REQUIRED)
set(NORQ_MAN_PAGE ${CMAKE_BINARY_DIR}/man/norq-helper.1.gz)
add_custom_command(OUTPUT ${NORQ_MAN_PAGE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${NORQ_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/resources/man/norq-helper.1 > ${NORQ_MAN_PAGE}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/man/norq-helper.1
    VERBATIM)
add_custom_target(norq_man_page ALL DEPENDS ${NORQ_MAN_PAGE})
install(FILES ${NORQ_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    execute_process(COMMAND \${CMAKE_COMMAND} -E create_symlink
        ../${NORQ_INSTALL_PROGRAM_DIR}/norq-helper
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/norq-helper\")")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME norq-helper)
set(CPACK_PACKAGE_VENDOR Pellanor)
set(CPACK_PACKAGE_CONTACT "Pellanor <support@pellanor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Norq Ridovido Helper, a study aid for school students")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins the program loads at run time, which no library dependency names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6svg6, qt6-qpa-plugins")
include(CPack)
