# Gathers what the game in a browser reads into OUT, laid out as the page's file system:
#   OUT/Resources  the resources without the art sources (Resources/art) and the README
#   OUT/art        the drawn pictures without the drawings' sources (svg/) and the build report
#   OUT/usr/share/fonts/...  the FONTS, where the font library looks for system fonts
# Run with cmake -DSOURCE=... -DART=... -DOUT=... -DFONTS=a;b -P GatherFiles.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/Resources ${OUT}/art)
file(COPY ${SOURCE}/Resources/ DESTINATION ${OUT}/Resources
     PATTERN README.md EXCLUDE REGEX "/Resources/art(/|$)" EXCLUDE)
if(EXISTS ${ART})
  file(COPY ${ART}/ DESTINATION ${OUT}/art PATTERN report.txt EXCLUDE REGEX "/svg(/|$)" EXCLUDE)
endif()
foreach(_font ${FONTS})
  get_filename_component(_dir ${_font} DIRECTORY)
  file(COPY ${_font} DESTINATION ${OUT}${_dir})
endforeach()
