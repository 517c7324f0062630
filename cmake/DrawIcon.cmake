# Draws the game's icon: the title screen's chef, head and shoulders, SIZE pixels square, from
# the chef's composed SVG in the drawn art. The desktop install and the Android app's launcher
# icon both come from here.
#   cmake -DRSVG=<rsvg-convert> -DSVG=<MainScreen_Charecter.svg> -DSIZE=<pixels> -DOUT=<png> -P cmake/DrawIcon.cmake
cmake_minimum_required(VERSION 3.25)
# The chef is 380 x 560 with room above the hat: drawn 1.45 times the square's height, shifted
# up by 0.44 of it, it fills the square from the hat to the chest.
math(EXPR _height "${SIZE} * 372 / 256")
math(EXPR _left "${SIZE} * 2 / 256")
math(EXPR _top "-${SIZE} * 112 / 256")
cmake_path(GET OUT PARENT_PATH _dir)
file(MAKE_DIRECTORY "${_dir}")
execute_process(COMMAND "${RSVG}" --height ${_height} --keep-aspect-ratio --page-width ${SIZE} --page-height ${SIZE}
                        --left ${_left} --top=${_top} "${SVG}" --output "${OUT}" RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "rsvg-convert could not draw ${OUT} from ${SVG}")
endif()
