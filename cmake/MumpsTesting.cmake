# mumps_add_test(<name> KIND GTEST|QT [PREFIX <prefix>] SOURCES <file>...
#                [LIBRARIES <target>...] [SERIAL])
#
# Builds test program <name> against the shared test support and registers
# it with CTest: a GoogleTest program case by case, a Qt Test program as
# <prefix>.<name> on Qt's offscreen platform, so that no display is needed.
include(GoogleTest)

function(mumps_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SERIAL" "KIND;PREFIX" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE mumps_test_support ${arg_LIBRARIES})
  if(arg_KIND STREQUAL "GTEST")
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    # Cross builds list the cases through the emulator, which can be slow to start.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  elseif(arg_KIND STREQUAL "QT")
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Test)
    add_test(NAME ${arg_PREFIX}.${name} COMMAND ${name})
    set_tests_properties(${arg_PREFIX}.${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(arg_SERIAL)
      set_tests_properties(${arg_PREFIX}.${name} PROPERTIES RUN_SERIAL TRUE)
    endif()
  else()
    message(FATAL_ERROR "mumps_add_test(${name}): KIND must be GTEST or QT")
  endif()
endfunction()
