# The shipped tables must be what tools/content_src gives: the generator checks the content
# rules (positions, cross-table ids, the new game's and the first battle's needs, six
# languages) and fails when a committed CSV has drifted from its sources.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND)
  add_test(NAME content_sources_match_tables
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/content_src/gen_tables.py --check)
endif()
