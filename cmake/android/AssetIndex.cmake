# Writes the index of the game's assets that the Android app unpacks at start
# (platform/android/AssetUnpacker.h): a header line, then "<sha256> <size> <path>" for every
# file under the resource folder, sorted by path. Files the Android packager leaves out of an
# APK's assets are left out here too (names starting with ".", folders starting with "_",
# backups ending in "~", CVS, thumbs.db, picasa.ini, *.scc).
#
#   cmake -DRESOURCES=<folder> -DOUT=<index file> -P cmake/android/AssetIndex.cmake
#
# The Gradle build runs it; the desktop tests run it as well.
if(NOT RESOURCES OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DRESOURCES=<folder> -DOUT=<index file> -P AssetIndex.cmake")
endif()

file(GLOB_RECURSE _files RELATIVE "${RESOURCES}" LIST_DIRECTORIES false "${RESOURCES}/*")
list(SORT _files)
set(_index "cooking-assets 1\n")
foreach(_file IN LISTS _files)
  if(_file MATCHES "(^|/)\\." OR _file MATCHES "(^|/)_[^/]*/" OR _file MATCHES "~$"
     OR _file MATCHES "(^|/)(CVS|thumbs\\.db|picasa\\.ini)(/|$)" OR _file MATCHES "\\.scc$"
     OR _file STREQUAL "resources.index")
    continue()
  endif()
  file(SHA256 "${RESOURCES}/${_file}" _sum)
  file(SIZE "${RESOURCES}/${_file}" _size)
  string(APPEND _index "${_sum} ${_size} ${_file}\n")
endforeach()

# Written only when it changed, so the packaging step sees an unchanged input as unchanged.
set(_old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" _old)
endif()
if(NOT _old STREQUAL _index)
  file(WRITE "${OUT}" "${_index}")
endif()
