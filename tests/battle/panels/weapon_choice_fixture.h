// The weapon-choice panel in scenario tests: finding its buttons, clicking
// them on the real loop, and getting a level past its choice.
#pragma once
#include <memory>
#include <vector>

#include "battle/panels/weapon_choice.h"
#include "support/harness.h"

namespace ff {

// The first button of the panel of this kind (a weapon tile by its bag
// code), null when none.
std::shared_ptr<TBtnPanelPilihSenjata> choiceButton(int tipe);
// A tile by its place 1-24.
std::shared_ptr<TBtnPanelPilihSenjata> choiceTile(int place);
// The bag codes the tiles hold (isAvaible), in place order.
std::vector<int> choiceTileBags();
// A click on the button where it stands; two frames run.
void clickChoice(Harness& h, const TBtnPanelPilihSenjata& b);
// Runs the preparation until the panel shows; false when it never does.
bool untilChoiceShows(Harness& h, int maxPasses = 400);
// The panel open: clicks the first shown weapon tiles until every slot is
// filled, then the start button.
void chooseAndStart(Harness& h);
// Runs the preparation until the panel takes clicks, then chooses and
// starts; false (with a test failure) when the panel never shows.
bool passWeaponChoice(Harness& h);

}  // namespace ff
