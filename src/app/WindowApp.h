// The window app: the game in a resizable window, letterboxed portrait,
// paced at the display rate.
#pragma once

#include "app/Options.h"

// Runs until the window closes; returns the exit code. Returns -1 at once
// when no window can be opened (no display).
int RunWindowApp(const Options& options);
