// The About box "zorbanexabout" (modal): the version, what the program is,
// its authors and home, and its licence, in the current language. Command
// 9301 opens it, and so does the first start without a valid settings
// file, as a greeting.
#pragma once

#include <string>

#include "platform/platform.h"

// Returns when the box is closed (OK, Escape or its close box).
void showAbout();

void aboutProcedure(DialogHandle dialog, const DialogEvent& event);

// Entry 2 with the version: "ZORBANEX - Version 2015.04.08".
std::string aboutVersionText(const std::string& version);
