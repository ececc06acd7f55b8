# The save fuzzer: built with clang on its own (the main build uses g++) and run for a fixed time.
add_test(NAME save_fuzz
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_fuzz.sh ${CMAKE_SOURCE_DIR}
          ${CMAKE_CURRENT_BINARY_DIR}/save_fuzz 15)
set_tests_properties(save_fuzz PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
