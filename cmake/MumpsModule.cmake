# A loadable module (SQLite's, PostgreSQL's) installed in `dir`, a path
# under the prefix, finds the shared library by a RUNPATH relative to
# itself, so that the install works wherever the prefix is.
function(mumps_module_finds_library target dir)
  if(BUILD_SHARED_LIBS)
    file(RELATIVE_PATH to_libraries /${dir} /${CMAKE_INSTALL_LIBDIR})
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_libraries}")
  endif()
endfunction()
