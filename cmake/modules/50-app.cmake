# The game's host: one run of the game (GameSession) and the window a person plays it in
# (GameHost). It is all the phone's library holds besides the game (55-library.cmake).
set(GAME_HOST_SOURCES ${CMAKE_SOURCE_DIR}/app/GameSession.cpp ${CMAKE_SOURCE_DIR}/app/GameHost.cpp)
add_library(game_host STATIC ${GAME_HOST_SOURCES})
target_link_libraries(game_host PUBLIC game platform_sdl platform_ads engine)

# The desktop tools (app_lib): the command line, the script runner, state dumps, screenshots and
# the autoplay, headless or driving the host's window; linked by the `cooking` executable and
# the tests, never by the phone's library.
file(GLOB APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
# The three entries: main() of the executable, SDL_main() of the shared library (55-library.cmake),
# main() of the web page (52-web.cmake).
list(REMOVE_ITEM APP_SOURCES ${CMAKE_SOURCE_DIR}/app/main.cpp ${CMAKE_SOURCE_DIR}/app/LibraryMain.cpp
     ${CMAKE_SOURCE_DIR}/app/WebMain.cpp ${GAME_HOST_SOURCES})
# Without the autoplay library, --autoplay says that it is not there.
if(TARGET autoplay)
  list(REMOVE_ITEM APP_SOURCES ${CMAKE_SOURCE_DIR}/app/AutoplayMissing.cpp)
else()
  list(REMOVE_ITEM APP_SOURCES ${CMAKE_SOURCE_DIR}/app/AutoplayRun.cpp)
endif()
add_library(app_lib STATIC ${APP_SOURCES})
# `cooking --version` says the project's version.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/app/CommandLine.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             COOKING_VERSION="${PROJECT_VERSION}")
target_link_libraries(app_lib PUBLIC game_host game platform_sdl platform_headless platform_ads engine)
if(TARGET autoplay)
  target_link_libraries(app_lib PUBLIC autoplay)
endif()

# The desktop program (on Android the game is the shared library of 55-library.cmake, in a
# browser the page of 52-web.cmake).
if(NOT ANDROID AND NOT EMSCRIPTEN)
  add_executable(cooking ${CMAKE_SOURCE_DIR}/app/main.cpp)
  target_link_libraries(cooking PRIVATE app_lib)
  set_target_properties(cooking PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)

  # An installed game: bin/cooking finds COOKING_DATA_DESTINATION/Resources from its own folder.
  # The resource folder as the game reads it (cmake/GameFiles.cmake): the picture catalogue in
  # Resources/art/ is the art build's source, drawn into art/.
  install(TARGETS cooking RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  include(${CMAKE_SOURCE_DIR}/cmake/GameFiles.cmake)
  cooking_game_files(${CMAKE_SOURCE_DIR}/Resources _cooking_game_files)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Resources ${CMAKE_SOURCE_DIR}/Resources/manifest)
  foreach(_file IN LISTS _cooking_game_files)
    cmake_path(GET _file PARENT_PATH _dir)
    install(FILES ${CMAKE_SOURCE_DIR}/Resources/${_file} DESTINATION ${COOKING_DATA_DESTINATION}/Resources/${_dir})
  endforeach()
endif()

# bench/ globs its programs and links the engine only; the frame-draw benchmark needs the game
# and the desktop renderer too. bench/ is added after the modules, so link it once the whole
# tree is read.
function(cooking_link_frame_draw_bench)
  if(TARGET frame_draw_bench)
    target_link_libraries(frame_draw_bench PRIVATE app_lib)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL cooking_link_frame_draw_bench)

# The game is played with its picture art: building the game draws what changed.
if(TARGET art AND TARGET cooking)
  add_dependencies(cooking art)
endif()
