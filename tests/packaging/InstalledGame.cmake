# `cmake --install` of the build into a fresh prefix gives a game that, started from another
# folder with nothing pointing it at the source tree, plays the first level by the autoplay
# and finds every sound, particle file and picture it asks for; the install holds what a player
# and a packager need (menu entry, icon, metadata, man page, licences) and no build leftovers.
#   cmake -DBUILD=<build> -DWORK=<scratch> -DBINDIR= -DDATA= -DDATAROOT= -DDOCDIR= -DMANDIR= -DAPP_ID= -P InstalledGame.cmake
cmake_minimum_required(VERSION 3.25)
set(_prefix "${WORK}/prefix")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/elsewhere")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${_prefix}"
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${_out}${_err}")
endif()

set(_fails "")
foreach(_need "${BINDIR}/cooking" "${DATA}/Resources/manifest" "${DATA}/art" "${DOCDIR}/LICENSE"
              "${DOCDIR}/art-licence.md" "${DATAROOT}/applications/${APP_ID}.desktop"
              "${DATAROOT}/metainfo/${APP_ID}.metainfo.xml" "${DATAROOT}/icons/hicolor/256x256/apps/${APP_ID}.png"
              "${MANDIR}/man6/cooking.6")
  if(NOT EXISTS "${_prefix}/${_need}")
    string(APPEND _fails "missing from the install: ${_need}\n")
  endif()
endforeach()
file(GLOB _sounds "${_prefix}/${DATA}/Resources/*.mp3")
file(GLOB _particles "${_prefix}/${DATA}/Resources/*.plist")
file(GLOB _pictures "${_prefix}/${DATA}/art/*.png")
if(NOT _sounds OR NOT _particles OR NOT _pictures)
  string(APPEND _fails "the install has no sounds, particle files or pictures\n")
endif()
# Build leftovers and art sources are not part of the game.
file(GLOB_RECURSE _everything RELATIVE "${_prefix}" "${_prefix}/*")
foreach(_file IN LISTS _everything)
  if(_file MATCHES "/art/svg/|report\\.txt$|/Resources/art/|README|\\.svg$")
    string(APPEND _fails "not for a player: ${_file}\n")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=COOKING_RESOURCES --unset=COOKING_ART
          "${_prefix}/${BINDIR}/cooking" --headless --autoplay --levels 1 --data "${WORK}/data" --dump "${WORK}/dump.json"
  WORKING_DIRECTORY "${WORK}/elsewhere"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err TIMEOUT 240)
if(NOT _rc EQUAL 0)
  string(APPEND _fails "the installed game's autoplay of level 1 ended with ${_rc}:\n${_out}${_err}\n")
elseif(EXISTS "${WORK}/dump.json")
  file(READ "${WORK}/dump.json" _dump)
  foreach(_list missingAssets fallbackPictures)
    string(JSON _count LENGTH "${_dump}" ${_list})
    if(NOT _count EQUAL 0)
      string(JSON _names GET "${_dump}" ${_list})
      string(APPEND _fails "the installed game missed files (${_list}): ${_names}\n")
    endif()
  endforeach()
else()
  string(APPEND _fails "the installed game wrote no dump\n")
endif()

if(_fails)
  message(FATAL_ERROR "${_fails}")
endif()
list(LENGTH _sounds _ns)
list(LENGTH _particles _np)
list(LENGTH _pictures _npic)
message(STATUS "installed into ${_prefix}: ${_ns} sounds, ${_np} particle files, ${_npic} pictures; level 1 played")
