# mumps_qt_private(<module> <header> <result>)
#
# Makes Qt6::<module>Private available the way this Qt asks for it (with
# the public module up to Qt 6.9, as a component of its own from 6.10 on)
# and sets <result> to whether a source that includes <header> through it
# compiles. Only a compile tells: the headers come in a package of their own
# (Debian's qt6-base-private-dev), and newer Qt gives the target's include
# directories as generator expressions. A failed check is tried again at
# the next configure, so that installing the headers is enough.
include(CheckCXXSourceCompiles)
include(CMakePushCheckState)

function(mumps_qt_private module header result)
  if(Qt6_VERSION VERSION_GREATER_EQUAL 6.10 AND NOT TARGET Qt6::${module}Private)
    # Qt warns that private modules change between versions: known, and why
    # the callers check what they use.
    set(QT_NO_PRIVATE_MODULE_WARNING ON)
    find_package(Qt6 QUIET COMPONENTS ${module}Private)
  endif()
  set(found FALSE)
  if(TARGET Qt6::${module}Private)
    string(MAKE_C_IDENTIFIER "MUMPS_QT_${Qt6_VERSION}_HAS_${header}" check)
    if(NOT ${check})
      unset(${check} CACHE)
    endif()
    cmake_push_check_state(RESET)
    set(CMAKE_REQUIRED_LIBRARIES Qt6::${module}Private)
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles("#include <${header}>\nint main() { return 0; }" ${check})
    cmake_pop_check_state()
    set(found ${${check}})
  endif()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# mumps_test_acts_as_screen_reader(<target>)
#
# Links test <target> with Qt6::GuiPrivate, for tests/support/ScreenReader.h,
# which turns accessibility on as a screen reader on the bus would (only Qt's
# platform layer can); stops configure where the headers are missing.
function(mumps_test_acts_as_screen_reader target)
  mumps_qt_private(Gui QtGui/private/qguiapplication_p.h qt_gui_private)
  if(NOT qt_gui_private)
    message(FATAL_ERROR "${target} needs Qt's private Gui headers: on Debian, qt6-base-private-dev.")
  endif()
  target_link_libraries(${target} PRIVATE Qt6::GuiPrivate)
endfunction()
