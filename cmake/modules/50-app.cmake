# The `cooking` executable: the command line, the script runner and state dumps, on the desktop
# backend (or headless). Its pieces are a library so the tests can use them.
file(GLOB APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
# The three entries: main() of the executable, SDL_main() of the shared library (55-library.cmake),
# main() of the web page (52-web.cmake).
list(REMOVE_ITEM APP_SOURCES ${CMAKE_SOURCE_DIR}/app/main.cpp ${CMAKE_SOURCE_DIR}/app/LibraryMain.cpp
     ${CMAKE_SOURCE_DIR}/app/WebMain.cpp)
# Without the autoplay library, --autoplay says that it is not there.
if(TARGET autoplay)
  list(REMOVE_ITEM APP_SOURCES ${CMAKE_SOURCE_DIR}/app/AutoplayMissing.cpp)
else()
  list(REMOVE_ITEM APP_SOURCES ${CMAKE_SOURCE_DIR}/app/AutoplayRun.cpp)
endif()
add_library(app_lib STATIC ${APP_SOURCES})
target_link_libraries(app_lib PUBLIC game platform_sdl platform_headless platform_ads engine)
if(TARGET autoplay)
  target_link_libraries(app_lib PUBLIC autoplay)
endif()

# The desktop program (on Android the game is the shared library of 55-library.cmake, in a
# browser the page of 52-web.cmake).
if(NOT ANDROID AND NOT EMSCRIPTEN)
  add_executable(cooking ${CMAKE_SOURCE_DIR}/app/main.cpp)
  target_link_libraries(cooking PRIVATE app_lib)
  set_target_properties(cooking PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)

  # An installed game: bin/cooking finds share/cooking/Resources from its own folder.
  include(GNUInstallDirs)
  install(TARGETS cooking RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/Resources DESTINATION ${CMAKE_INSTALL_DATADIR}/cooking)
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
