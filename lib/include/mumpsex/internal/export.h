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

// The contract between the header's inline code and the library: the
// layout and meaning of what that code reads, each part marked "contract"
// where it is declared (PieceIndex's members, PieceWalk, abi::Found, the
// sizes kRecord and kShortFind). A library that changes it exports
// contract_v2 in place of contract_v1, with a new SONAME; every program
// built on this header refers to contract_v1, so that one built on an older
// contract fails to load instead of running wrong.
#define MUMPS_CONTRACT 1

namespace Mumps::abi {
MUMPS_API extern const int contract_v1;
}  // namespace Mumps::abi

#if (defined(__GNUC__) || defined(__clang__)) && !defined(MUMPS_BUILDING) && !defined(_WIN32) && \
    !defined(__CYGWIN__)
#if defined(__has_attribute) && __has_attribute(retain)
#define MUMPS_KEEP __attribute__((used, retain))
#else
#define MUMPS_KEEP __attribute__((used))
#endif
namespace Mumps::detail {
MUMPS_KEEP inline const int* const kContract = &abi::contract_v1;
}  // namespace Mumps::detail
#undef MUMPS_KEEP
#endif

#endif  // MUMPSEX_INTERNAL_EXPORT_H
