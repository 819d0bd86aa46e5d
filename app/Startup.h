// The program's start, shared by main and the benchmarks that time it.
#ifndef MUMPSEX_STARTUP_H
#define MUMPSEX_STARTUP_H

#include <memory>

#include "TApplication.h"

// Opens the toolkit on the display and makes the settings that precede every
// window. Without a usable display, prints one line naming the problem on
// standard error and exits with status 1; when the display was not the
// problem, Qt's own reasons follow that line. The program reads no command line.
std::unique_ptr<TApplication> StartToolkit();

#endif  // MUMPSEX_STARTUP_H
