# What a Linux packager checks: the menu entry and the AppStream metadata pass their validators,
# and the installed game (with the build's install layout, share/games in ./test) plays the
# first level from another folder with every sound, particle file and picture.
if(NOT TARGET cooking OR ANDROID)
  return()
endif()
find_program(COOKING_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(COOKING_APPSTREAMCLI appstreamcli REQUIRED)
add_test(NAME packaging.desktop_file_is_valid
         COMMAND ${COOKING_DESKTOP_FILE_VALIDATE} ${CMAKE_BINARY_DIR}/packaging/${COOKING_APP_ID}.desktop)
add_test(NAME packaging.appstream_metadata_is_valid
         COMMAND ${COOKING_APPSTREAMCLI} validate --no-net --pedantic ${CMAKE_BINARY_DIR}/packaging/${COOKING_APP_ID}.metainfo.xml)
set_tests_properties(packaging.desktop_file_is_valid packaging.appstream_metadata_is_valid PROPERTIES LABELS packaging)

add_test(NAME packaging.installed_game_plays_a_level_with_all_its_files
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/installed
          -DBINDIR=${CMAKE_INSTALL_BINDIR} -DDATA=${COOKING_DATA_DESTINATION} -DDATAROOT=${CMAKE_INSTALL_DATAROOTDIR}
          -DDOCDIR=${CMAKE_INSTALL_DOCDIR} -DMANDIR=${CMAKE_INSTALL_MANDIR} -DAPP_ID=${COOKING_APP_ID}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/InstalledGame.cmake)
set_tests_properties(packaging.installed_game_plays_a_level_with_all_its_files PROPERTIES
  LABELS packaging TIMEOUT 300 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
