# The soak (tools/soak, docs/soak.md): a short soak of the built game, the regression cases
# beside this file (*.case), and the stand-in game the soak's own unit tests drive. Included by
# tests/CMakeLists.txt.

# The unit tests of the soak's parts (tests/soak_*_test.cpp) link them, and drive the stand-in.
add_executable(soak_fake_game ${CMAKE_CURRENT_LIST_DIR}/fake_game.cpp)
target_link_libraries(soak_fake_game PRIVATE bs_game)
target_link_libraries(bloodspire_tests PRIVATE bs_soak)
target_compile_definitions(bloodspire_tests PRIVATE
  BLOODSPIRE_SOAK_FAKE_GAME="$<TARGET_FILE:soak_fake_game>")
add_dependencies(bloodspire_tests soak_fake_game)

set(BS_SOAK_DATA ${CMAKE_CURRENT_BINARY_DIR}/soak_data)

# A few thousand presses with some dozens of kills.
add_test(NAME soak_short
         COMMAND bloodspire_soak --game $<TARGET_FILE:bloodspire> --data-dir ${BS_SOAK_DATA}/short
                 --seed 20240601 --presses 3000 --kills 40)
# About a minute under the sanitizers on a busy machine (seconds in a release build).
set_tests_properties(soak_short PROPERTIES TIMEOUT 600)

# Each regression case is a soak of its own, with the options its file holds.
file(GLOB BS_SOAK_CASES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.case)
foreach(case_file ${BS_SOAK_CASES})
  get_filename_component(case_name ${case_file} NAME_WE)
  add_test(NAME soak_case_${case_name}
           COMMAND bloodspire_soak --game $<TARGET_FILE:bloodspire>
                   --data-dir ${BS_SOAK_DATA}/case_${case_name} --case ${case_file})
  set_tests_properties(soak_case_${case_name} PROPERTIES TIMEOUT 600)
endforeach()
