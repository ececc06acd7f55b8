# The careful player of the balance simulator (tools/balance) climbs the real game: from a new
# game to floor 30 on two seeds within the command budget, and from a floor-190 save through the
# last boss to the ending's staff roll. Each climb repeats exactly from its seed. Included by
# tests/CMakeLists.txt.
set(BS_CLIMB_DATA ${CMAKE_CURRENT_BINARY_DIR}/climb_data)
foreach(seed 2 7)
  set(name climb_to_floor_thirty_seed_${seed})
  add_test(NAME ${name}
           COMMAND $<TARGET_FILE:bloodspire_balance> --policy careful --seeds 1
                   --first-seed ${seed} --commands 8000 --goal 30 --expect-floor 30 --jobs 1
                   --out ${BS_CLIMB_DATA}/seed_${seed}.csv --work ${BS_CLIMB_DATA}/seed_${seed})
  set_tests_properties(${name} PROPERTIES TIMEOUT 900 ENVIRONMENT "${BS_SANITIZER_ENV}")
endforeach()
add_test(NAME climb_from_floor_190_to_the_staff_roll
         COMMAND $<TARGET_FILE:bloodspire_balance> --policy careful --seeds 1 --first-seed 5
                 --commands 3000 --save-patch ${CMAKE_CURRENT_LIST_DIR}/floor190.save
                 --expect-ending --jobs 1 --out ${BS_CLIMB_DATA}/floor190.csv
                 --work ${BS_CLIMB_DATA}/floor190)
set_tests_properties(climb_from_floor_190_to_the_staff_roll PROPERTIES
                     TIMEOUT 300 ENVIRONMENT "${BS_SANITIZER_ENV}")
