# The browser version, built with emscripten and played in headless Chromium: the title as the
# desktop draws it, a tap into the knights' hall, a reload that resumes there with the same save.
# The first run builds SDL2 and friends for the browser (minutes; kept in build/web-work/), later
# runs relink the page. Skipped, with the reason, on a machine that can't install the packages.
add_test(NAME web.browser_plays_and_resumes
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh $<TARGET_FILE:bloodspire> ${BLOODSPIRE_ASSET_DIR}
                 ${CMAKE_BINARY_DIR}/web-test)
set_tests_properties(web.browser_plays_and_resumes PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 2400 ENVIRONMENT "${BS_SANITIZER_ENV}")
