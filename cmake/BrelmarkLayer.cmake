# One static library per layer, its sources found by glob so that adding a file
# needs no edit here. CONFIGURE_DEPENDS makes Ninja notice new files.
set(BRELMARK_PCH_HEADERS
  <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QMap>
  <QtGui/QColor> <QtGui/QFont> <QtGui/QPainter> <QtGui/QImage>
  <QtWidgets/QWidget> <QtWidgets/QLabel> <QtWidgets/QPushButton>
  <vector> <string> <functional> <memory> <map> <cmath>)

function(brelmark_layer name dir)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS;EXCLUDE" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  endif()
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_precompile_headers(${name} PRIVATE ${BRELMARK_PCH_HEADERS})
endfunction()

# A test executable per layer: every .cpp below the folder, with a main that
# starts an offscreen QApplication and answers every message box at once.
function(brelmark_tests name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS})
  target_precompile_headers(${name} PRIVATE ${BRELMARK_PCH_HEADERS} <gtest/gtest.h>)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;BRELMARK_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output;BRELMARK_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT 600)
endfunction()
