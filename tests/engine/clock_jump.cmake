# Jumping the virtual clock to the next thing due must change nothing but the speed: every
# scripted scenario and a short soak run frame by frame (--frame-stepping) and jumping, with the
# same seeds, and their state blocks, exit statuses and save files must be the same byte for
# byte. Included by tests/CMakeLists.txt.

file(GLOB_RECURSE BS_JUMP_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.script)
add_test(NAME clock_jump_same_as_stepping_scenarios
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                 -DDATA=${CMAKE_CURRENT_BINARY_DIR}/clock_jump_data/scenarios
                 "-DSCRIPTS=${BS_JUMP_SCRIPTS}"
                 -P ${CMAKE_CURRENT_LIST_DIR}/clock_jump_scenarios.cmake.in)
set_tests_properties(clock_jump_same_as_stepping_scenarios PROPERTIES TIMEOUT 600)

add_test(NAME clock_jump_same_as_stepping_soak
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                 -DSOAK=$<TARGET_FILE:bloodspire_soak>
                 -DDATA=${CMAKE_CURRENT_BINARY_DIR}/clock_jump_data/soak
                 -P ${CMAKE_CURRENT_LIST_DIR}/clock_jump_soak.cmake.in)
set_tests_properties(clock_jump_same_as_stepping_soak PROPERTIES TIMEOUT 600)
