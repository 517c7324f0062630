# The system's libraries through their own CMake config packages (Debian's -dev packages ship
# them); FreeType through CMake's FindFreetype, which makes the same Freetype::Freetype target.
# No versions are asked for: Debian 12's SDL2_image config-version file carries an
# unfilled version ("@MAJOR_VERSION_MACRO@...") that no request matches.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(harfbuzz CONFIG REQUIRED)
find_package(tinyxml2 CONFIG REQUIRED)
find_package(Freetype REQUIRED)
