# The game: GameApp, screens, kitchens, shared state, helpers and the ad bridge.
# Written against the engine's headers only.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp)
if(GAME_SOURCES)
  add_library(game STATIC ${GAME_SOURCES})
  target_link_libraries(game PUBLIC engine)
endif()
