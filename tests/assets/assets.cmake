# The asset tests read what the generator wrote at build time (BLOODSPIRE_ASSET_DIR, defined for
# every target by the platform library) and run the generator themselves, so they need it built
# and its output up to date; they decode pictures with libpng.
if(TARGET bloodspire_asset_gen)
  find_package(PNG REQUIRED)
  add_dependencies(bloodspire_tests assets)
  target_link_libraries(bloodspire_tests PRIVATE PNG::PNG)
  target_compile_definitions(bloodspire_tests PRIVATE
    BLOODSPIRE_ASSET_GEN="$<TARGET_FILE:bloodspire_asset_gen>")
  # The generator's word matching, the monsters' plans and their bands' features and builds
  # decide what a picture looks like; their tests build those sources (and the canvas they draw
  # on) into the test program.
  target_sources(bloodspire_tests PRIVATE
    ${CMAKE_SOURCE_DIR}/tools/asset_gen/text_match.cpp
    ${CMAKE_SOURCE_DIR}/tools/asset_gen/monster_band_features.cpp
    ${CMAKE_SOURCE_DIR}/tools/asset_gen/monster_band_builds.cpp
    ${CMAKE_SOURCE_DIR}/tools/asset_gen/monster_painter.cpp
    ${CMAKE_SOURCE_DIR}/tools/asset_gen/monster_shapes.cpp
    ${CMAKE_SOURCE_DIR}/tools/asset_gen/monster_shapes_upper.cpp
    ${CMAKE_SOURCE_DIR}/tools/asset_gen/colour_ramp.cpp
    ${CMAKE_SOURCE_DIR}/tools/asset_gen/creature_canvas.cpp
    ${CMAKE_SOURCE_DIR}/tools/asset_gen/surface_shading.cpp
    ${CMAKE_SOURCE_DIR}/tools/asset_gen/image.cpp
    ${CMAKE_SOURCE_DIR}/tools/asset_gen/rng.cpp)
  target_include_directories(bloodspire_tests PRIVATE ${CMAKE_SOURCE_DIR})
endif()
