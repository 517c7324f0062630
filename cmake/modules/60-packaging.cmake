# What a desktop install needs beside the program and its files: the menu entry, its icon (the
# title screen's chef, drawn from the picture art), the AppStream metadata software centres
# read, the man page and the licences. All named after the app's id (COOKING_APP_ID, from
# android/gradle.properties: 20-game.cmake).
if(ANDROID OR NOT TARGET cooking)
  return()
endif()
set(COOKING_PACKAGING_DIR "${CMAKE_BINARY_DIR}/packaging")
configure_file(${CMAKE_SOURCE_DIR}/packaging/cooking.desktop.in ${COOKING_PACKAGING_DIR}/${COOKING_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/cooking.metainfo.xml.in
               ${COOKING_PACKAGING_DIR}/${COOKING_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/cooking.6.in ${COOKING_PACKAGING_DIR}/cooking.6 @ONLY)

# The menu entry, the metadata and the icon go where desktops look for them (share/), wherever
# the game's own files go (share/games/cooking, say).
install(FILES ${COOKING_PACKAGING_DIR}/${COOKING_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${COOKING_PACKAGING_DIR}/${COOKING_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${COOKING_PACKAGING_DIR}/cooking.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon: the chef's head and shoulders, 256 pixels square, from the chef's composed SVG.
if(COOKING_ART_BUILT)
  set(_icon ${COOKING_PACKAGING_DIR}/${COOKING_APP_ID}.png)
  add_custom_command(
    OUTPUT ${_icon}
    COMMAND ${CMAKE_COMMAND} -DRSVG=${COOKING_RSVG} -DSVG=${COOKING_ART_DIR}/svg/MainScreen_Charecter.svg -DSIZE=256
            -DOUT=${_icon} -P ${CMAKE_SOURCE_DIR}/cmake/DrawIcon.cmake
    DEPENDS ${COOKING_ART_DIR}/report.txt ${CMAKE_SOURCE_DIR}/cmake/DrawIcon.cmake
    COMMENT "Drawing the game's icon"
    VERBATIM)
  add_custom_target(icon ALL DEPENDS ${_icon})
  install(FILES ${_icon} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/256x256/apps)
endif()
