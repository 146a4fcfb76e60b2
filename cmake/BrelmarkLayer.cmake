# One static library per layer, its sources found by glob so that adding a file
# needs no edit here. CONFIGURE_DEPENDS makes Ninja notice new files.
#
# Every library and test executable above the runtime rules compiles against
# one precompiled header, built once (brelmark_pch) and reused.

add_library(brelmark_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(brelmark_pch PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
target_precompile_headers(brelmark_pch PRIVATE
  <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QMap> <QtCore/QPointer>
  <QtGui/QColor> <QtGui/QFont> <QtGui/QPainter> <QtGui/QImage>
  <QtWidgets/QWidget> <QtWidgets/QLabel> <QtWidgets/QPushButton>
  <vector> <string> <functional> <memory> <map> <cmath> <optional> <variant> <array>)

function(brelmark_use_pch target)
  target_precompile_headers(${target} REUSE_FROM brelmark_pch)
endfunction()

# The files of each library compile in batches: a batch parses the Qt and
# project headers its files share once. Names a file defines at namespace
# scope (in an anonymous namespace too) must then differ from those of every
# other file of its library. Which files share a batch shifts as files are
# added, so with BRELMARK_UNITY_CHECK every library is also compiled as one
# batch, for errors only: a name two files define fails the build at once,
# whatever the batches. BRELMARK_UNITY=OFF compiles file by file.
option(BRELMARK_UNITY "Compile the files of each library and test executable in batches" ON)
option(BRELMARK_UNITY_CHECK "Check each library's files for clashing names as one batch" ON)
# Measured on two cores: smaller batches parse the shared headers more often;
# larger ones leave a core idle while a layer's last batch compiles.
set(BRELMARK_UNITY_BATCH 12 CACHE STRING "Files per batch of a library")

function(brelmark_unity target)
  if(NOT BRELMARK_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BRELMARK_UNITY_BATCH})
  if(BRELMARK_UNITY_CHECK)
    get_target_property(srcs ${target} SOURCES)
    list(FILTER srcs INCLUDE REGEX "\\.cpp$")
    add_library(${target}_names OBJECT ${srcs})
    target_link_libraries(${target}_names PRIVATE ${target})
    set_target_properties(${target}_names PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0 AUTOMOC OFF
      CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/syntax-only)
    get_target_property(pch ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(pch)
      target_precompile_headers(${target}_names REUSE_FROM ${pch})
    endif()
  endif()
endfunction()

function(brelmark_layer name dir)
  cmake_parse_arguments(ARG "RECURSE;FILE_BY_FILE" "" "DEPS;EXCLUDE" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  endif()
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  brelmark_use_pch(${name})
  if(NOT ARG_FILE_BY_FILE)
    brelmark_unity(${name})
  endif()
endfunction()

# What every test process is given: offscreen windows, where test files go,
# and freed memory overwritten (glibc's MALLOC_PERTURB_; the sanitizer run
# sets its own fill), so that a use after free in Qt, which no sanitizer
# watches, fails the test rather than reading what was left behind.
set(BRELMARK_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;BRELMARK_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output;BRELMARK_SOURCE_DIR=${CMAKE_SOURCE_DIR};MALLOC_PERTURB_=165")

# A test executable: every .cpp below the folder, with a main that starts an
# offscreen QApplication and answers every message box at once. One ctest
# entry for the executable; with DISCOVER one per test, so its tests run in
# parallel and one failure does not stop the rest (DISCOVER_FILTER, a
# --gtest_filter, leaves the others to brelmark_test_shards).
function(brelmark_tests name dir)
  cmake_parse_arguments(ARG "DISCOVER" "DISCOVER_FILTER" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS})
  brelmark_use_pch(${name})
  # Test code is mostly assertions, which -O1 compiles about a sixth faster than
  # -O2; the libraries under test keep their own flags.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O1>)
  # Test files are compiled in batches of eight: each repeats the same
  # test-framework headers and templates, which a batch then compiles once.
  # A test file keeps its helpers in `namespace TEST_FILE { ... }`, a name
  # that differs per file, so that files batched together do not collide.
  if(BRELMARK_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8 UNITY_BUILD_UNIQUE_ID TEST_FILE)
    # A batched file is an included file to GCC, which then takes a test class
    # built on a fixture of the file's anonymous namespace for a header's fault.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  else()
    target_compile_definitions(${name} PRIVATE TEST_FILE=test_file)
  endif()
  set(environment "${BRELMARK_TEST_ENVIRONMENT}")
  if(ARG_DISCOVER)
    set(filter)
    if(ARG_DISCOVER_FILTER)
      set(filter TEST_FILTER ${ARG_DISCOVER_FILTER})
    endif()
    # Listed when ctest starts, not at build time: the sanitizer build's leak
    # check then runs with the suppressions ctest is given.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
      EXTRA_ARGS --gtest_brief=1 TEST_LIST ${name}_TESTS ${filter})
    # gtest_discover_tests splits a list given as a property value, so the
    # environment is set by a script ctest runs after it lists the tests.
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${script}
      "set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${environment}\" TIMEOUT 600)\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
  endif()
endfunction()

# The tests of `executable` that `filter` (a --gtest_filter) names, run as
# `shards` ctest entries name_1 .. name_<shards>, each one process taking its
# share of the tests: a pass over many windows pays the start-up once per
# shard instead of once per window, and ctest -j still spreads the shards.
function(brelmark_test_shards name executable filter shards)
  foreach(index RANGE 1 ${shards})
    math(EXPR shard "${index} - 1")
    add_test(NAME ${name}_${index} COMMAND ${executable} --gtest_brief=1 --gtest_filter=${filter})
    set_tests_properties(${name}_${index} PROPERTIES TIMEOUT 600
      ENVIRONMENT "${BRELMARK_TEST_ENVIRONMENT};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
