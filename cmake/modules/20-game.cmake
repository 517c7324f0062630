# The game: GameApp, screens, kitchens, shared state, helpers and the ad bridge.
# Written against the engine's headers and the ad service's interface only.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp)
if(GAME_SOURCES)
  add_library(game STATIC ${GAME_SOURCES})
  target_link_libraries(game PUBLIC engine ad_service)
  # The app's id has one source, the Android build's gradle.properties; the store page the rate
  # button opens is named after it.
  set(_cooking_app_properties ${CMAKE_SOURCE_DIR}/android/gradle.properties)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_cooking_app_properties})
  file(STRINGS ${_cooking_app_properties} _cooking_app_id REGEX "^cookingApplicationId=")
  string(REPLACE "cookingApplicationId=" "" COOKING_APP_ID "${_cooking_app_id}")
  if(NOT COOKING_APP_ID MATCHES "^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+$")
    message(FATAL_ERROR "android/gradle.properties: cookingApplicationId is not an app id: '${COOKING_APP_ID}'")
  endif()
  target_compile_definitions(game PRIVATE COOKING_APP_ID="${COOKING_APP_ID}")
endif()
