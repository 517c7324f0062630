# JNI round trip: a real JVM in the test process, the Java stand-ins of the app's ad bridge
# and rewarded-video classes compiled here with the JDK's javac. Not under the thread
# sanitizer (the JVM is not built for it).
if(TARGET platform_jni AND TARGET game AND JAVA_JVM_LIBRARY AND NOT COOKING_TSAN)
  cmake_path(GET JAVA_INCLUDE_PATH PARENT_PATH _cooking_jdk)
  find_program(COOKING_JDK_JAVAC javac HINTS "${_cooking_jdk}/bin" NO_DEFAULT_PATH REQUIRED)

  # The stand-ins of the ad bridge and rewarded-video classes, of SDL's activity, and the
  # harness that starts the game's library.
  set(_jni_java ${CMAKE_CURRENT_SOURCE_DIR}/jni/java)
  set(_jni_java_classes com/sdk/plinkad/PlinkadBridge com/sdk/plinkad/PlinkadRewardedAdmob
                        org/libsdl/app/SDLActivity com/cooking/harness/GameLibraryHarness)
  set(_jni_classes ${CMAKE_CURRENT_BINARY_DIR}/jni_classes)
  list(TRANSFORM _jni_java_classes PREPEND ${_jni_java}/ OUTPUT_VARIABLE _jni_java_sources)
  list(TRANSFORM _jni_java_sources APPEND .java)
  list(TRANSFORM _jni_java_classes PREPEND ${_jni_classes}/ OUTPUT_VARIABLE _jni_class_files)
  list(TRANSFORM _jni_class_files APPEND .class)
  add_custom_command(OUTPUT ${_jni_class_files}
    COMMAND ${COOKING_JDK_JAVAC} -encoding UTF-8 -Xlint:all -d ${_jni_classes} ${_jni_java_sources}
    DEPENDS ${_jni_java_sources}
    COMMENT "Compiling the Java stand-ins of the ad bridge and the library harness")
  add_custom_target(jni_test_classes DEPENDS ${_jni_class_files})

  add_executable(jni_round_trip_tests ${CMAKE_CURRENT_SOURCE_DIR}/jni/JniRoundTripTest.cpp)
  add_dependencies(jni_round_trip_tests jni_test_classes)
  # The whole JNI library, so the three natives are in the executable even though nothing in it
  # calls them; exported so that the JVM can find them by name.
  target_link_libraries(jni_round_trip_tests PRIVATE
    "$<LINK_LIBRARY:WHOLE_ARCHIVE,platform_jni>" game ${JAVA_JVM_LIBRARY} GTest::gtest_main)
  set_target_properties(jni_round_trip_tests PROPERTIES ENABLE_EXPORTS ON)
  target_compile_definitions(jni_round_trip_tests PRIVATE JNI_TEST_CLASS_PATH="${_jni_classes}")
  # Under the address sanitizer: the JVM is never shut down, so its own allocations would all be
  # reported as leaks; and it uses SIGSEGV on purpose (null checks, safepoint polls), so its
  # own handler must keep the signal rather than the sanitizer's.
  gtest_discover_tests(jni_round_trip_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS jni
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1")
endif()

# The game's shared library in a plain JVM (java, from the same JDK): loaded with
# System.loadLibrary, started through SDL_main, the level select played, the rewarded video
# asked for in Java, the reward sent from a Java thread, level 4 open in the store. The library
# is the phone's with the desktop tools added (cooking_library_harness), so the harness can
# drive it by a script.
if(TARGET cooking_library_harness AND TARGET jni_test_classes AND NOT COOKING_TSAN)
  find_program(COOKING_JDK_JAVA java HINTS "${_cooking_jdk}/bin" NO_DEFAULT_PATH REQUIRED)
  set(_library_test_env "")
  if(COOKING_SANITIZE)
    # The java launcher is not built with the sanitizers: their runtime must be loaded first.
    # As in the round trip: no leak report for the JVM, and its own SIGSEGV handler kept.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                    OUTPUT_VARIABLE _cooking_libasan OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(_library_test_env "LD_PRELOAD=${_cooking_libasan}"
                          "ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1")
  endif()
  add_test(NAME jni.game_library_in_a_jvm
    COMMAND ${COOKING_JDK_JAVA} -Xrs -Djava.library.path=$<TARGET_FILE_DIR:cooking_library_harness>
            -cp ${_jni_classes} com.cooking.harness.GameLibraryHarness
            ${CMAKE_CURRENT_BINARY_DIR}/jni_library_run ${CMAKE_SOURCE_DIR}/Resources)
  set_tests_properties(jni.game_library_in_a_jvm PROPERTIES
    LABELS jni TIMEOUT 240 ENVIRONMENT "${_library_test_env}")
endif()

# The phone's library holds the game and its host only: none of the desktop tools (the command
# line, the script runner, the state dump, the autoplay) is in it.
if(TARGET cooking_library AND NOT ANDROID)
  find_program(COOKING_NM nm REQUIRED)
  add_test(NAME jni.phone_library_has_no_desktop_tools
    COMMAND ${CMAKE_COMMAND} -DNM=${COOKING_NM} -DLIBRARY=$<TARGET_FILE:cooking_library>
            -P ${CMAKE_CURRENT_SOURCE_DIR}/jni/PhoneLibrarySymbols.cmake)
  set_tests_properties(jni.phone_library_has_no_desktop_tools PROPERTIES LABELS jni)
endif()
