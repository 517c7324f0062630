# libFuzzer targets for the file parsers, built by the `fuzz` preset (clang) into fuzz_targets.
# The engine is instrumented for coverage and for address/undefined-behaviour checks as well,
# so a fault inside the parser is found where it happens.
if(NOT COOKING_FUZZ)
  return()
endif()

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "COOKING_FUZZ needs clang (use the fuzz preset); the compiler is ${CMAKE_CXX_COMPILER_ID}")
endif()

set(COOKING_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
target_compile_options(engine PRIVATE -fsanitize=fuzzer-no-link ${COOKING_FUZZ_SANITIZERS})
# Anything that links the instrumented engine needs the sanitizer runtimes.
target_link_options(engine INTERFACE -fsanitize=address,undefined)

add_executable(particle_config_fuzz ${CMAKE_SOURCE_DIR}/fuzz/particle_config_fuzz.cpp)
target_link_libraries(particle_config_fuzz PRIVATE engine)
target_compile_options(particle_config_fuzz PRIVATE -fsanitize=fuzzer ${COOKING_FUZZ_SANITIZERS})
target_link_options(particle_config_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
add_dependencies(fuzz_targets particle_config_fuzz)

# The parsers of everything else that comes from outside: the stored-settings file, the asset
# manifest, picture headers and the script language. One function, one target each.
function(cooking_fuzzer name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE engine)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer ${COOKING_FUZZ_SANITIZERS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  add_dependencies(fuzz_targets ${name})
endfunction()
cooking_fuzzer(store_fuzz ${CMAKE_SOURCE_DIR}/fuzz/store_fuzz.cpp)
cooking_fuzzer(manifest_fuzz ${CMAKE_SOURCE_DIR}/fuzz/manifest_fuzz.cpp)
cooking_fuzzer(png_header_fuzz ${CMAKE_SOURCE_DIR}/fuzz/png_header_fuzz.cpp)
# The script parser is compiled in with the fuzzer's instrumentation (it needs only the names of
# the rewarded-video events besides).
cooking_fuzzer(script_fuzz ${CMAKE_SOURCE_DIR}/fuzz/script_fuzz.cpp ${CMAKE_SOURCE_DIR}/app/ScriptLine.cpp)
target_link_libraries(script_fuzz PRIVATE ad_service)
