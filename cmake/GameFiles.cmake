# The files of a resource folder that the game reads: sounds, particle files, the picture
# manifest and the game's own fonts. Not the picture catalogue and drawings in art/ (the art
# build's sources, drawn into the art folder) nor the folder's README. The desktop install
# (50-app.cmake) and the Android app's assets (cmake/android/GameAssets.cmake) take these.
set(COOKING_GAME_FILE_GLOBS *.mp3 *.plist manifest/*.txt fonts/*.ttf fonts/*.otf)

# Sets `out` to those files of `resources`, relative to it, sorted.
function(cooking_game_files resources out)
  set(_files "")
  foreach(_glob IN LISTS COOKING_GAME_FILE_GLOBS)
    file(GLOB _found LIST_DIRECTORIES false RELATIVE "${resources}" "${resources}/${_glob}")
    list(APPEND _files ${_found})
  endforeach()
  list(SORT _files)
  set(${out} ${_files} PARENT_SCOPE)
endfunction()
