# add_qt_test(name SOURCES a.cpp ... LIBS lib ... [XVFB])
# Registers one Qt Test executable with CTest. Tests run headless and with a
# fixed locale and time zone so that formatted amounts and dates are stable.
function(add_qt_test name)
  cmake_parse_arguments(T "XVFB" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  if(T_XVFB)
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/xvfb-run-test $<TARGET_FILE:${name}>)
    set(platform xcb)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(platform offscreen)
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};LC_ALL=C.UTF-8;TZ=UTC;QV_TEST_DATA=${CMAKE_SOURCE_DIR}/data"
    TIMEOUT 300)
endfunction()
