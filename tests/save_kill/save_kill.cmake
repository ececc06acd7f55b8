# The kill test: its own program, which forks a saving child and kills it at random moments.
add_executable(save_kill ${CMAKE_CURRENT_LIST_DIR}/save_kill.cpp)
target_link_libraries(save_kill PRIVATE bs_game)
add_test(NAME save_kill COMMAND save_kill ${CMAKE_CURRENT_BINARY_DIR}/save_kill_data 250)
set_tests_properties(save_kill PROPERTIES TIMEOUT 120)
