# A new knight climbs from the base camp to floor 30 in the real program, played through
# terminal play by the careful player of careful_probe.py; the test fails when he has not
# arrived on floor 30 within the commands. The first climb is also killed at a few random points
# (out of battle) and must resume each time in the place and state it showed. Each climb is
# repeatable (the game's seed, the player's choices and the kill points follow the seed): about
# 2 300 and 3 200 commands, 60-90 s in the sanitizer build; of nine seeds tried, all reach floor
# 30 within the 8 000 commands without kills and eight of nine with them. Included by
# tests/CMakeLists.txt.
find_package(Python3 COMPONENTS Interpreter QUIET)
set(BS_CLIMB_DATA ${CMAKE_CURRENT_BINARY_DIR}/climb_data)
foreach(seed 42 2)
  set(name climb_to_floor_thirty_seed_${seed})
  if(seed EQUAL 42)
    set(kills 4)
  else()
    set(kills 0)
  endif()
  if(Python3_Interpreter_FOUND)
    add_test(NAME ${name}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/careful_probe.py
                     $<TARGET_FILE:bloodspire> ${BS_CLIMB_DATA}/seed_${seed} --seed ${seed}
                     --commands 8000 --expect-floor 30 --kills ${kills})
  else()
    # Python 3 comes with scripts/deps.sh; without it the climb is reported as not run.
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "python3 not found: the climb did not run")
    set_tests_properties(${name} PROPERTIES WILL_FAIL TRUE)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 ENVIRONMENT "${BS_SANITIZER_ENV}")
endforeach()
