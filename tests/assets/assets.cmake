# The asset tests read what the generator wrote at build time (BLOODSPIRE_ASSET_DIR, defined for
# every target by the platform library) and run the generator themselves, so they need it built
# and its output up to date; they decode pictures with libpng.
if(TARGET bloodspire_asset_gen)
  find_package(PNG REQUIRED)
  add_dependencies(bloodspire_tests assets)
  target_link_libraries(bloodspire_tests PRIVATE PNG::PNG)
  target_compile_definitions(bloodspire_tests PRIVATE
    BLOODSPIRE_ASSET_GEN="$<TARGET_FILE:bloodspire_asset_gen>")
  # The generator's word matching decides what a picture looks like; its table test builds the one
  # source file into the test program.
  target_sources(bloodspire_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/asset_gen/text_match.cpp)
  target_include_directories(bloodspire_tests PRIVATE ${CMAKE_SOURCE_DIR})
endif()
