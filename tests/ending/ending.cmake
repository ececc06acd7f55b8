# Scripted runs of the end of the game through the game itself: a knight set down on the top
# floor meets the last boss, leaves him, fights him, answers him, warps home to the ending scene
# and is killed in the middle of the staff roll; the next start plays the ending again to the
# title, and the run resumes in the knights' hall. Included by tests/CMakeLists.txt.

set(BS_ENDING_DATA ${CMAKE_CURRENT_BINARY_DIR}/ending_data)
set(BS_ENDING_DIR ${CMAKE_CURRENT_LIST_DIR})

# bs_ending_script(<test name> <script> [SETUP <script>] [SAVE <patch>] [SAVED <entries>]
#                  [CLEAN] [KILLED])
function(bs_ending_script name script)
  cmake_parse_arguments(ARG "CLEAN;KILLED" "SETUP;SAVE;SAVED" "" ${ARGN})
  set(extra "")
  if(ARG_CLEAN)
    list(APPEND extra -DCLEAN=1)
  endif()
  if(ARG_KILLED)
    list(APPEND extra -DRC=137)
  endif()
  if(ARG_SETUP)
    list(APPEND extra -DSETUP=${BS_ENDING_DIR}/${ARG_SETUP})
  endif()
  if(ARG_SAVE)
    list(APPEND extra -DSAVE=${BS_ENDING_DIR}/${ARG_SAVE})
  endif()
  if(ARG_SAVED)
    list(APPEND extra "-DSAVED=${ARG_SAVED}")
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                   -DSCRIPT=${BS_ENDING_DIR}/${script} -DPATCH=${BS_ENDING_DIR}/boss.patch
                   -DCONTENT=${BLOODSPIRE_CONTENT_DIR} -DDATA=${BS_ENDING_DATA}/top ${extra}
                   -P ${BS_ENDING_DIR}/run_ending_script.cmake.in)
  set_tests_properties(${name} PROPERTIES TIMEOUT 90)
endfunction()

bs_ending_script(ending_boss_room boss_room.script CLEAN KILLED
                 SETUP new_knight.script SAVE floor200.save
                 SAVED "GameManagerShowEnding : True : bool|GameManagerLastBossAnswer01 : False : bool|GameManagerLastBossAnswer02 : True : bool|GameManagerLastBossAnswer03 : False : bool|PlaceCurrent : 18 : int")
bs_ending_script(ending_roll_after_kill roll_after_kill.script
                 SAVED "GameManagerShowEnding : False : bool|PlaceCurrent : 14 : int")
set_tests_properties(ending_roll_after_kill PROPERTIES DEPENDS ending_boss_room)
