# Unit tests of the balance simulator's parts (tests/balance/*_test.cpp) link its library.
# Included by tests/CMakeLists.txt.
target_link_libraries(bloodspire_tests PRIVATE bs_balance)
