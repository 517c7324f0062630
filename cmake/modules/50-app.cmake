# The `cooking` executable: the command line, the script runner and state dumps, on the desktop
# backend (or headless). Its pieces are a library so the tests can use them.
file(GLOB APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
list(REMOVE_ITEM APP_SOURCES ${CMAKE_SOURCE_DIR}/app/main.cpp)
add_library(app_lib STATIC ${APP_SOURCES})
target_link_libraries(app_lib PUBLIC game platform_sdl platform_headless platform_ads engine)

add_executable(cooking ${CMAKE_SOURCE_DIR}/app/main.cpp)
target_link_libraries(cooking PRIVATE app_lib)
set_target_properties(cooking PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)
