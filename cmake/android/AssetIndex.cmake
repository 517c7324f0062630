# Writes the index of the game's assets that the Android app unpacks at start
# (platform/android/AssetUnpacker.h): a header line, then "<sha256> <size> <path>" for every
# file under the asset folders, sorted by path. The folders are packaged side by side as the
# APK's assets (the resource folder and the drawn picture art), so a path found in two of them
# is an error. Files the Android packager leaves out of an APK's assets are left out here too
# (names starting with ".", folders starting with "_", backups ending in "~", CVS, thumbs.db,
# picasa.ini, *.scc), and so is the index itself.
#
#   cmake "-DFOLDERS=<folder>[|<folder>...]" -DOUT=<index file> -P cmake/android/AssetIndex.cmake
#
# GameAssets.cmake runs it for the Gradle build; the desktop tests run it as well.
cmake_minimum_required(VERSION 3.25)

if(NOT FOLDERS OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DFOLDERS=<folder>[|<folder>...] -DOUT=<index file> -P AssetIndex.cmake")
endif()
string(REPLACE "|" ";" _folders "${FOLDERS}")

set(_entries "")
set(_seen "")
foreach(_folder IN LISTS _folders)
  file(GLOB_RECURSE _files RELATIVE "${_folder}" LIST_DIRECTORIES false "${_folder}/*")
  foreach(_file IN LISTS _files)
    if(_file MATCHES "(^|/)\\." OR _file MATCHES "(^|/)_[^/]*/" OR _file MATCHES "~$"
       OR _file MATCHES "(^|/)(CVS|thumbs\\.db|picasa\\.ini)(/|$)" OR _file MATCHES "\\.scc$"
       OR _file STREQUAL "resources.index")
      continue()
    endif()
    if(_file IN_LIST _seen)
      message(FATAL_ERROR "${_file} is in more than one asset folder (${FOLDERS})")
    endif()
    list(APPEND _seen "${_file}")
    file(SHA256 "${_folder}/${_file}" _sum)
    file(SIZE "${_folder}/${_file}" _size)
    list(APPEND _entries "${_file}|${_sum} ${_size} ${_file}")
  endforeach()
endforeach()
list(SORT _entries)
set(_index "cooking-assets 1\n")
foreach(_entry IN LISTS _entries)
  string(REGEX REPLACE "^[^|]*\\|" "" _line "${_entry}")
  string(APPEND _index "${_line}\n")
endforeach()

# Written only when it changed, so the packaging step sees an unchanged input as unchanged.
set(_old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" _old)
endif()
if(NOT _old STREQUAL _index)
  file(WRITE "${OUT}" "${_index}")
endif()
