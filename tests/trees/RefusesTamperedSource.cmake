# scripts/fetch_sources.sh checks every downloaded file against its pinned sha256: a source
# package file changed by one byte is refused (and removed), nothing is unpacked from it, and
# the script fails. Works offline on a copy of the downloads the real fetch left.
#   cmake -DSCRIPT=<fetch_sources.sh> -DDOWNLOADS=<third_party/src/.downloads> -DWORK=<scratch> -P RefusesTamperedSource.cmake
cmake_minimum_required(VERSION 3.25)
set(_dsc "libsdl2_2.26.5+dfsg-1.dsc")  # the first tree the script unpacks
if(NOT EXISTS "${DOWNLOADS}/${_dsc}")
  message(FATAL_ERROR "${DOWNLOADS} has no ${_dsc}: run scripts/fetch_sources.sh first")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/.downloads")
file(GLOB _files "${DOWNLOADS}/libsdl2_*")
file(COPY ${_files} DESTINATION "${WORK}/.downloads")
file(APPEND "${WORK}/.downloads/${_dsc}" " ")
execute_process(COMMAND "${SCRIPT}" "${WORK}" RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(_rc EQUAL 0)
  message(FATAL_ERROR "a changed ${_dsc} was accepted:\n${_out}${_err}")
endif()
string(FIND "${_err}" "${_dsc} does not match its pinned sha256" _said)
if(_said EQUAL -1)
  message(FATAL_ERROR "the refusal does not say why:\n${_out}${_err}")
endif()
if(EXISTS "${WORK}/SDL2" OR EXISTS "${WORK}/.downloads/${_dsc}")
  message(FATAL_ERROR "the changed file was unpacked or kept")
endif()
