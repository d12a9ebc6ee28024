# Installs like any Linux game: the program in bin/, everything it reads at run
# time (pictures, sounds and the guide) in share/orbivar/, the licence and
# changelog in share/doc/orbivar/, the manual page, the desktop entry, icons and
# AppStream data where man, desktops and software centres look. The guide is not
# under share/doc: containers and minimal systems leave that out, as Debian's
# policy allows, and Help must still work there. The program finds its files
# relative to itself, so any prefix works and nothing of the build folder ends
# up in an installed copy. debian/rules installs with ORBIVAR_DEBIAN_LAYOUT on.
include(GNUInstallDirs)

set(ORBIVAR_APP_ID io.github.orbivar.Orbivar)
set(ORBIVAR_DATA_DIR ${CMAKE_INSTALL_DATADIR}/orbivar)
set(ORBIVAR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/orbivar)

option(ORBIVAR_DEBIAN_LAYOUT
       "Install as the Debian package: the program in games/, the licence and changelog left to debhelper" OFF)
if(ORBIVAR_DEBIAN_LAYOUT)
  # Where Debian's policy wants the programs of games.
  set(ORBIVAR_PROGRAM_DIR games)
else()
  set(ORBIVAR_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS orbivar RUNTIME DESTINATION ${ORBIVAR_PROGRAM_DIR})
# A stripped copy also loses the compilers' version notes, as Debian's own
# packages do.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ORBIVAR_PROGRAM_DIR}/orbivar\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(DIRECTORY ${CMAKE_BINARY_DIR}/bitmaps ${CMAKE_BINARY_DIR}/sounds ${CMAKE_BINARY_DIR}/help
        DESTINATION ${ORBIVAR_DATA_DIR})
install(FILES ${CMAKE_BINARY_DIR}/Orbivar.PDF ${CMAKE_BINARY_DIR}/Orbivar_de.PDF ${CMAKE_BINARY_DIR}/Orbivar_es.PDF
        DESTINATION ${ORBIVAR_DATA_DIR})
install(FILES ${ORBIVAR_QM_FILES} DESTINATION ${ORBIVAR_DATA_DIR}/translations)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual page and the changelog compressed as Debian ships them: gzip -9,
# with no name or time stamp inside, so every build gives the same bytes.
set(ORBIVAR_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(ORBIVAR_COMPRESSED_DOCS)
foreach(doc packaging/orbivar.6 debian/changelog)
  get_filename_component(name ${doc} NAME)
  add_custom_command(
    OUTPUT ${ORBIVAR_PACKAGING_OUT}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${doc} ${ORBIVAR_PACKAGING_OUT}/${name}
    COMMAND gzip -9nf ${ORBIVAR_PACKAGING_OUT}/${name}
    DEPENDS ${CMAKE_SOURCE_DIR}/${doc}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND ORBIVAR_COMPRESSED_DOCS ${ORBIVAR_PACKAGING_OUT}/${name}.gz)
endforeach()
# The manual page in the other languages the game speaks, where man looks for them.
foreach(language de es)
  set(page ${ORBIVAR_PACKAGING_OUT}/man/${language}/orbivar.6)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/man/${language}/orbivar.6 ${page}
    COMMAND gzip -9nf ${page}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/man/${language}/orbivar.6
    COMMENT "Compressing the ${language} manual page"
    VERBATIM)
  list(APPEND ORBIVAR_COMPRESSED_DOCS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man6)
endforeach()
add_custom_target(orbivar_compressed_docs ALL DEPENDS ${ORBIVAR_COMPRESSED_DOCS})
# Built with the program, so that a build of the program alone (scripts/play) installs.
add_dependencies(orbivar orbivar_compressed_docs)
install(FILES ${ORBIVAR_PACKAGING_OUT}/orbivar.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
if(NOT ORBIVAR_DEBIAN_LAYOUT)
  install(FILES ${ORBIVAR_PACKAGING_OUT}/changelog.gz ${CMAKE_SOURCE_DIR}/debian/copyright
          DESTINATION ${ORBIVAR_DOC_DIR})
endif()

# The entry names the program by its full path, known only when installing, so
# that a copy under a prefix outside PATH still starts from the menu. It is
# written aside first so that file(INSTALL) gives it and its folder the modes a
# package wants; one copy per destination, as two installs may run at once.
install(CODE "
  string(MD5 destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(entry \"${ORBIVAR_PACKAGING_OUT}/entries/\${destination}/${ORBIVAR_APP_ID}.desktop\")
  file(READ \"${CMAKE_SOURCE_DIR}/packaging/${ORBIVAR_APP_ID}.desktop.in\" text)
  string(REPLACE \"@ORBIVAR_PROGRAM@\" \"\${CMAKE_INSTALL_PREFIX}/${ORBIVAR_PROGRAM_DIR}/orbivar\" text \"\${text}\")
  file(WRITE \"\${entry}\" \"\${text}\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE FILES \"\${entry}\")
")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${ORBIVAR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
