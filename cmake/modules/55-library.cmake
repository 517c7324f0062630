# The game as a shared library, libcooking.so, the way the Android app loads it: its JNI_OnLoad
# installs the JNI ad bridge, and SDL's Java side starts the game through SDL_main on SDL's
# thread. A desktop build makes the same library for the JVM test (tests/modules/jni.cmake),
# with a stand-in of the one native of SDL's Android Java side that starts the game.
if(NOT TARGET app_lib OR NOT TARGET platform_jni OR COOKING_TSAN)
  return()
endif()

add_library(cooking_library SHARED
  ${CMAKE_SOURCE_DIR}/app/LibraryMain.cpp
  ${CMAKE_SOURCE_DIR}/platform/jni/NativeLibrary.cpp)
if(NOT ANDROID)
  target_sources(cooking_library PRIVATE ${CMAKE_SOURCE_DIR}/platform/jni/HostRunMain.cpp)
endif()
# The whole JNI library: nothing in the game calls the rewarded-video natives, the Java side does.
target_link_libraries(cooking_library PRIVATE app_lib "$<LINK_LIBRARY:WHOLE_ARCHIVE,platform_jni>" ${CMAKE_DL_LIBS})
if(TARGET platform_android)
  target_link_libraries(cooking_library PRIVATE platform_android)
endif()
set_target_properties(cooking_library PROPERTIES OUTPUT_NAME cooking)
if(NOT ANDROID)
  # Beside the desktop program's build, where the JVM test finds it (on Android the app's
  # build decides where libraries go, to package them).
  set_target_properties(cooking_library PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
endif()
