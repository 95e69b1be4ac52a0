// The weapon-choice panel before the fight.
#include "battle/panels/weapon_choice.h"

#include "battle/control/level_setup.h"
#include "battle/panels/cutscene.h"
#include "battle/plants/bag_trap.h"
#include "shell/game_state.h"
#include "shell/pending.h"

TBgPanelPilihSenjata bgPanelPilihSenjata;
TList<TBtnPanelPilihSenjata> btnPanelPilihSenjata_List;
void TBtnPanelPilihSenjata::cekMouseEvent(const TMouseTester&) { PENDING("weapon-choice tiles and buttons"); }

namespace {
// The weapon tiles' bags, in tile order.
constexpr int kTileBags[24] = {511, 531, 551, 521, 541, 561, 571, 581, 582, 583, 584, 585,
                               586, 588, 587, 589, 590, 591, 592, 594, 593, 595, 596, 597};

bool hasBag(int code) {
  for (auto b : bagTrap_List)
    if (b->tipe == code) return true;
  return false;
}
}  // namespace

void TBgPanelPilihSenjata::reInit() {
  PENDING("weapon-choice tiles");
  isMuncul = 0;
  isAllowClick = 0;
}

void TBgPanelPilihSenjata::kontrolPanel(int show) {
  if (show == 1) {
    isMuncul = 1;
    isAllowClick = 1;
    isPaused = 1;
  } else if (bagTrap_List.count() >= totalBagTrapSlot) {
    isMuncul = 0;
    isAllowClick = 0;
    isPaused = 0;
  }
}

void updatePanelPilihSenjata() {
  if (bgPanelPilihSenjata.isMuncul != 1) return;
  PENDING("weapon-choice panel: the first tiles fill the bags");
  for (int code : kTileBags) {
    if (bagTrap_List.count() >= totalBagTrapSlot) break;
    if (hasBag(code)) continue;
    auto b = TBagTrap::Generate(code, bagTrap_List.count() + 1);
    b->isAvaiable = 1;
    b->currFrame = 29;
  }
  bgPanelPilihSenjata.kontrolPanel(0);
  startWaitingModeCard();
}

void showWeaponTileAgain(int) { PENDING("weapon-choice tile shown again"); }

void generatePanelPilihSenjata() { PENDING("weapon-choice panel"); }

void closePanelPilihSenjata() {
  bgPanelPilihSenjata.isMuncul = 0;
  bgPanelPilihSenjata.isAllowClick = 0;
  bgPanelPilihSenjata.isSeeFarm = 0;
}
