# Scripted runs of the battle tutorial and of the game over through the game itself. Included
# by tests/CMakeLists.txt.
#  - a first start that accepts the tutorial and is killed in its battle, and the next start
#    that finds it offered again;
#  - a first start that plays the tutorial to its end and is killed at the base camp, and the
#    next start that stands there with saving working again;
#  - a new game played by the desktop keys alone into a battle fought by 1 and E;
#  - a knight who dies in battle and is killed on the game-over screen, the restart on the same
#    screen, a new knight, and the fallen knight's relics in the warehouse after another kill.

set(BS_ORDER_DATA ${CMAKE_CURRENT_BINARY_DIR}/order_data)
set(BS_ORDER_DIR ${CMAKE_CURRENT_LIST_DIR})

# bs_order_script(<test name> <script> <data folder> [CLEAN] [KILLED] [SEED n] [PATCH file]
#                 [AFTER test])
function(bs_order_script name script data)
  cmake_parse_arguments(arg "CLEAN;KILLED" "SEED;PATCH;AFTER" "" ${ARGN})
  set(extra "")
  if(arg_CLEAN)
    list(APPEND extra -DCLEAN=1)
  endif()
  if(arg_KILLED)
    list(APPEND extra -DRC=137)
  endif()
  if(DEFINED arg_SEED)
    list(APPEND extra -DSEED=${arg_SEED})
  endif()
  if(DEFINED arg_PATCH)
    list(APPEND extra -DPATCH=${BS_ORDER_DIR}/${arg_PATCH} -DCONTENT=${BLOODSPIRE_CONTENT_DIR})
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                   -DSCRIPT=${BS_ORDER_DIR}/${script} -DDATA=${BS_ORDER_DATA}/${data} ${extra}
                   -P ${BS_ORDER_DIR}/run_order_script.cmake.in)
  set_tests_properties(${name} PROPERTIES TIMEOUT 90)
  if(DEFINED arg_AFTER)
    set_tests_properties(${name} PROPERTIES DEPENDS ${arg_AFTER})
  endif()
endfunction()

bs_order_script(order_tutorial_accepted tutorial_accepted.script tutorial CLEAN KILLED)
bs_order_script(order_tutorial_after_kill tutorial_after_kill.script tutorial
                AFTER order_tutorial_accepted)
bs_order_script(order_tutorial_played tutorial_played.script played CLEAN KILLED SEED 1)
bs_order_script(order_tutorial_played_restart tutorial_played_restart.script played SEED 1
                AFTER order_tutorial_played)
bs_order_script(order_game_over_death game_over_death.script gameover CLEAN KILLED SEED 3
                PATCH hunter_fight.patch)
bs_order_script(order_game_over_restart game_over_restart.script gameover KILLED SEED 3
                PATCH hunter_fight.patch AFTER order_game_over_death)
bs_order_script(order_game_over_relics game_over_relics.script gameover SEED 3
                PATCH hunter_fight.patch AFTER order_game_over_restart)
bs_order_script(order_keyboard_play keyboard_play.script keyboard CLEAN SEED 1)

# The order's status panel on a crafted save: its figures from the status screen, and again after
# a progress report has raised the order two levels.
add_test(NAME order_status_panel
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire> -DDATA=${BS_ORDER_DATA}/panel
                 -DSETUP=${BS_ORDER_DIR}/new_knight_in_hall.script
                 -DSAVE=${BS_ORDER_DIR}/order_records.save
                 -DSCRIPT=${BS_ORDER_DIR}/status_panel.script
                 -P ${BS_ORDER_DIR}/../possessions/run_crafted_save.cmake.in)
set_tests_properties(order_status_panel PROPERTIES TIMEOUT 120)
