# Scripted runs of the possessions through the game itself: equip a weapon and see its actions,
# use and throw away items, and find every change again after a kill. Included by
# tests/CMakeLists.txt.

set(BS_POSSESSIONS_DATA ${CMAKE_CURRENT_BINARY_DIR}/possessions_data)
add_test(NAME possessions_equip_and_use
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                 -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/equip_and_use.script
                 -DDATA=${BS_POSSESSIONS_DATA}/kill -DCLEAN=1 -DRC=137
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_script.cmake.in)
add_test(NAME possessions_equip_and_use_after_kill
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                 -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/equip_and_use_after_kill.script
                 -DDATA=${BS_POSSESSIONS_DATA}/kill
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_script.cmake.in)
set_tests_properties(possessions_equip_and_use_after_kill PROPERTIES
                     DEPENDS possessions_equip_and_use)
set_tests_properties(possessions_equip_and_use possessions_equip_and_use_after_kill PROPERTIES
                     TIMEOUT 60)
