// Internal to <mumpsex/Mumps.h>: do not include this file directly, and do
// not use what it declares; it changes without notice.
//
// MUMPS_API marks what the shared library exports: the interface, and the
// few entry points the header's inline code calls. Everything else is
// hidden, and in the static library all of it, so that a plugin linked with
// that exports nothing of it. MUMPS_SHARED says the library is a shared one:
// its CMake target sets it for the library and for its users.
#ifndef MUMPSEX_INTERNAL_EXPORT_H
#define MUMPSEX_INTERNAL_EXPORT_H

#if defined(_WIN32) || defined(__CYGWIN__)
#if defined(MUMPS_BUILDING) && defined(MUMPS_SHARED)
#define MUMPS_API __declspec(dllexport)
#elif defined(MUMPS_SHARED)
#define MUMPS_API __declspec(dllimport)
#else
#define MUMPS_API
#endif
#elif (defined(__GNUC__) || defined(__clang__)) && defined(MUMPS_SHARED)
#define MUMPS_API __attribute__((visibility("default")))
#else
#define MUMPS_API
#endif

#endif  // MUMPSEX_INTERNAL_EXPORT_H
