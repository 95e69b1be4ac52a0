# libFuzzer targets: tests/fuzz/<name>_fuzz.cpp becomes fuzz_<name>, built
# only with clang and FF_FUZZ on (in the sanitizer build, from the same
# objects as the test program); scripts/fuzz.sh runs each for a short time
# from its corpus in tests/fuzz/corpus/<name>/.
if(FF_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_custom_target(ff_fuzzers)
  file(GLOB FF_FUZZ_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*_fuzz.cpp)
  # The save fuzzers play on after a restore: the globals of a running
  # fight come from the harness's own file (compiled once for them all), the
  # level data from the game folder.
  add_library(ff_fuzz_running_battle STATIC ${CMAKE_CURRENT_SOURCE_DIR}/support/running_battle.cpp)
  target_include_directories(ff_fuzz_running_battle PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(ff_fuzz_running_battle PRIVATE ${FF_COVERAGE_FLAGS})
  foreach(src ${FF_FUZZ_SRC})
    get_filename_component(stem ${src} NAME_WE)
    string(REGEX REPLACE "_fuzz$" "" name ${stem})
    add_executable(fuzz_${name} ${src})
    target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(fuzz_${name} PRIVATE FF_GAME_DIR="${FF_GAME_DIR}")
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE ff_fuzz_running_battle ff_game ff_platform_headless)
    set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(TARGET ff_game_folder)
      add_dependencies(fuzz_${name} ff_game_folder)
    endif()
    add_dependencies(ff_fuzzers fuzz_${name})
  endforeach()
endif()
