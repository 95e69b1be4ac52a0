# Each header compiled alone, as the first include of a file of its own: a
# header that leans on what its includer happened to include first fails
# here, in every build, whatever the unity batches hide. Part of the
# default build; the files are made at configure time and rewritten only
# when a header comes or goes.
file(GLOB_RECURSE FF_ALL_HEADERS CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/tools/*.h ${CMAKE_SOURCE_DIR}/tour/*.h
  ${CMAKE_SOURCE_DIR}/bench/*.h ${CMAKE_SOURCE_DIR}/tests/*.h)
set(FF_ALONE_DIR ${CMAKE_BINARY_DIR}/headers_alone)
set(FF_ALONE_SRC)
foreach(h ${FF_ALL_HEADERS})
  string(MAKE_C_IDENTIFIER ${h} stem)
  set(unit ${FF_ALONE_DIR}/${stem}.cpp)
  set(FF_ALONE_HEADER ${CMAKE_SOURCE_DIR}/${h})
  file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"@FF_ALONE_HEADER@\"\n" @ONLY)
  list(APPEND FF_ALONE_SRC ${unit})
endforeach()
add_library(ff_headers_alone OBJECT ${FF_ALONE_SRC})
set_target_properties(ff_headers_alone PROPERTIES UNITY_BUILD OFF)
# Only the folders the build gives every program, no other include.
target_include_directories(ff_headers_alone PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools
  ${CMAKE_SOURCE_DIR}/tools/refplayer ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/bench)
target_compile_definitions(ff_headers_alone PRIVATE FF_GAME_DIR="${FF_GAME_DIR}"
  FF_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The libraries' headers (gtest for the fixtures); nothing is linked.
target_link_libraries(ff_headers_alone PRIVATE GTest::gtest PNG::PNG JPEG::JPEG ZLIB::ZLIB
  PkgConfig::VORBIS PkgConfig::THEORA PkgConfig::OGG)
# Nothing here runs: no optimising, no debug information.
target_compile_options(ff_headers_alone PRIVATE -O0 -g0)
