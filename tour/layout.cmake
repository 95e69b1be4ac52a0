# The tour's layout check: it runs on every screen the tour saves and writes
# build/tour/layout-<layout>.txt; its tests judge the last run's findings
# against tour/layout_accepted.txt and tour/layout_pending.txt, and a small
# fixture plants each kind of fault.
target_sources(ff_tour PRIVATE layout.cpp)
target_compile_definitions(ff_tour PRIVATE FF_TOUR_SRC="${CMAKE_CURRENT_SOURCE_DIR}")
foreach(layout narrow wide)
  add_test(NAME tour_layout_${layout} COMMAND ff_tour --judge ${layout})
  set_tests_properties(tour_${layout} PROPERTIES FIXTURES_SETUP tour_${layout}_screens)
  set_tests_properties(tour_layout_${layout} PROPERTIES FIXTURES_REQUIRED tour_${layout}_screens)
endforeach()
add_executable(ff_tour_layout_check layout.cpp layout_check.cpp ${FF_FONT_CPP})
add_dependencies(ff_tour_layout_check ff_platform_common)   # it makes the font's source
target_include_directories(ff_tour_layout_check PRIVATE ${CMAKE_SOURCE_DIR}/src)
add_test(NAME tour_layout_check COMMAND ff_tour_layout_check)
