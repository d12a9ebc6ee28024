# The frame-sheet developer tool writes into the build folder.
target_compile_definitions(orbivar PRIVATE ORBIVAR_DEVELOPER_FOLDER="${CMAKE_BINARY_DIR}")

# An installed game is one self-contained folder: the program with bitmaps/,
# sounds/ and the help document beside it (where the game looks for them), plus
# a desktop entry and an icon under share/.
install(TARGETS orbivar RUNTIME DESTINATION .)
install(DIRECTORY ${CMAKE_BINARY_DIR}/bitmaps ${CMAKE_BINARY_DIR}/sounds DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/Orbivar.PDF DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/orbivar.png DESTINATION share/icons/hicolor/256x256/apps)
install(FILES ${CMAKE_BINARY_DIR}/orbivar.png DESTINATION share/pixmaps)
# The entry names the program by its final path, known only when installing.
install(CODE "
  file(READ \"${CMAKE_SOURCE_DIR}/packaging/orbivar.desktop.in\" entry)
  string(REPLACE \"@ORBIVAR_PREFIX@\" \"\${CMAKE_INSTALL_PREFIX}\" entry \"\${entry}\")
  file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/orbivar.desktop\" \"\${entry}\")
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/orbivar.desktop\")
")
