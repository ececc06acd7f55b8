# Scripted runs of the store through the main scene: open the gem window, buy a pack in the
# simulated store's panel, kill the program while the purchase completes, and find the gems
# granted once at the next start. Included by tests/CMakeLists.txt.

add_executable(store_game ${CMAKE_CURRENT_LIST_DIR}/store_game_main.cpp)
target_link_libraries(store_game PRIVATE bs_game)

set(BS_STORE_DATA ${CMAKE_CURRENT_BINARY_DIR}/store_data)
add_test(NAME store_buy_pack_killed
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:store_game>
                 -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/buy_pack.script
                 -DDATA=${BS_STORE_DATA}/kill -DCLEAN=1 -DRC=137
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_store_script.cmake.in)
add_test(NAME store_buy_pack_after_kill
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:store_game>
                 -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/buy_pack_after_kill.script
                 -DDATA=${BS_STORE_DATA}/kill
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_store_script.cmake.in)
set_tests_properties(store_buy_pack_after_kill PROPERTIES DEPENDS store_buy_pack_killed)
set_tests_properties(store_buy_pack_killed store_buy_pack_after_kill PROPERTIES TIMEOUT 60)
