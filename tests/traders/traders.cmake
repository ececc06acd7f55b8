# Scripted runs of the traders through the game itself, in a small world whose door hides the
# merchant: the blacksmith raises the sword, the merchant sells a herb, a kill in the shop, and
# the restart in the same state. Included by tests/CMakeLists.txt.

set(BS_TRADERS_DATA ${CMAKE_CURRENT_BINARY_DIR}/traders_data)
set(BS_TRADERS_DIR ${CMAKE_CURRENT_LIST_DIR})

# bs_trader_script(<test name> <script> <patch> <data folder> [CLEAN] [KILLED])
function(bs_trader_script name script patch data)
  set(extra "")
  if("CLEAN" IN_LIST ARGN)
    list(APPEND extra -DCLEAN=1)
  endif()
  if("KILLED" IN_LIST ARGN)
    list(APPEND extra -DRC=137)
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                   -DSCRIPT=${BS_TRADERS_DIR}/${script} -DPATCH=${BS_TRADERS_DIR}/${patch}
                   -DCONTENT=${BLOODSPIRE_CONTENT_DIR} -DDATA=${BS_TRADERS_DATA}/${data}
                   ${extra} -P ${BS_TRADERS_DIR}/run_trader_script.cmake.in)
  set_tests_properties(${name} PROPERTIES TIMEOUT 90)
endfunction()

bs_trader_script(traders_visit traders_visit.script door_merchant.patch visit CLEAN KILLED)
bs_trader_script(traders_after_kill traders_after_kill.script door_merchant.patch visit)
set_tests_properties(traders_after_kill PROPERTIES DEPENDS traders_visit)

# The floor-41 merchant on a crafted save: all 22 items offered over two pages, the last two
# bought from the second.
add_test(NAME traders_floor41_shop_pages
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire> -DDATA=${BS_TRADERS_DATA}/floor41
                 -DSETUP=${BS_TRADERS_DIR}/../order/new_knight_in_hall.script
                 -DSAVE=${BS_TRADERS_DIR}/floor41_merchant.save
                 -DSCRIPT=${BS_TRADERS_DIR}/floor41_shop.script
                 -DPATCH=${BS_TRADERS_DIR}/door_merchant.patch -DCONTENT=${BLOODSPIRE_CONTENT_DIR}
                 -P ${BS_TRADERS_DIR}/../possessions/run_crafted_save.cmake.in)
set_tests_properties(traders_floor41_shop_pages PROPERTIES TIMEOUT 120)
