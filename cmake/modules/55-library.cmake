# The game as a shared library, libcooking.so, the way the Android app loads it: its JNI_OnLoad
# installs the JNI ad bridge, and SDL's Java side starts the game through SDL_main on SDL's
# thread. It holds the game and its host only (game_host, 50-app.cmake): no command line, script
# runner, dump or autoplay (tests/modules/jni.cmake checks its symbols).
#
# A desktop build makes it too, and beside it the JVM test's harness of it
# (cooking_library_harness, build/lib-harness/libcooking.so): the same library with the desktop
# tools, whose SDL_main takes a command line, so a test can drive it by a script. Both bring a
# stand-in of the one native of SDL's Android Java side that starts the game.
if(NOT TARGET game_host OR NOT TARGET platform_jni OR COOKING_TSAN)
  return()
endif()

function(cooking_game_library target host)
  add_library(${target} SHARED
    ${CMAKE_SOURCE_DIR}/app/LibraryMain.cpp
    ${CMAKE_SOURCE_DIR}/platform/jni/NativeLibrary.cpp)
  if(NOT ANDROID)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/platform/jni/HostRunMain.cpp)
  endif()
  # The whole JNI library: nothing in the game calls the rewarded-video natives, the Java side does.
  target_link_libraries(${target} PRIVATE ${host} "$<LINK_LIBRARY:WHOLE_ARCHIVE,platform_jni>" ${CMAKE_DL_LIBS})
  if(TARGET platform_android)
    target_link_libraries(${target} PRIVATE platform_android)
  endif()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME cooking)
endfunction()

cooking_game_library(cooking_library game_host)
if(NOT ANDROID)
  # Beside the desktop program's build (on Android the app's build decides where libraries go,
  # to package them).
  set_target_properties(cooking_library PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
  if(TARGET app_lib)
    cooking_game_library(cooking_library_harness app_lib)
    target_compile_definitions(cooking_library_harness PRIVATE COOKING_LIBRARY_TOOLS)
    set_target_properties(cooking_library_harness PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib-harness)
  endif()
endif()
