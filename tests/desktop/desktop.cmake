# Scripted runs of the desktop window's controls through the game itself (the mouse, the
# keyboard alone), each from a clean save folder. Included by tests/CMakeLists.txt.

set(BS_DESKTOP_DATA ${CMAKE_CURRENT_BINARY_DIR}/desktop_data)
set(BS_DESKTOP_DIR ${CMAKE_CURRENT_LIST_DIR})

# bs_desktop_script(<test name> <script> [SEED n])
function(bs_desktop_script name script)
  cmake_parse_arguments(arg "" "SEED" "" ${ARGN})
  set(seed "")
  if(DEFINED arg_SEED)
    set(seed -DSEED=${arg_SEED})
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                   -DSCRIPT=${BS_DESKTOP_DIR}/${script} -DDATA=${BS_DESKTOP_DATA}/${name}
                   -DCLEAN=1 ${seed} -P ${BS_DESKTOP_DIR}/../order/run_order_script.cmake.in)
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()

bs_desktop_script(desktop_mouse_battle mouse_battle.script SEED 1)
bs_desktop_script(desktop_keyboard_tutorial keyboard_tutorial.script SEED 1)
