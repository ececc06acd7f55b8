# The fuzzers: built with clang on their own (the main build uses g++) and run for a fixed time.
# For a longer run: sh tests/fuzz/run_fuzz.sh . /tmp/fuzz-save 600 save (or content, or load).
add_test(NAME save_fuzz
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_fuzz.sh ${CMAKE_SOURCE_DIR}
          ${CMAKE_CURRENT_BINARY_DIR}/save_fuzz 15 save)
add_test(NAME content_fuzz
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_fuzz.sh ${CMAKE_SOURCE_DIR}
          ${CMAKE_CURRENT_BINARY_DIR}/content_fuzz 15 content)
add_test(NAME load_fuzz
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_fuzz.sh ${CMAKE_SOURCE_DIR}
          ${CMAKE_CURRENT_BINARY_DIR}/load_fuzz 15 load)
# Each builds its fuzzer first (its sources side by side), then fuzzes for 15 s.
set_tests_properties(save_fuzz content_fuzz PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
# The first run builds the game's libraries with clang.
set_tests_properties(load_fuzz PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
