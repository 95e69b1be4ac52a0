// "option.inf" in the working folder: volumes, full screen and the two
// slider stops.
#pragma once

// The first loading screen reads the options and the profile list together.
#include "persist/profile_list.h"

extern int isOptionFileMissing;

constexpr const char* OPTION_FILE = "option.inf";

// The options panel's two slider stops (0..9), music then effects: lines 5
// and 6 of the file. The panel's sliders take them when it is loaded and
// give them back whenever a knob moves, so every save writes what they show.
constexpr int OPTION_SLIDERS = 2;
constexpr int DEFAULT_SLIDER_STOPS[OPTION_SLIDERS] = {7, 9};
extern int optionSliderStop[OPTION_SLIDERS];

// Start-up: lines 1-4 only; missing, damaged or unreadable leaves the
// defaults.
void loadOptionBasic();
// First loading screen: writes the file whole with the defaults when it is
// missing or damaged (empty, cut short, oversized), else reads it whole.
void initOption();
void setDefaultOption();
void saveOption();
void loadOption();
