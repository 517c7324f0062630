# The game in a web browser (the web preset, docs/web.md). build/web/page/ holds all a site
# serves: index.html and page.js (the page around the game), cooking.js and cooking.wasm (the
# game), cooking.data (the resources, the drawn art and the font, preloaded as one package) and
# licences/.
if(NOT EMSCRIPTEN)
  return()
endif()
set(COOKING_PAGE_DIR ${CMAKE_BINARY_DIR}/page)

# What the game reads at run time, gathered in one folder whose tree is the page's file system
# (cmake/web/GatherFiles.cmake): the game's files of Resources, the drawn pictures, the font.
set(COOKING_WEB_FILES ${CMAKE_BINARY_DIR}/web-files)
set(COOKING_WEB_FONT /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf)
set(COOKING_WEB_FONT_LICENCE /usr/share/doc/fonts-quicksand/copyright)
file(GLOB_RECURSE _cooking_resources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Resources/*)
add_custom_command(
  OUTPUT ${COOKING_WEB_FILES}.stamp
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DART=${CMAKE_BINARY_DIR}/art -DOUT=${COOKING_WEB_FILES}
          -DFONT=${COOKING_WEB_FONT} -DFONT_LICENCE=${COOKING_WEB_FONT_LICENCE}
          -P ${CMAKE_SOURCE_DIR}/cmake/web/GatherFiles.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${COOKING_WEB_FILES}.stamp
  DEPENDS ${_cooking_resources} ${COOKING_WEB_FONT} ${CMAKE_SOURCE_DIR}/cmake/web/GatherFiles.cmake
          ${CMAKE_SOURCE_DIR}/cmake/GameFiles.cmake $<$<TARGET_EXISTS:art>:${CMAKE_BINARY_DIR}/art/report.txt>
  COMMENT "Gathering the page's files"
  VERBATIM)
add_custom_target(web_files DEPENDS ${COOKING_WEB_FILES}.stamp)
if(TARGET art)
  add_dependencies(web_files art)
endif()

# The package: cooking.data and its loader cooking-data.js, which the page loads before the game.
# One package for both builds of the game below.
find_program(COOKING_PYTHON python3 REQUIRED)
add_custom_command(
  OUTPUT ${COOKING_PAGE_DIR}/cooking.data ${COOKING_PAGE_DIR}/cooking-data.js
  COMMAND ${COOKING_PYTHON} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${COOKING_PAGE_DIR}/cooking.data
          --preload ${COOKING_WEB_FILES}@/ --js-output=${COOKING_PAGE_DIR}/cooking-data.js
  DEPENDS ${COOKING_WEB_FILES}.stamp
  COMMENT "Packing the page's files"
  VERBATIM)
add_custom_target(web_package ALL DEPENDS ${COOKING_PAGE_DIR}/cooking.data ${COOKING_PAGE_DIR}/cooking-data.js)
add_dependencies(web_package web_files)

# The game, twice: cooking.js/.wasm, which a player loads, and cooking-autoplay.js/.wasm, which
# the page loads for ?autoplay=: the autoplay steps frames itself and hands the browser its turn
# once per display frame (Asyncify), which makes the program half as large again; a player's
# download stays without it.
function(cooking_web_game target name)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/app/WebMain.cpp)
  target_link_libraries(${target} PRIVATE app_lib platform_web)
  add_dependencies(${target} web_package)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${COOKING_PAGE_DIR})
  target_link_options(${target} PRIVATE
    # Emscripten's own downloadable libraries are not used: SDL comes from its source tree.
    -sUSE_SDL=0
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    # The package is loaded by its own script (cooking-data.js); the stored progress lives in
    # IndexedDB (the page mounts it, the store copies to it).
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    # SDL's sound calls these library functions of emscripten's (a file: their names begin with $).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web/library-functions.txt
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString)
  # emcc's JavaScript optimiser needs Debian's acorn (node-acorn, in /usr/share/nodejs), which a
  # Node from elsewhere does not look for.
  set_property(TARGET ${target} PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
endfunction()
cooking_web_game(cooking_web cooking)
cooking_web_game(cooking_web_autoplay cooking-autoplay)
target_compile_definitions(cooking_web_autoplay PRIVATE COOKING_WEB_AUTOPLAY=1)
target_link_options(cooking_web_autoplay PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144)

# The page itself, copied beside the game, and the licences a site that serves it passes on: the
# game's, the icon set's (its pictures are drawn from it) and the font's.
foreach(_page index.html page.js)
  configure_file(${CMAKE_SOURCE_DIR}/platform/web/page/${_page} ${COOKING_PAGE_DIR}/${_page} COPYONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${COOKING_PAGE_DIR}/licences/LICENSE.txt COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/docs/art-licence.md ${COOKING_PAGE_DIR}/licences/art-licence.md COPYONLY)
configure_file(${COOKING_WEB_FONT_LICENCE} ${COOKING_PAGE_DIR}/licences/Quicksand-licence.txt COPYONLY)
