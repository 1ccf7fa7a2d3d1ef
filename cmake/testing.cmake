# lp_add_gtest(NAME SOURCES ... LIBS ... [GUI])
# A GoogleTest executable whose cases are registered one by one in CTest,
# each with a timeout. GUI tests run on the offscreen Qt platform.
function(lp_add_gtest name)
  cmake_parse_arguments(T "GUI" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main lp_warnings)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    LP_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    LP_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    LP_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set(env "LP_TEST_TMPDIR=${PROJECT_BINARY_DIR}/test-tmp")
  if(T_GUI)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}")
endfunction()
