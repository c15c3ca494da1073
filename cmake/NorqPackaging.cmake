# Installation as a Linux desktop application and a .deb package:
#   PREFIX/lib/norq-helper/   the program and the relay, with the data the program reads from
#                             its own folder
#   PREFIX/bin/norq-helper, PREFIX/bin/norq-chat-relay   links to them (the program finds its
#                             folder through the link)
#   PREFIX/share/applications, share/icons, share/metainfo: launcher entry, icon, AppStream
#   PREFIX/share/man/man1: both manual pages, compressed
#   PREFIX/share/doc/norq-helper: the copyright file and the changelog, as Debian asks
include(GNUInstallDirs)

set(NORQ_APP_ID example.pellanor.NorqRidovidoHelper)
set(NORQ_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/norq-helper)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/${NORQ_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/${NORQ_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/resources/pictures/app-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${NORQ_APP_ID}.svg)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${NORQ_DOC_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME norq-helper)

# Manual pages and the changelog are installed compressed, as Debian keeps them: at the
# highest level and without a time stamp, so that every build gives the same bytes.
find_program(NORQ_GZIP gzip REQUIRED)
set(NORQ_COMPRESSED_DIR ${CMAKE_BINARY_DIR}/compressed)
set(NORQ_COMPRESSED_FILES "")
function(norq_install_compressed source destination)
    get_filename_component(name ${source} NAME)
    set(compressed ${NORQ_COMPRESSED_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${NORQ_COMPRESSED_DIR}
        COMMAND ${NORQ_GZIP} -9n -c ${source} > ${compressed}
        DEPENDS ${source}
        VERBATIM)
    install(FILES ${compressed} DESTINATION ${destination})
    set(NORQ_COMPRESSED_FILES ${NORQ_COMPRESSED_FILES} ${compressed} PARENT_SCOPE)
endfunction()
norq_install_compressed(${CMAKE_SOURCE_DIR}/resources/man/norq-helper.1 ${CMAKE_INSTALL_MANDIR}/man1)
norq_install_compressed(${CMAKE_SOURCE_DIR}/packaging/norq-chat-relay.1 ${CMAKE_INSTALL_MANDIR}/man1)
norq_install_compressed(${CMAKE_SOURCE_DIR}/packaging/changelog ${NORQ_DOC_DIR})
add_custom_target(norq_compressed_files ALL DEPENDS ${NORQ_COMPRESSED_FILES})

# The commands on the PATH are relative links into the program's folder.
foreach(link IN ITEMS "norq-helper:norq-helper" "norq-chat-relay:chat-relay")
    string(REPLACE ":" ";" link ${link})
    list(GET link 0 command)
    list(GET link 1 program)
    install(CODE "
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        execute_process(COMMAND \${CMAKE_COMMAND} -E create_symlink
            ../${NORQ_INSTALL_PROGRAM_DIR}/${program}
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${command}\")")
endforeach()

# A stripped install (cpack strips) also drops the compiler's notes, as Debian's own
# packages do.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program norq-helper chat-relay)
            execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${NORQ_INSTALL_PROGRAM_DIR}/\${program}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME norq-helper)
set(CPACK_PACKAGE_VENDOR Pellanor)
set(CPACK_PACKAGE_CONTACT "Pellanor <support@pellanor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "study aid for school students")
set(CPACK_PACKAGE_DESCRIPTION [=[
The Norq Ridovido Helper is a desktop study aid for school students. A hub
opens six subject helpers: physics and math formula calculators, a chemistry
helper (periodic table, molar mass, naming guides, equation calculators),
history and astronomy reading pages, and guides to the MLA, APA and Chicago
citation styles. Every number it works out is written with 15 significant
digits.

A Live Help window chats with anyone connected to the same chat server;
nobody moderates that chat. The package includes norq-chat-relay, a small
chat server to try Live Help with on one computer or a home network.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.pellanor.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins the program loads at run time, which no library dependency names: the SQLite
# driver and the display platforms. (The SVG plugins come with libqt6svg6, which the
# program links.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins")
include(CPack)

# The launcher entry and the metainfo go through the validators that desktops and software
# centres apply; tools/install-deps.sh installs both.
if(NORQ_BUILD_TESTS)
    find_program(NORQ_DESKTOP_FILE_VALIDATE desktop-file-validate)
    find_program(NORQ_APPSTREAMCLI appstreamcli)
    if(NORQ_DESKTOP_FILE_VALIDATE AND NORQ_APPSTREAMCLI)
        add_test(NAME packaging_desktop_entry COMMAND ${NORQ_DESKTOP_FILE_VALIDATE}
                 ${CMAKE_SOURCE_DIR}/resources/desktop/${NORQ_APP_ID}.desktop)
        add_test(NAME packaging_metainfo COMMAND ${NORQ_APPSTREAMCLI} validate --pedantic --no-net
                 ${CMAKE_SOURCE_DIR}/resources/desktop/${NORQ_APP_ID}.metainfo.xml)
        # desktop-file-validate fails only on errors; its warnings and hints (two main
        # categories, for one) fail here too.
        set_tests_properties(packaging_desktop_entry PROPERTIES
                             FAIL_REGULAR_EXPRESSION "error:|warning:|hint:")
    else()
        message(STATUS "desktop-file-validate or appstreamcli missing: packaging checks not run")
    endif()
endif()
