# The level-design generator refuses waves its field cannot defend (a build
# of the shipped design proves it accepts those).
add_test(NAME settinggen_refuses_undefended_rows
  COMMAND ${CMAKE_COMMAND} -DGEN=$<TARGET_FILE:ff_settinggen> -DDESIGN=${CMAKE_SOURCE_DIR}/data/setting
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/settinggen_rows -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/settinggen_rows.cmake)
set_tests_properties(settinggen_refuses_undefended_rows PROPERTIES LABELS data TIMEOUT 60)

# It refuses a striking weapon that harms nothing and a level won by beating
# its boars that has none.
add_test(NAME settinggen_refuses_harmless_designs
  COMMAND ${CMAKE_COMMAND} -DGEN=$<TARGET_FILE:ff_settinggen> -DDESIGN=${CMAKE_SOURCE_DIR}/data/setting
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/settinggen_harmless -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/settinggen_refusals.cmake)
set_tests_properties(settinggen_refuses_harmless_designs PROPERTIES LABELS data TIMEOUT 60)

# A level sent down one row spaces that row's boars in time.
add_test(NAME settinggen_spaces_a_lone_row
  COMMAND ${CMAKE_COMMAND} -DGEN=$<TARGET_FILE:ff_settinggen> -DDESIGN=${CMAKE_SOURCE_DIR}/data/setting
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/settinggen_one_row -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/settinggen_one_row.cmake)
set_tests_properties(settinggen_spaces_a_lone_row PROPERTIES LABELS data TIMEOUT 60)
