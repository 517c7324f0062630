# The picture art: the catalogue (Resources/art/*.txt and our drawings in Resources/art/drawings/)
# composed from the pinned icon set and rasterised into one PNG per picture, at the size the
# manifest gives it, in the build tree's art/ folder, which the game searches after Resources/
# (found beside the executable through the links the top-level CMakeLists.txt makes, like
# Resources: docs/resources.md).
# Reruns only when the catalogue, a drawing, the manifest or the builder changes; only changed
# pictures are rasterised again. Without Node, rsvg-convert or the icon set (scripts/deps.sh
# installs all three) the configure stops, unless COOKING_REQUIRE_ART is off: then the game
# draws labelled boxes instead and says so once in its log.
# The Android app's build draws the art in its own Gradle task and packages it (android/build.gradle).
if(ANDROID)
  return()
endif()
set(COOKING_ART_DIR "${CMAKE_BINARY_DIR}/art")
# Only the pictures the game reads go with it (not the composed SVGs or the build's report),
# and with them the icon set's licence, which asks to go with copies of its icons.
install(DIRECTORY ${COOKING_ART_DIR} DESTINATION ${COOKING_DATA_DESTINATION} OPTIONAL
        FILES_MATCHING PATTERN "*.png" PATTERN "svg" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/docs/art-licence.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(COOKING_ICONS "${CMAKE_SOURCE_DIR}/scripts/art/node_modules/@iconify-json/fluent-emoji-flat/icons.json")
find_program(COOKING_NODE node)
find_program(COOKING_RSVG rsvg-convert)
option(COOKING_REQUIRE_ART "stop the configure when the picture art cannot be drawn" ON)
if(NOT COOKING_NODE OR NOT COOKING_RSVG OR NOT EXISTS "${COOKING_ICONS}")
  set(_why "the picture art needs node, rsvg-convert and the icon set: run scripts/deps.sh, then configure again")
  if(COOKING_REQUIRE_ART)
    message(FATAL_ERROR "${_why} (or configure with -DCOOKING_REQUIRE_ART=OFF for a game of labelled boxes)")
  endif()
  message(WARNING "Picture art not built: ${_why}")
  set(COOKING_ART_BUILT OFF)
  return()
endif()
set(COOKING_ART_BUILT ON)

file(GLOB COOKING_ART_INPUTS CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/Resources/art/*.txt ${CMAKE_SOURCE_DIR}/Resources/art/drawings/*.svg
     ${CMAKE_SOURCE_DIR}/Resources/manifest/*.txt ${CMAKE_SOURCE_DIR}/scripts/art/*.mjs)
add_custom_command(
  OUTPUT ${COOKING_ART_DIR}/report.txt
  COMMAND ${COOKING_NODE} ${CMAKE_SOURCE_DIR}/scripts/art/build.mjs --resources ${CMAKE_SOURCE_DIR}/Resources
          --icons ${COOKING_ICONS} --out ${COOKING_ART_DIR} --rasteriser ${COOKING_RSVG} --jobs 6
  DEPENDS ${COOKING_ART_INPUTS} ${COOKING_ICONS}
  COMMENT "Drawing the picture art"
  VERBATIM)
add_custom_target(art ALL DEPENDS ${COOKING_ART_DIR}/report.txt)
