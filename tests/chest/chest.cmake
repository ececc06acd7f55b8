# Scripted runs of the treasure chest through the game itself on a crafted save. Included by
# tests/CMakeLists.txt.

set(BS_CHEST_DATA ${CMAKE_CURRENT_BINARY_DIR}/chest_data)

# The name box of a closed chest, then of its trap game, in English and French.
foreach(lang en fr)
  add_test(NAME chest_name_${lang}
           COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                   -DDATA=${BS_CHEST_DATA}/name_${lang} -DLANG=${lang}
                   -DSETUP=${CMAKE_CURRENT_LIST_DIR}/../order/new_knight_in_hall.script
                   -DSAVE=${CMAKE_CURRENT_LIST_DIR}/chest_before_battle.save
                   -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/chest_name.script
                   -P ${CMAKE_CURRENT_LIST_DIR}/../possessions/run_crafted_save.cmake.in)
  set_tests_properties(chest_name_${lang} PROPERTIES TIMEOUT 120)
endforeach()
