// "option.inf" in the working folder: volumes, full screen and the two
// slider stops.
#pragma once

// The first loading screen reads the options and the profile list together.
#include "persist/profile_list.h"

extern int isOptionFileMissing;

constexpr const char* OPTION_FILE = "option.inf";

// Start-up: lines 1-4 only, before the sliders exist; missing or
// unreadable leaves the defaults.
void loadOptionBasic();
// First loading screen: creates the file with defaults when it is missing,
// else reads it whole.
void initOption();
void setDefaultOption();
void saveOption();
void loadOption();
