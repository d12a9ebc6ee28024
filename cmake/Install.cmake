# Installs like any Linux game: the program in bin/, its pictures and sounds in
# share/orbivar/, the guide in share/doc/orbivar/, the desktop entry, icons and
# AppStream data where desktops and software centres look. The program finds
# its files relative to itself, so any prefix works and nothing of the build
# folder ends up in an installed copy. `cpack -G DEB` packs the same tree.
include(GNUInstallDirs)

set(ORBIVAR_APP_ID io.github.orbivar.Orbivar)
set(ORBIVAR_DATA_DIR ${CMAKE_INSTALL_DATADIR}/orbivar)
set(ORBIVAR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/orbivar)

install(TARGETS orbivar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/bitmaps ${CMAKE_BINARY_DIR}/sounds DESTINATION ${ORBIVAR_DATA_DIR})
install(FILES ${CMAKE_BINARY_DIR}/Orbivar.PDF DESTINATION ${ORBIVAR_DOC_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/help DESTINATION ${ORBIVAR_DOC_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# The entry names the program by its full path, known only when installing, so
# that a copy under a prefix outside PATH still starts from the menu.
install(CODE "
  set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/orbivar\")
  set(entry_folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
  file(READ \"${CMAKE_SOURCE_DIR}/packaging/${ORBIVAR_APP_ID}.desktop.in\" entry)
  string(REPLACE \"@ORBIVAR_PROGRAM@\" \"\${program}\" entry \"\${entry}\")
  file(MAKE_DIRECTORY \"\${entry_folder}\")
  file(WRITE \"\${entry_folder}/${ORBIVAR_APP_ID}.desktop\" \"\${entry}\")
  message(STATUS \"Installing: \${entry_folder}/${ORBIVAR_APP_ID}.desktop\")
")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${ORBIVAR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME orbivar)
set(CPACK_PACKAGE_VENDOR "The Orbivar Simulator team")
set(CPACK_PACKAGE_CONTACT "The Orbivar Simulator team <orbivar@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Space-combat arcade cabinet, playable with one key")
set(CPACK_PACKAGE_DESCRIPTION
    "One or two players each steer a rocket that turns, thrusts and fires, against a formation
of flying saucers or against each other. By default each player plays with a single key.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://orbivar.github.io/")
set(CPACK_PACKAGE_INSTALL_DIRECTORY orbivar)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Packs through DESTDIR, so the entry's path is /usr/bin/orbivar, not the staging folder's.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps names the libraries the program links. Not linked, so named
# here: the desktop's document opener (without it the guide shows in the game's
# own window) and the face the settings window is laid out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-dejavu-core")
set(CPACK_GENERATOR DEB)
include(CPack)
