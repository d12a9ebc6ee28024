# Read by cpack once per generator: a Debian package puts the game in /usr/games,
# where Debian's policy wants the programs of games, and lists its guide with
# doc-base; other layouts keep bin/ (cmake/Install.cmake).
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_CUSTOM_INSTALL_VARIABLES "ORBIVAR_DEBIAN_PACKAGE=ON")
endif()
