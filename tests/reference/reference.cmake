# The reference pictures: the main screens rendered in each language and compared with the kept
# ones (tests/reference/LANG/*.png), so that a layout that moves, clips or loses something shows.
# scripts/reference-images.sh takes them anew after an intended change. Included by
# tests/CMakeLists.txt.
if(TARGET bloodspire_image_compare)
  foreach(lang ja en zh fr pt ko)
    add_test(NAME reference_images_${lang}
             COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bloodspire>
                     -DCOMPARE=$<TARGET_FILE:bloodspire_image_compare>
                     -DCONTENT=${BLOODSPIRE_CONTENT_DIR} -DLANG=${lang}
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/reference/${lang}
                     -DREFERENCE=${CMAKE_CURRENT_LIST_DIR}/${lang}
                     -P ${CMAKE_CURRENT_LIST_DIR}/run_reference.cmake.in)
    set_tests_properties(reference_images_${lang} PROPERTIES TIMEOUT 300)
  endforeach()
endif()
