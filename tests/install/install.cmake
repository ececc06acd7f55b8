# The installed game: installed into a temporary prefix, the tree moved elsewhere and the program
# run from there; the desktop entry, the software centre's metadata and the manual page checked
# by the tools that read them. Included by tests/CMakeLists.txt.

set(BS_INSTALL_DIR ${CMAKE_CURRENT_LIST_DIR})

add_test(NAME install_moved_tree_runs
         COMMAND sh ${BS_INSTALL_DIR}/installed_run.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}
                 ${CMAKE_CURRENT_BINARY_DIR}/install_run ${PROJECT_VERSION})
set_tests_properties(install_moved_tree_runs PROPERTIES TIMEOUT 180 ENVIRONMENT "${BS_SANITIZER_ENV}")

find_program(BS_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(BS_APPSTREAMCLI appstreamcli)
if(BS_DESKTOP_FILE_VALIDATE)
  add_test(NAME install_desktop_entry_valid
           COMMAND ${BS_DESKTOP_FILE_VALIDATE} ${CMAKE_BINARY_DIR}/packaging/bloodspire.desktop)
  set_tests_properties(install_desktop_entry_valid PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning")
endif()
if(BS_APPSTREAMCLI)
  add_test(NAME install_metainfo_valid
           COMMAND ${BS_APPSTREAMCLI} validate --no-net --pedantic
                   ${CMAKE_BINARY_DIR}/packaging/net.bloodspire.game.metainfo.xml)
endif()
add_test(NAME install_manual_page_covers_options
         COMMAND sh ${BS_INSTALL_DIR}/manual_page_check.sh $<TARGET_FILE:bloodspire>
                 ${CMAKE_SOURCE_DIR}/docs/bloodspire.6)
set_tests_properties(install_manual_page_covers_options PROPERTIES ENVIRONMENT "${BS_SANITIZER_ENV}")
