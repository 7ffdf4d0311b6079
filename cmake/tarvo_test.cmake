# tarvo_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable, registered with CTest case by case. Tests that run the built
# programs get their paths as TARVO_BIN_DIR.
function(tarvo_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TARVO_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
                                             TARVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
