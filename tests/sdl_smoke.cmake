# The real SDL binary, started without a display: it must reach the save
# folder line of its start-up without crashing.
if(TARGET farrowfield)
  add_test(NAME sdl_smoke
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl_smoke.sh
            $<TARGET_FILE:farrowfield> ${FF_GAME_DIR})
  set_tests_properties(sdl_smoke PROPERTIES TIMEOUT 60)
  # A terminate signal ends it as a confirmed close does, with no box.
  add_test(NAME sdl_signal
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl_signal.sh
            $<TARGET_FILE:farrowfield> ${FF_GAME_DIR})
  set_tests_properties(sdl_signal PROPERTIES TIMEOUT 90)
endif()

# The SDL backend's drawing, read back from a software renderer.
if(TARGET ff_platform_sdl)
  add_executable(sdl_render_check ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl_render_check.cc)
  target_link_libraries(sdl_render_check PRIVATE ff_platform_sdl GTest::gtest GTest::gtest_main)
  add_test(NAME sdl_render COMMAND sdl_render_check)
  set_tests_properties(sdl_render PROPERTIES TIMEOUT 60
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
