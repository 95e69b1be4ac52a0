# The real SDL binary as run.sh builds it, started without a display, each
# script platform/<name>.sh within its seconds:
#   sdl_smoke        it reaches the main menu and ends cleanly on a close request
#   sdl_signal       a terminate signal ends it as a confirmed close does, with no box
#   sdl_lost         a closed standard output and a display that goes away
#   sdl_second_copy  a second copy on the same save folder ends and writes nothing
#   sdl_memory       out of memory at start-up ends with a line, not an abort
#   sdl_no_thread    no drawing thread to be had: one band, and it plays on
if(TARGET farrowfield)
  foreach(check sdl_smoke:120 sdl_signal:90 sdl_lost:90 sdl_second_copy:180 sdl_memory:90 sdl_no_thread:90)
    string(REPLACE ":" ";" check ${check})
    list(GET check 0 name)
    list(GET check 1 seconds)
    add_test(NAME ${name}
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/platform/${name}.sh $<TARGET_FILE:farrowfield> ${FF_GAME_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${seconds})
  endforeach()
endif()

# The SDL backend's drawing, read back from a software renderer.
if(TARGET ff_platform_sdl)
  add_executable(sdl_render_check ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl_render_check.cc)
  target_link_libraries(sdl_render_check PRIVATE ff_platform_sdl GTest::gtest GTest::gtest_main)
  add_test(NAME sdl_render COMMAND sdl_render_check)
  set_tests_properties(sdl_render PROPERTIES TIMEOUT 60
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()

# The worst battle frame drawn both ways: SDL's software renderer and our
# own frame, compared pixel by pixel.
if(TARGET ff_platform_sdl)
  add_executable(sdl_battle_check ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl_battle_check.cc
    ${CMAKE_CURRENT_SOURCE_DIR}/support/sdl_level.cc ${CMAKE_CURRENT_SOURCE_DIR}/support/running_battle.cpp
    ${CMAKE_SOURCE_DIR}/bench/bench_field.cpp)
  target_include_directories(sdl_battle_check PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(sdl_battle_check PRIVATE ff_game ff_platform_sdl GTest::gtest GTest::gtest_main)
  target_compile_definitions(sdl_battle_check PRIVATE FF_GAME_DIR="${FF_GAME_DIR}")
  add_dependencies(sdl_battle_check ff_game_folder)
  add_test(NAME sdl_battle_frame COMMAND sdl_battle_check)
  set_tests_properties(sdl_battle_frame PROPERTIES TIMEOUT 120
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
