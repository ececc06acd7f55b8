# Scripted runs of the possessions through the game itself: equip a weapon and see its actions,
# use and throw away items, and find every change again after a kill. Included by
# tests/CMakeLists.txt.

set(BS_POSSESSIONS_DATA ${CMAKE_CURRENT_BINARY_DIR}/possessions_data)
add_test(NAME possessions_equip_and_use
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                 -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/equip_and_use.script
                 -DDATA=${BS_POSSESSIONS_DATA}/kill -DCLEAN=1 -DRC=137
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_script.cmake.in)
add_test(NAME possessions_equip_and_use_after_kill
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                 -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/equip_and_use_after_kill.script
                 -DDATA=${BS_POSSESSIONS_DATA}/kill
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_script.cmake.in)
set_tests_properties(possessions_equip_and_use_after_kill PROPERTIES
                     DEPENDS possessions_equip_and_use)
set_tests_properties(possessions_equip_and_use possessions_equip_and_use_after_kill PROPERTIES
                     TIMEOUT 60)

# A herb chewed in a corridor battle (seed 7 meets a carrion rat) and a potion drunk after it.
add_test(NAME possessions_potion_in_battle
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                 -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/potion_in_battle.script
                 -DDATA=${BS_POSSESSIONS_DATA}/potion -DCLEAN=1 -DSEED=7
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_script.cmake.in)
set_tests_properties(possessions_potion_in_battle PROPERTIES TIMEOUT 90)

# Selling to the merchant behind a door (the traders' small world, whose every door hides him),
# a kill in the shop, and the restart in the same state.
set(BS_POSSESSIONS_TRADERS ${CMAKE_CURRENT_LIST_DIR}/../traders)
foreach(step sell_to_merchant sell_to_merchant_after_kill)
  set(extra "")
  if(step STREQUAL "sell_to_merchant")
    set(extra -DCLEAN=1 -DRC=137)
  endif()
  add_test(NAME possessions_${step}
           COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                   -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/${step}.script
                   -DPATCH=${BS_POSSESSIONS_TRADERS}/door_merchant.patch
                   -DCONTENT=${BLOODSPIRE_CONTENT_DIR} -DDATA=${BS_POSSESSIONS_DATA}/merchant
                   ${extra} -P ${BS_POSSESSIONS_TRADERS}/run_trader_script.cmake.in)
  set_tests_properties(possessions_${step} PROPERTIES TIMEOUT 90)
endforeach()
set_tests_properties(possessions_sell_to_merchant_after_kill PROPERTIES
                     DEPENDS possessions_sell_to_merchant)

# A crafted save with forty carried pieces: the equipment menu's pages show the 33rd to the 40th
# and put them on.
add_test(NAME possessions_forty_carried
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                 -DDATA=${BS_POSSESSIONS_DATA}/forty
                 -DSETUP=${CMAKE_CURRENT_LIST_DIR}/../order/new_knight_in_hall.script
                 -DSAVE=${CMAKE_CURRENT_LIST_DIR}/forty_carried.save
                 -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/forty_carried.script
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_crafted_save.cmake.in)
set_tests_properties(possessions_forty_carried PROPERTIES TIMEOUT 120)

# The settings' privacy button opens the shipped page, at the interface language's section.
add_test(NAME possessions_settings_privacy_page
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                 -DDATA=${BS_POSSESSIONS_DATA}/privacy -DLANG=ja
                 -DSETUP=${CMAKE_CURRENT_LIST_DIR}/../order/new_knight_in_hall.script
                 -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/privacy_page.script
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_crafted_save.cmake.in)
set_tests_properties(possessions_settings_privacy_page PROPERTIES TIMEOUT 120)
