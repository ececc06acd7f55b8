# Scripted runs of the rooms through the game itself, each in a small world whose door or search
# leads to the room under test: the inn (killed in the middle of a visit and found again), the
# goddess and evil statues, the blood shadow, the hunter, the observer, and a door with nothing
# behind it. Included by tests/CMakeLists.txt.

set(BS_ROOMS_DATA ${CMAKE_CURRENT_BINARY_DIR}/rooms_data)
set(BS_ROOMS_DIR ${CMAKE_CURRENT_LIST_DIR})

# bs_room_script(<test name> <script> <patch> <data folder> [CLEAN] [KILLED])
function(bs_room_script name script patch data)
  set(extra "")
  if("CLEAN" IN_LIST ARGN)
    list(APPEND extra -DCLEAN=1)
  endif()
  if("KILLED" IN_LIST ARGN)
    list(APPEND extra -DRC=137)
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                   -DSCRIPT=${BS_ROOMS_DIR}/${script} -DPATCH=${BS_ROOMS_DIR}/${patch}
                   -DCONTENT=${BLOODSPIRE_CONTENT_DIR} -DDATA=${BS_ROOMS_DATA}/${data}
                   ${extra} -P ${BS_ROOMS_DIR}/run_room_script.cmake.in)
  set_tests_properties(${name} PROPERTIES TIMEOUT 90)
endfunction()

bs_room_script(rooms_inn_visit inn_visit.script door_inn.patch inn CLEAN KILLED)
bs_room_script(rooms_inn_after_kill inn_after_kill.script door_inn.patch inn)
set_tests_properties(rooms_inn_after_kill PROPERTIES DEPENDS rooms_inn_visit)
bs_room_script(rooms_goddess_statue goddess_statue.script door_goddess.patch goddess CLEAN)
bs_room_script(rooms_evil_statue evil_statue.script door_evil.patch evil CLEAN)
bs_room_script(rooms_blood_shadow blood_shadow.script search_shadow.patch shadow CLEAN)
bs_room_script(rooms_hunter hunter.script search_hunter.patch hunter CLEAN)
bs_room_script(rooms_observer observer.script warp_observer.patch observer CLEAN)
bs_room_script(rooms_door_nothing door_nothing.script door_nothing.patch nothing CLEAN)

# The door of a first corridor that a walk's battle brought the knight into, on crafted saves:
# an ordinary floor's (the goddess statue) and a lit gate's (its warp stone).
foreach(step door_after_walk door_after_walk_lit_gate)
  add_test(NAME rooms_${step}
           COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                   -DDATA=${BS_ROOMS_DATA}/${step}
                   -DSETUP=${BS_ROOMS_DIR}/../order/new_knight_in_hall.script
                   -DSAVE=${BS_ROOMS_DIR}/${step}.save -DSCRIPT=${BS_ROOMS_DIR}/${step}.script
                   -DPATCH=${BS_ROOMS_DIR}/door_after_walk.patch
                   -DCONTENT=${BLOODSPIRE_CONTENT_DIR}
                   -P ${BS_ROOMS_DIR}/../possessions/run_crafted_save.cmake.in)
  set_tests_properties(rooms_${step} PROPERTIES TIMEOUT 120)
endforeach()
