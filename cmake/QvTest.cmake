# How long a test may run before CTest ends it: a bound against a hang
# only, since a machine kept busy by other work may slow a test that forks
# thousands of processes (the lock bursts) or waits out a program's own
# patience several times to minutes. Qt Test's own bound of each test
# function is set alike.
set(QV_TEST_TIMEOUT 900)
set(QV_TEST_ENVIRONMENT "LC_ALL=C.UTF-8;TZ=UTC;QTEST_FUNCTION_TIMEOUT=${QV_TEST_TIMEOUT}000;QV_TEST_DATA=${CMAKE_SOURCE_DIR}/data")

# add_qt_test(name SOURCES a.cpp ... LIBS lib ... [XVFB] [WM] [SCREENS 1024x768 ...])
# Registers one Qt Test executable with CTest. Tests run headless and with a
# fixed locale and time zone so that formatted amounts and dates are stable.
# With SCREENS the executable runs once per screen size, as name_<size>,
# with QV_TEST_SCREEN set to the size (tests/support/testscreen.h and
# tests/xvfb-run-test give the test a screen of that size). WM runs the test
# on a virtual X screen (as XVFB) with a window manager, icewm, that frames
# the windows and keeps a taskbar at the bottom of the screen.
function(add_qt_test name)
  cmake_parse_arguments(T "XVFB;WM" "" "SOURCES;LIBS;SCREENS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  if(T_WM)
    set(T_XVFB ON)
  endif()
  if(T_XVFB)
    set(command ${CMAKE_SOURCE_DIR}/tests/xvfb-run-test $<TARGET_FILE:${name}>)
    set(platform xcb)
  else()
    set(command ${name})
    set(platform offscreen)
  endif()
  set(environment "QT_QPA_PLATFORM=${platform};${QV_TEST_ENVIRONMENT}")
  if(T_WM)
    list(APPEND environment "QV_TEST_WM=icewm")
  endif()
  if(NOT T_SCREENS)
    add_test(NAME ${name} COMMAND ${command})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${QV_TEST_TIMEOUT})
    return()
  endif()
  foreach(size IN LISTS T_SCREENS)
    add_test(NAME ${name}_${size} COMMAND ${command})
    set_tests_properties(${name}_${size} PROPERTIES
      ENVIRONMENT "${environment};QV_TEST_SCREEN=${size}" TIMEOUT ${QV_TEST_TIMEOUT})
  endforeach()
endfunction()

# add_orphaned_run(name function...) runs the named functions of the Qt Test
# `name` again, as name_orphaned, under orphaned-group
# (tests/support/orphanedgroup.cpp): the test's process group loses its
# parent while the test holds a program, as when the tests run in the
# background of a shell that ends.
function(add_orphaned_run name)
  add_test(NAME ${name}_orphaned COMMAND orphaned-group $<TARGET_FILE:${name}> ${ARGN})
  set_tests_properties(${name}_orphaned PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${QV_TEST_ENVIRONMENT}"
    TIMEOUT ${QV_TEST_TIMEOUT})
endfunction()
