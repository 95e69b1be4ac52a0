// The level-save section of the mini-games: extra game 1's slot machine
// and extra game 10's pot and treasure chests.
#include <algorithm>
#include <string>

#include "battle/boars/enemy_kinds.h"
#include "battle/control/extra_games.h"
#include "battle/control/farm_tools.h"
#include "battle/control/level_sections.h"
#include "battle/control/world.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/trap_kinds.h"
#include "kinds/boars.h"

namespace mini_game_sections {

constexpr int kSymbols = 3;   // bags 511, 531, 551
constexpr size_t kChestWidth = 10;

std::shared_ptr<TFarmTool> potButton() {
  for (auto t : battleWorld.farmTool_List)
    if (t->tipe == POT_ITEM) return t;
  return nullptr;
}

// What a chest can hold: a weapon bag, a boar or the pot.
bool knownContent(int code) {
  return code == POT_ITEM || boarKindOf(code) != nullptr || trapKindOf(TBagTrap::getTipeTrap(code)) != nullptr;
}

}  // namespace mini_game_sections

// The reels' counter and their three symbols. A spin saved while the reels
// turn goes on without its spinning sound.
void saveJackpotState(SectionWriter& out) {
  const TBgPanelJackpot& j = bgPanelJackpot;
  RecordWriter w;
  w.i(j.counterRandom);
  for (int k = 0; k < TBgPanelJackpot::kReels; ++k) w.i(j.currFrameSenjataJackpot[k]);
  out.put(w.text);
}

void loadJackpotState(SectionReader& in) {
  Fields r = in.numbers(1 + TBgPanelJackpot::kReels);
  // The spin's counter (-1 at rest), then a symbol a reel.
  int values[1 + TBgPanelJackpot::kReels];
  values[0] = r.within(1, -1, 9999);
  for (int k = 1; k <= TBgPanelJackpot::kReels; ++k)
    values[k] = r.within(static_cast<size_t>(k) + 1, 0, mini_game_sections::kSymbols - 1);
  if (!in.applying || !in.ok()) return;
  TBgPanelJackpot& j = bgPanelJackpot;
  j.counterRandom = values[0];
  for (int k = 0; k < TBgPanelJackpot::kReels; ++k) j.currFrameSenjataJackpot[k] = values[k + 1];
}

// The pot tool button's isDraw ("" without one), the chest count, then a
// line a chest.
void saveTreasureChests(SectionWriter& out) {
  auto pot = mini_game_sections::potButton();
  out.put(pot ? RecordWriter().i(pot->isDraw).text : std::string());
  out.count(static_cast<size_t>(treasureChest_List.count()));
  for (auto c : treasureChest_List)
    out.put(RecordWriter()
                .i(c->noBaris)
                .i(c->noKolom)
                .i(c->isiPeti)
                .i(c->tipeTool)
                .x(c->xPot)
                .f(c->yPot)
                .x(c->xPotTujuan)
                .f(c->yPotTujuan)
                .i(c->isDrawPot)
                .i(c->isPlayAnimPot)
                .text);
}

void loadTreasureChests(SectionReader& in) {
  const std::string potLine = in.get();
  int potShown = 0;
  if (!potLine.empty() && (!parseSaveInt(potLine, potShown) || potShown < 0 || potShown > 1)) in.reject();
  const int n = in.count();
  if (in.applying && in.ok()) {
    if (auto pot = mini_game_sections::potButton(); pot && !potLine.empty()) pot->isDraw = potShown;
    // Exactly the saved chests: the emptied ones free their cells only.
    for (auto c : treasureChest_List) battleWorld.setCell(c->noBaris, c->noKolom, 0);
    treasureChest_List.clear();
  }
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(mini_game_sections::kChestWidth);
    const int row = r.within(1, 0, GRID_ROWS - 1), column = r.within(2, 0, GRID_COLS - 1), content = r.i(3);
    const int tool = r.within(4, 0, 9999);
    const float xPot = r.x(5), yPot = r.y(6), xTo = r.x(7), yTo = r.y(8);
    const int potOut = r.within(9, 0, 1), potMoving = r.within(10, 0, 1);
    if (!mini_game_sections::knownContent(content)) in.reject();
    if (!in.applying || !in.ok()) continue;
    auto c = TTreasureChest::Generate(row, column, content);
    c->tipeTool = tool;
    c->xPot = xPot, c->yPot = yPot, c->xPotTujuan = xTo, c->yPotTujuan = yTo;
    c->isDrawPot = potOut;
    c->isPlayAnimPot = potMoving;
    // The pot out of its chest: the chest is gone and the glow marks the pot.
    if (potOut == 1) {
      c->isDraw = 0;
      c->xCahaya = xPot;
      c->yCahaya = yPot;
    }
  }
}
