# Installs like any Linux game: the program in bin/, its pictures and sounds in
# share/orbivar/, the guide, licence and changelog in share/doc/orbivar/, the
# manual page, the desktop entry, icons and AppStream data where man, desktops
# and software centres look. The program finds its files relative to itself, so
# any prefix works and nothing of the build folder ends up in an installed copy.
# `cpack -G DEB` packs the same tree, with the program in /usr/games as Debian's
# policy wants of games (cmake/Package_Options.cmake).
include(GNUInstallDirs)

set(ORBIVAR_APP_ID io.github.orbivar.Orbivar)
set(ORBIVAR_DATA_DIR ${CMAKE_INSTALL_DATADIR}/orbivar)
set(ORBIVAR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/orbivar)

# The program's folder is chosen when installing, not here: cpack sets
# ORBIVAR_DEBIAN_PACKAGE for a Debian package, which puts it in games/; a plain
# install keeps bin/.
install(CODE "if(ORBIVAR_DEBIAN_PACKAGE)
  set(ORBIVAR_PROGRAM_DIR games)
else()
  set(ORBIVAR_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
endif()")
install(TARGETS orbivar RUNTIME DESTINATION \${ORBIVAR_PROGRAM_DIR})
# A stripped copy also loses the compilers' version notes, as Debian's own
# packages do.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${ORBIVAR_PROGRAM_DIR}/orbivar\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(DIRECTORY ${CMAKE_BINARY_DIR}/bitmaps ${CMAKE_BINARY_DIR}/sounds DESTINATION ${ORBIVAR_DATA_DIR})
install(FILES ${CMAKE_BINARY_DIR}/Orbivar.PDF DESTINATION ${ORBIVAR_DOC_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/help DESTINATION ${ORBIVAR_DOC_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual page and the changelog compressed as Debian ships them: gzip -9,
# with no name or time stamp inside, so every build gives the same bytes.
set(ORBIVAR_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(ORBIVAR_COMPRESSED_DOCS)
foreach(doc orbivar.6 changelog)
  add_custom_command(
    OUTPUT ${ORBIVAR_PACKAGING_OUT}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/${doc} ${ORBIVAR_PACKAGING_OUT}/${doc}
    COMMAND gzip -9nf ${ORBIVAR_PACKAGING_OUT}/${doc}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${doc}
    COMMENT "Compressing ${doc}"
    VERBATIM)
  list(APPEND ORBIVAR_COMPRESSED_DOCS ${ORBIVAR_PACKAGING_OUT}/${doc}.gz)
endforeach()
add_custom_target(orbivar_compressed_docs ALL DEPENDS ${ORBIVAR_COMPRESSED_DOCS})
install(FILES ${ORBIVAR_PACKAGING_OUT}/orbivar.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${ORBIVAR_PACKAGING_OUT}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${ORBIVAR_DOC_DIR})
# Lists the guide in Debian's documentation index; its paths are the package's.
install(CODE "if(ORBIVAR_DEBIAN_PACKAGE)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/doc-base\" TYPE FILE
       RENAME orbivar FILES \"${CMAKE_SOURCE_DIR}/packaging/orbivar.doc-base\")
endif()")

# The entry names the program by its full path, known only when installing, so
# that a copy under a prefix outside PATH still starts from the menu. It is
# written aside first so that file(INSTALL) gives it and its folder the modes a
# package wants; one copy per destination, as cpack and an install may run at once.
install(CODE "
  string(MD5 destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(entry \"${ORBIVAR_PACKAGING_OUT}/entries/\${destination}/${ORBIVAR_APP_ID}.desktop\")
  file(READ \"${CMAKE_SOURCE_DIR}/packaging/${ORBIVAR_APP_ID}.desktop.in\" text)
  string(REPLACE \"@ORBIVAR_PROGRAM@\" \"\${CMAKE_INSTALL_PREFIX}/\${ORBIVAR_PROGRAM_DIR}/orbivar\" text \"\${text}\")
  file(WRITE \"\${entry}\" \"\${text}\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE FILES \"\${entry}\")
")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${ORBIVAR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME orbivar)
set(CPACK_PACKAGE_VENDOR "The Orbivar Simulator team")
set(CPACK_PACKAGE_CONTACT "The Orbivar Simulator team <orbivar@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Space-combat arcade cabinet, playable with one key")
# Debian's tools show the description in 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "One or two players each steer a rocket that turns, thrusts and fires,
against a formation of flying saucers or against each other. By default
each player plays with a single key, mouse button or gamepad button.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://orbivar.github.io/")
set(CPACK_PACKAGE_INSTALL_DIRECTORY orbivar)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Packs through DESTDIR, so the entry's path is /usr/games/orbivar, not the staging folder's.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/Package_Options.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps names the libraries the program links. Not linked, so named
# here: the desktop's document opener (without it the guide shows in the game's
# own window) and the face the settings window is laid out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-dejavu-core")
set(CPACK_GENERATOR DEB)
include(CPack)
