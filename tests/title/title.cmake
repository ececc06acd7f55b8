# Scripted runs of the title through the game itself: the language page, the opening story of
# the first start killed in its middle, the restart in the same state, the story to its end and
# the main scene, a later start straight into it, and the privacy page. Included by tests/CMakeLists.txt.

set(BS_TITLE_DATA ${CMAKE_CURRENT_BINARY_DIR}/title_data)
set(BS_TITLE_RUN ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire> -DDATA=${BS_TITLE_DATA})
add_test(NAME title_language_and_story
         COMMAND ${BS_TITLE_RUN} -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/language_story.script
                 -DCLEAN=1 -DRC=137 -P ${CMAKE_CURRENT_LIST_DIR}/run_title_script.cmake.in)
add_test(NAME title_story_after_kill
         COMMAND ${BS_TITLE_RUN} -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/story_after_kill.script
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_title_script.cmake.in)
add_test(NAME title_straight_to_main
         COMMAND ${BS_TITLE_RUN} -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/straight_to_main.script
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_title_script.cmake.in)
# Its own data folder: the privacy page is opened from the information page of a first start.
add_test(NAME title_privacy_page
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire> -DDATA=${BS_TITLE_DATA}_privacy
                 -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/privacy_page.script -DCLEAN=1
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_title_script.cmake.in)
set_tests_properties(title_story_after_kill PROPERTIES DEPENDS title_language_and_story)
set_tests_properties(title_straight_to_main PROPERTIES DEPENDS title_story_after_kill)
set_tests_properties(title_language_and_story title_story_after_kill title_straight_to_main
                     title_privacy_page PROPERTIES TIMEOUT 60)
