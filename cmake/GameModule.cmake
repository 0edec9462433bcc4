# game_library(NAME SOURCES... [DEPS ...] [PRIVATE_DEPS ...])
# One static library per source folder; sources are the folder's .cpp files when none are given.
function(game_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# Seconds one test case may take before ctest stops it and reports it by name. The slowest unit
# cases wait a few seconds of wall time for network time-outs; this leaves room for a loaded machine.
set(GAME_TEST_TIMEOUT 60)

# game_test(NAME SOURCES... DEPS ...): a GoogleTest program registered with ctest, each case with
# its own time limit.
function(game_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT ARG_SOURCES)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/LeakSuppressions.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    GAME_STREAMING_ASSETS="${GAME_STREAMING_ASSETS}" GAME_BUILTIN_DIR="${GAME_BUILTIN_DIR}"
    GAME_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # The discovered tests' properties are passed on as one flat list: one value per property.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "GAME_TEST=1" TIMEOUT ${GAME_TEST_TIMEOUT})
endfunction()

# game_bench(NAME SOURCES... DEPS ...): a Google Benchmark program (not run by ctest).
function(game_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt, in name order.
function(add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# game_headers_of(TARGET IMPORTED...): TARGET compiles against the headers of libraries it opens at
# run time (SharedLibrary) without linking them, so the game does not load them at start-up.
function(game_headers_of target)
  foreach(imported ${ARGN})
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${imported},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
endfunction()
