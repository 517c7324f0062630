# The game's page in Debian's Chromium, headless, with touch at a phone's and a tablet's size
# (tests/web/run.mjs, driven by puppeteer-core: scripts/install_web_tests.sh). ./test builds the
# web preset and names its build folder here as COOKING_WEB_DIR; the page only has to exist
# when the test runs.
set(COOKING_WEB_DIR "" CACHE PATH "build folder of the web preset, whose page the main build tests in a browser")
if(NOT COOKING_WEB_DIR)
  return()
endif()
find_program(COOKING_TEST_NODE node REQUIRED)
add_test(NAME web.page_in_chromium_with_touch
  COMMAND ${COOKING_TEST_NODE} ${CMAKE_SOURCE_DIR}/tests/web/run.mjs ${COOKING_WEB_DIR}/page)
# Chromium takes several cores of its own.
set_tests_properties(web.page_in_chromium_with_touch PROPERTIES LABELS web TIMEOUT 900 PROCESSORS 4)
