# The phone's libcooking.so has the game, its host and the JNI bridge, and no symbol of the
# desktop tools: the autoplay, the script runner and its script lines, the command line, the
# state dump and its JSON writer.
#   cmake -DNM=<nm> -DLIBRARY=<libcooking.so> -P PhoneLibrarySymbols.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${NM}" --demangle --defined-only "${LIBRARY}" OUTPUT_VARIABLE _symbols RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "nm ${LIBRARY} failed")
endif()
# What it must have, so that an empty or wrong file does not pass.
foreach(_need "SDL_main" "JNI_OnLoad" "GameApp::" "app::runInWindow")
  string(FIND "${_symbols}" "${_need}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "${LIBRARY} has no ${_need}")
  endif()
endforeach()
set(_found "")
foreach(_tool "autoplay::" "app::ScriptRunner" "app::parseScriptLine" "app::parseCommandLine" "app::runCooking"
              "app::stateDumpJson" "app::JsonWriter" "app::ScreenKeeper" "app::runAutoplay")
  string(FIND "${_symbols}" "${_tool}" _at)
  if(NOT _at EQUAL -1)
    string(REGEX MATCHALL "[^\n]*${_tool}[^\n]*" _lines "${_symbols}")
    list(LENGTH _lines _count)
    list(GET _lines 0 _first)
    string(APPEND _found "${_count} symbols of ${_tool}, like: ${_first}\n")
  endif()
endforeach()
if(_found)
  message(FATAL_ERROR "the phone's library holds desktop tools:\n${_found}")
endif()
message(STATUS "${LIBRARY}: the game and its host, no desktop tools")
