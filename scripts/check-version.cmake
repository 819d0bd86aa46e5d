# Every place that names the version against the project's own:
#   cmake -DVERSION=X.Y.Z -DSOURCE=<tree> -P check-version.cmake
# The header is checked at configure time; these are the files a release
# also changes by hand, where a stale number goes unnoticed.
string(REPLACE "." ";" parts "${VERSION}")
list(GET parts 0 major)
list(GET parts 1 minor)
list(GET parts 2 patch)
math(EXPR number "${major} * 10000 + ${minor} * 100 + ${patch}")
set(failures "")

# The changelog's newest entry, its first line.
file(STRINGS ${SOURCE}/debian/changelog first LIMIT_COUNT 1)
if(NOT first MATCHES "^mumpsex \\(${VERSION}(-[^)]*)?\\) ")
  string(APPEND failures "debian/changelog begins \"${first}\"\n")
endif()

# The manual page's header line.
file(STRINGS ${SOURCE}/docs/mumpsex.1 th REGEX "^\\.TH ")
if(NOT th MATCHES "\"mumpsex ${VERSION}\"")
  string(APPEND failures "docs/mumpsex.1 says ${th}\n")
endif()

# Each package file the README installs, and the header's number.
file(READ ${SOURCE}/README.md readme)
string(REGEX MATCHALL "_[0-9]+\\.[0-9]+\\.[0-9]+_[a-z0-9]+\\.deb" debs "${readme}")
if(NOT debs)
  string(APPEND failures "README.md names no package file\n")
endif()
foreach(deb IN LISTS debs)
  if(NOT deb MATCHES "^_${VERSION}_")
    string(APPEND failures "README.md names ${deb}\n")
  endif()
endforeach()
if(NOT readme MATCHES "\\(${number} for ${VERSION}\\)")
  string(APPEND failures "README.md does not say (${number} for ${VERSION})\n")
endif()


if(failures)
  message(FATAL_ERROR "The project is version ${VERSION}, but:\n${failures}")
endif()
message(STATUS "version ${VERSION} everywhere")
