// The pens on the headless harness: the profile "Bob" owning a pen, the pen
// entered as the level control enters it, clicks on its widgets and the
// wall clock moved on.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "farm/ranch_scene.h"
#include "support/harness.h"

namespace ranchtest {

// The wide menu ready with "Bob"; the wall clock at 14 Dec 2026 10:00:00.
void menuReady(ff::Harness& h);
// Owns every pen and the garden, with `animals` of each kind and 20 of each fodder.
void ownPens(int animals);
// Enters a pen scene and runs until its frames are drawn.
void enterPen(ff::Harness& h, int scene);
// The wall clock moved on by `seconds`, then one frame.
void later(ff::Harness& h, int seconds);

std::shared_ptr<TRanch_TernakAnim> animalIn(int slot);
std::shared_ptr<TRanch_Fodder> troughIn(int slot);
std::shared_ptr<TRanch_Product> productIn(int slot);
std::shared_ptr<TRanch_FarmTool> toolOf(int code);

// The tool taken from its button.
void take(ff::Harness& h, int code);
// The pen's fodder taken and put in the slot's trough.
void feed(ff::Harness& h, int slot);
// A meal given and eaten to its end.
void meal(ff::Harness& h, int slot);
// The slot's product clicked.
void collect(ff::Harness& h, int slot);
// The animal clicked where it is drawn: the pointer goes up from its place
// until the animal is under it (a pen's animal stands in its frame's upper
// part), then clicks.
void clickAnimal(ff::Harness& h, const TRanch_TernakAnim& a);
// Printed lines equal to `line` since the harness began.
int printedCount(const std::string& line);
// The place file's lines (CR LF split).
std::vector<std::string> placeLines(ff::Harness& h, const std::string& suffix);

}  // namespace ranchtest
