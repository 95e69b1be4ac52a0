# The cut-scene maker's functions (tools/scenegen but its main and its copy
# of the art generator's one hash, which the test binary has from
# tools/assetgen), compiled into the test binary beside the art generator's.
if(NOT TARGET ff_tests)
  return()
endif()
file(GLOB FF_SCENEGEN_LIB CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/scenegen/*.cpp)
list(FILTER FF_SCENEGEN_LIB EXCLUDE REGEX ".*/scenegen/(main|links)\\.cpp$")
target_sources(ff_tests PRIVATE ${FF_SCENEGEN_LIB})
set_source_files_properties(${FF_SCENEGEN_LIB} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
if(FF_SANITIZE)
  set_source_files_properties(${FF_SCENEGEN_LIB} TARGET_DIRECTORY ff_tests PROPERTIES COMPILE_OPTIONS -O1)
endif()
# The scenario tests that watch the opening play the built videos.
if(TARGET ff_scenes)
  add_dependencies(ff_tests ff_scenes)
endif()
