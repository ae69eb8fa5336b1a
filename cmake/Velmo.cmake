# Helpers that give every folder the same target shape: one library per folder, sources found by
# glob (so adding a file needs no CMake edit), includes rooted at the repository top. The folder
# libraries are static, or shared with BUILD_SHARED_LIBS (the sanitizer build), where every test
# executable would otherwise carry its own instrumented copy of the game core.

set(VELMO_WARNINGS -Wall -Wextra -Werror)

# The slower builds can precompile the headers nearly every file parses (GoogleTest in the suites,
# the standard library everywhere; the sanitizer build does) and build the listed folders as unity
# builds (a few of their files compiled as one; the sanitizer and release builds do). Both leave the
# sources as they are.
option(VELMO_PRECOMPILE_HEADERS "Precompile GoogleTest and the standard library headers" OFF)
set(VELMO_UNITY_FOLDERS "" CACHE STRING
    "Folder libraries and suites (<folder> or tests/<folder>) built as unity builds")
set(VELMO_PRECOMPILED_STD <algorithm> <chrono> <functional> <map> <memory> <mutex> <optional> <string>
    <string_view> <unordered_map> <vector>)

# The build-time settings above, for a target built from <folder>.
function(velmo_build_settings target folder)
  if(VELMO_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN} ${VELMO_PRECOMPILED_STD})
  endif()
  if(folder IN_LIST VELMO_UNITY_FOLDERS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# velmo_library(<name> [DIR <folder>] [DEPS <targets...>] [EXCLUDE <subfolders...>])
function(velmo_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;EXCLUDE" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${name})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${ARG_DIR}/${sub}/")
  endforeach()
  if(sources)
    add_library(${name} ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_compile_options(${name} PRIVATE ${VELMO_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    velmo_build_settings(${name} ${ARG_DIR})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# velmo_test_suite(<folder> DEPS <targets...> [EXCLUDE <subfolders...>] [COST <n>]): one GoogleTest
# executable per tests/<folder>, built from every *.cpp there except in subfolders that have a
# suite of their own, each test registered with CTest. COST puts a suite whose tests run long
# ahead of the others when CTest has no timings of its own yet (a fresh build), so the long ones
# do not start last.
function(velmo_test_suite folder)
  cmake_parse_arguments(ARG "" "COST" "DEPS;EXCLUDE" ${ARGN})
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${sub}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target "${folder}_tests")
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${VELMO_WARNINGS})
  target_compile_definitions(${target} PRIVATE
    VELMO_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    VELMO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  velmo_build_settings(${target} tests/${folder} <gmock/gmock.h> <gtest/gtest.h>)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 120 COST ${ARG_COST})
endfunction()
