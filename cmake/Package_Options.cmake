# Read by cpack once per generator: a Debian package puts the game in /usr/games,
# where Debian's policy wants the programs of games; other layouts keep bin/.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_CUSTOM_INSTALL_VARIABLES "ORBIVAR_PROGRAM_DIR=games")
endif()
