# The autoplay: plays the levels through real touches; used by the executable and the
# end-to-end tests.
file(GLOB AUTOPLAY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/autoplay/*.cpp)
if(AUTOPLAY_SOURCES AND TARGET game)
  add_library(autoplay STATIC ${AUTOPLAY_SOURCES})
  target_link_libraries(autoplay PUBLIC game engine)
endif()
