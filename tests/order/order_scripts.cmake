# Scripted runs of the battle tutorial through the game itself: a first start that accepts it
# and is killed in its battle, and the next start that finds it offered again. Included by
# tests/CMakeLists.txt.

set(BS_ORDER_DATA ${CMAKE_CURRENT_BINARY_DIR}/order_data)
add_test(NAME order_tutorial_accepted
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                 -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/tutorial_accepted.script
                 -DDATA=${BS_ORDER_DATA}/tutorial -DCLEAN=1 -DRC=137
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_order_script.cmake.in)
add_test(NAME order_tutorial_after_kill
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                 -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/tutorial_after_kill.script
                 -DDATA=${BS_ORDER_DATA}/tutorial
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_order_script.cmake.in)
set_tests_properties(order_tutorial_after_kill PROPERTIES DEPENDS order_tutorial_accepted)
set_tests_properties(order_tutorial_accepted order_tutorial_after_kill PROPERTIES TIMEOUT 60)
