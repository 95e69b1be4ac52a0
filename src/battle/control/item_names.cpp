// The game's item vocabulary as the player reads it, and the pointer tooltip.
#include "battle/control/item_names.h"

#include <cmath>
#include <string>

#include "battle/control/level_timer.h"
#include "kinds/boars.h"
#include "kinds/crops.h"
#include "kinds/weapons.h"
#include "platform/gfx.h"
#include "platform/txt.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/overlays.h"
#include "shell/screen_mode.h"

namespace {

struct ItemName {
  int code;
  const char* name;
};

// Spelled as the game has always shown them, blanks included (the boars'
// are their rows' display names, kinds/boars.h; the weapon bags' their
// rows' bag names, kinds/weapons.h; the crops' seeds their rows' seed
// names, kinds/crops.h).
constexpr ItemName kNames[] = {
    // the ranch's seeds
    {402, "Paddy Seed"}, {404, "Grass Seed"},
    // ranch crops and obstacles
    {102, "Paddy"}, {104, "Grass"},
    {811, "Grass"}, {821, "Snow"}, {831, "Stone"}, {841, "Wood"},
    // tools without a gold form, ranch tools, powers
    {611, "Fertilizer"}, {661, "Shovel"}, {681, "Bug Spray"},
    {682, "Paddy"}, {683, "Grass"}, {684, "Shearing Machine"}, {685, "Sell"},
    {686, "Milking Machine"}, {687, "Planting Pot"},
    {711, "Trap Nets"}, {721, "Bomb"}, {731, "Flame"},
    // panel buttons
    {2527, "Biography Books"}, {2528, "See Farm"}, {2529, "Back To Weapons Selection"},
    {212007, "Click To Get A Random Weapon"},
};

struct GoldToolName {
  int code;
  const char* name;
  const char* goldName;
  int element;   // of arrGoldTool
};
constexpr GoldToolName kGoldToolNames[] = {
    {621, "Hoe", "Golden Hoe", 4},
    {631, "Sickle", "Gold Sickle", 1},
    {641, "Hammer", "Gold Hammer", 3},
    {651, "Axe", "Gold Axe", 2},
    {671, "Watercan", "Gold Watercan", 0},
};

constexpr int kTimerCode = 2000;
constexpr int kDwarfCode = 3000;

}  // namespace

float timerPercentLeft() {
  float pct = (waktuGame * 100.0f) / (lamaGame * 100.0f) * 100.0f;
  // A level without a length (or a clock gone wild) reads 0 %, never inf or NaN.
  return std::isfinite(pct) ? pct : 0.0f;
}

std::string itemDisplayName(int code) {
  for (const auto& n : kNames)
    if (n.code == code) return n.name;
  // A seed's, a weapon bag's and a boar's name are their rows'.
  if (const CropKind* c = cropKindOfSeed(code)) return std::string(c->seedName);
  if (isWeaponBag(code))
    if (const WeaponKind* w = weaponRowOf(weaponCodeOfBag(code)); w && w->parent == 0) return std::string(w->bagName);
  if (const BoarKind* k = boarKindOf(code)) return std::string(k->displayName);
  for (const auto& t : kGoldToolNames)
    if (t.code == code) return isGoldTool(t.element) ? t.goldName : t.name;
  if (code == kDwarfCode)
    return currLevelName == LEV_GARDEN ? "Pay 200 For 30 Minutes" : "Pay 200 For 3 Minutes";
  if (code == kTimerCode) return "Timer: " + txtFromFloat(timerPercentLeft()) + " %";
  return "";
}

void showItemToolTip(int x, int y, const std::string& suffix, int code) {
  if (code == 711 || code == 721 || code == 731 || code == kTimerCode) y -= 20;
  if (code == 2529 || code == 212007) x -= isWideScreen == 1 ? 50 : 200;
  const std::string text = itemDisplayName(code) + " " + suffix;
  drawTooltip(text, static_cast<float>(x), static_cast<float>(y), static_cast<float>(gfxTextWidth(text)),
              static_cast<float>(gfxTextHeight(text)));
}
