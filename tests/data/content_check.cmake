# Tests of the content checker (tools/content_check). Included by tests/CMakeLists.txt.

# The checks' own unit tests (tests/data_content_check_test.cpp) run them in the test program.
target_link_libraries(bloodspire_tests PRIVATE bs_content_checks)

# The shipped content must be clean.
add_test(NAME content_check_shipped
         COMMAND bloodspire_content_check ${CMAKE_SOURCE_DIR}/content)

# The string table is generated from tools/strings_src: a row edited in the table alone would be
# lost the next time anyone rebuilds it.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME strings_table_matches_its_sources
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/strings_src/build_string_table.py
                   --check)
endif()

set(BS_EXPECT_PROBLEMS ${CMAKE_SOURCE_DIR}/tools/content_check/expect_problems.cmake)
set(BS_CHECK_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/data)

# A copy of a clean fixture with deliberate faults: each must be named by file, row and column.
add_test(NAME content_check_broken_copy
         COMMAND ${CMAKE_COMMAND}
                 -DCHECKER=$<TARGET_FILE:bloodspire_content_check>
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/content_check/broken_copy
                 -DBASE=${BS_CHECK_FIXTURES}/content_good
                 -DOVERLAY=${BS_CHECK_FIXTURES}/content_broken
                 "-DEXPECT=Entity_EquipList.csv:2:EquipRare|Entity_ItemData.csv:3:ItemName|Entity_LevelData.csv:0:StatusUpp|Entity_LevelData.csv:0:StatusUp|Entity_EquipList.csv:1:EquipSkill1|Entity_Name.csv:0:ID"
                 -P ${BS_EXPECT_PROBLEMS})

# Content still being written: every missing table is one line, and nothing cascades from it.
add_test(NAME content_check_missing_tables
         COMMAND ${CMAKE_COMMAND}
                 -DCHECKER=$<TARGET_FILE:bloodspire_content_check>
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/content_check/missing_tables
                 "-DEXPECT=Entity_ActionData.csv:0:|Entity_EnemyData.csv:0:|Entity_EnemySkillData.csv:0:|Entity_EquipList.csv:0:|Entity_ItemData.csv:0:|Entity_LevelData.csv:0:|Entity_MaterialData.csv:0:|Entity_Name.csv:0:|Entity_StringData.csv:0:"
                 -P ${BS_EXPECT_PROBLEMS})

add_test(NAME content_check_missing_folder
         COMMAND ${CMAKE_COMMAND}
                 -DCHECKER=$<TARGET_FILE:bloodspire_content_check>
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/content_check/missing_folder
                 -DNO_TABLES=ON
                 "-DEXPECT=tables:0:"
                 -P ${BS_EXPECT_PROBLEMS})
