# Build helpers shared by every folder: one static library per source folder,
# one GoogleTest binary per library, sources found by folder so that adding a
# file needs no edit here.

set(TINDREL_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-error=deprecated-declarations)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 gives false -Wrestrict alarms on chained std::string + at -O2.
  list(APPEND TINDREL_WARNINGS -Wno-restrict)
endif()

if(TINDREL_SANITIZE)
  # float-cast-overflow is not part of "undefined": a stored float too large for
  # the integer it is cast to is exactly the kind of fault saves can carry.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# Maps a library's short name to its source folder, for tindrel_tests.
function(tindrel_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(target tindrel_${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    target_compile_options(${target} PRIVATE ${TINDREL_WARNINGS})
  else()
    # Header-only (or not yet started): still a target others can link.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  set_property(GLOBAL PROPERTY TINDREL_DIR_${name} ${dir})
  # One JSON row per library for the include checker (tools/layers).
  list(TRANSFORM ARG_DEPS REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE quoted)
  list(JOIN quoted ", " deps)
  set_property(GLOBAL APPEND PROPERTY TINDREL_LIBRARY_ROWS
    "{\"name\": \"${name}\", \"dir\": \"${dir}\", \"deps\": [${deps}]}")
endfunction()

# Writes the library table that the include check reads.
function(tindrel_write_library_table file)
  get_property(rows GLOBAL PROPERTY TINDREL_LIBRARY_ROWS)
  list(JOIN rows ",\n  " body)
  file(WRITE ${file} "[\n  ${body}\n]\n")
endfunction()

# One test support library from the given folders under tests/support, linking
# the layer those folders serve (and the support library below it).
function(tindrel_test_support target)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    target_compile_options(${target} PRIVATE ${TINDREL_WARNINGS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# tests/<dir of the library>/**/*.cpp becomes tindrel_<name>_tests.
# SUPPORT names the test support library of the library's layer (default: the
# platform one); it brings the support libraries of the layers below.
function(tindrel_tests name)
  cmake_parse_arguments(ARG "" "SUPPORT" "" ${ARGN})
  if(NOT ARG_SUPPORT)
    set(ARG_SUPPORT tindrel_test_support)
  endif()
  get_property(dir GLOBAL PROPERTY TINDREL_DIR_${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target tindrel_${name}_tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE tindrel_${name} ${ARG_SUPPORT} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_options(${target} PRIVATE ${TINDREL_WARNINGS})
  target_compile_definitions(${target} PRIVATE TINDREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
