# The real SDL binary as run.sh builds it, started without a display: it
# must reach the main menu and end cleanly on a close request.
if(TARGET farrowfield)
  add_test(NAME sdl_smoke
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl_smoke.sh
            $<TARGET_FILE:farrowfield> ${FF_GAME_DIR})
  set_tests_properties(sdl_smoke PROPERTIES TIMEOUT 120)
  # A terminate signal ends it as a confirmed close does, with no box.
  add_test(NAME sdl_signal
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl_signal.sh
            $<TARGET_FILE:farrowfield> ${FF_GAME_DIR})
  set_tests_properties(sdl_signal PROPERTIES TIMEOUT 90)
  # A closed standard output and a display that goes away.
  add_test(NAME sdl_lost
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl_lost.sh
            $<TARGET_FILE:farrowfield> ${FF_GAME_DIR})
  set_tests_properties(sdl_lost PROPERTIES TIMEOUT 90)
  # A second copy on the same save folder ends and writes nothing.
  add_test(NAME sdl_second_copy
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl_second_copy.sh
            $<TARGET_FILE:farrowfield> ${FF_GAME_DIR})
  set_tests_properties(sdl_second_copy PROPERTIES TIMEOUT 180)
  # Out of memory at start-up ends with a line, not an abort.
  add_test(NAME sdl_memory
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl_memory.sh
            $<TARGET_FILE:farrowfield> ${FF_GAME_DIR})
  set_tests_properties(sdl_memory PROPERTIES TIMEOUT 90)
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
