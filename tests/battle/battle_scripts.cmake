# Scripted battles through the game itself on crafted saves. Included by tests/CMakeLists.txt.

set(BS_BATTLE_SCRIPTS_DATA ${CMAKE_CURRENT_BINARY_DIR}/battle_scripts_data)

# A corridor battle met with seven stacks of petrification: only what the one-point gauge pays
# is lit, and the turns go on.
add_test(NAME battle_petrified_start
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                 -DDATA=${BS_BATTLE_SCRIPTS_DATA}/petrified
                 -DSETUP=${CMAKE_CURRENT_LIST_DIR}/../order/new_knight_in_hall.script
                 -DSAVE=${CMAKE_CURRENT_LIST_DIR}/petrified_start.save
                 -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/petrified_start.script
                 -P ${CMAKE_CURRENT_LIST_DIR}/../possessions/run_crafted_save.cmake.in)
set_tests_properties(battle_petrified_start PROPERTIES TIMEOUT 120)
