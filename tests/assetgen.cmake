# The stand-in art generator's functions (all of tools/assetgen but its main),
# compiled into the test binary so its tests call them directly.
if(NOT TARGET ff_tests)
  return()
endif()
file(GLOB FF_ASSETGEN_LIB CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/assetgen/*.cpp)
list(FILTER FF_ASSETGEN_LIB EXCLUDE REGEX ".*/assetgen/main\\.cpp$")
find_package(Threads REQUIRED)
target_sources(ff_tests PRIVATE ${FF_ASSETGEN_LIB})
# The generator's pictures and sounds are made pixel by pixel: optimised
# as the game is, whatever the tests' own sources are compiled with.
if(FF_SANITIZE)
  set_source_files_properties(${FF_ASSETGEN_LIB} TARGET_DIRECTORY ff_tests PROPERTIES COMPILE_OPTIONS -O1)
endif()
target_include_directories(ff_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(ff_tests PRIVATE Threads::Threads ebur128)
