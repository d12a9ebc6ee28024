# The game's catalogues: each translations/orbivar_LANG.ts is compiled into
# translations/orbivar_LANG.qm beside the program, where the game looks first,
# and installed with its other data. lrelease comes with Debian's qt6-l10n-tools,
# which ships no CMake package of its own, so it is called directly.
find_program(ORBIVAR_LRELEASE NAMES lrelease lrelease-qt6
             HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin
             DOC "Qt's lrelease (Debian: qt6-l10n-tools)" REQUIRED)
file(GLOB ORBIVAR_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/orbivar_*.ts)
set(ORBIVAR_QM_FILES)
foreach(ts ${ORBIVAR_TS_FILES})
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${CMAKE_BINARY_DIR}/translations/${name}.qm)
  add_custom_command(
    OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
    COMMAND ${ORBIVAR_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Compiling ${name}.ts"
    VERBATIM)
  list(APPEND ORBIVAR_QM_FILES ${qm})
endforeach()
add_custom_target(orbivar_translations ALL DEPENDS ${ORBIVAR_QM_FILES})
