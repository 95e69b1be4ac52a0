// What each won level grants: weapons, features, modes, cards and places,
// with the line each unlock prints.
#include "app/level_control.h"

#include <string>

#include "battle/panels/new_item.h"
#include "kinds/weapons.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/level_played.h"
#include "shell/game_state.h"
#include "shop/trophy_room.h"

namespace {

// One stored value an unlock sets.
struct Grant {
  int* field;
  int value;
};

// One story level's unlocks: an optional weapon slot (its profile mark, 1-24) with its bag
// code, up to five further values, and the lines printed. The special games' cards the
// level opens are the games' own rows (shell/game_rules.h).
struct LevelUnlock {
  int season, level;
  int weaponSlot, weaponCode;
  Grant grants[6];
  const char* lines[3];
};

constexpr int CARD = MARK_CARD_UNLOCKED;
constexpr int OWNED = MARK_BOUGHT;

const LevelUnlock kStoryUnlocks[] = {
    {1, 1, 1, BAG_STAR_FRUIT, {}, {}},
    {1, 3, 2, BAG_GREEN_PEPPER, {}, {}},
    {1, 4, 3, BAG_HAWTHORN, {}, {}},
    {1, 5, 4, BAG_TOMATO, {}, {}},
    {1, 8, 5, BAG_LONG_BEANS, {}, {}},
    {1, 9, 0, 0, {{&featureShopUnlocked, MARK_FEATURE_SHOP}}, {"FITUR_SHOP_UNLOCKED"}},
    {1, 10, 6, BAG_RATTAN_TRAP, {}, {}},
    {2, 1, 7, BAG_RADISH, {}, {}},
    {2, 2, 0, 0, {{&featureBioBookUnlocked, MARK_FEATURE_BIOBOOK}}, {"FITUR_BIOBOOK_UNLOCKED"}},
    {2, 3, 8, BAG_CARROT, {}, {}},
    {2, 4, 9, BAG_PREDATOR_FLOWER, {}, {}},
    {2, 5, 0, 0, {{&featureGardenUnlocked, MARK_FEATURE_GARDEN}, {&arrGardenUnlock[0], OWNED}},
     {"FITUR_GARDEN_UNLOCKED"}},
    {2, 6, 10, BAG_TURNIP, {}, {}},
    {2, 7, 0, 0, {{&featureDiaryBookUnlocked, MARK_FEATURE_DIARYBOOK}}, {"FITUR_DIARYBOOK_UNLOCKED"}},
    {2, 8, 11, BAG_CACTUS, {}, {}},
    {2, 9, 12, BAG_DRAGON_FRUIT, {}, {}},
    {3, 1, 13, BAG_PINEAPPLE, {}, {}},
    {3, 2, 0, 0,
     {{&modeSpecialGamesUnlocked, MARK_MODE_SPECIALGAMES}}, {"MODE_SPECIALGAMES_UNLOCKED"}},
    {3, 3, 14, BAG_PRICKLY_GRASS, {}, {}},
    {3, 4, 15, BAG_ONION, {}, {}},
    {3, 5, 0, 0, {{&modeExtraGamesUnlocked, MARK_MODE_EXTRAGAMES}}, {"MODE_EXTRAGAMES_UNLOCKED"}},
    {3, 6, 16, BAG_PAPAYA, {}, {}},
    {3, 7, 17, BAG_GINSENG, {}, {}},
    {3, 8, 0, 0, {{&featureRanchUnlocked, MARK_FEATURE_RANCH}, {&arrHenhouseUnlock[0], OWNED}},
     {"HENHOUSE_UNLOCKED"}},
    {3, 9, 18, BAG_CORN, {}, {}},
    {4, 1, 19, BAG_SNOW_PUMPKIN, {}, {}},
    {4, 2, 0, 0,
     {{&featureRanchUnlocked, MARK_FEATURE_RANCH}, {&arrSheepfoldUnlock[0], OWNED}}, {"SHEEPFOLD_UNLOCKED"}},
    {4, 3, 20, BAG_WATERMELON_FROZEN, {}, {}},
    {4, 4, 21, BAG_TREE_CONVOLUTION, {}, {}},
    {4, 5, 22, BAG_COCONUT_BOWLING, {}, {}},
    {4, 6, 23, BAG_TREE_FAN, {}, {}},
    {4, 7, 0, 0,
     {{&featureRanchUnlocked, MARK_FEATURE_RANCH}, {&arrCowhouseUnlock[0], OWNED}}, {"COWHOUSE_UNLOCKED"}},
    {4, 8, 24, BAG_BANANA_CANNON, {}, {}},
    {4, 9, 0, 0, {}, {"PETI_HARTA"}},
    {4, 10, 0, 0,
     {{&arrUnlockPlant[16], unlockMarkOfCode(402)}, {&arrUnlockPlant[17], unlockMarkOfCode(404)}},
     {"PETI_HARTA", "PADI_&_RUMPUT_UNLOCKED"}},
};

// What winning an extra game at its story place grants besides its card,
// by the game's number.
struct ExtraUnlock {
  int game;
  Grant extra;
  const char* before;   // printed before the card's line
  const char* after;    // printed after it
};
const ExtraUnlock kExtraUnlocks[] = {
    {4, {&featureTrophyRoomUnlocked, MARK_FEATURE_TROPHYROOM}, nullptr, "FITUR_TROPHYROOM_UNLOCKED"},
    {8, {}, "PETI_HARTA", nullptr},
    {9, {&featureGoldOreUnlocked, MARK_FEATURE_GOLDORE}, nullptr, "FITUR_GOLDORE_UNLOCKED"},
};

void apply(const Grant& g) {
  if (g.field) *g.field = g.value;
}

// The special games' cards a won story level opens, named after the level's
// first line on one line of their own: "1-5" for several.
void openSpecialCards() {
  int first = 0, last = 0;
  for (const gamerules::GameRow& r : gamerules::kGameRows) {
    if (r.mode != MODE_SPECIALGAMES || r.game == 0) continue;
    if (r.opensAt.season != currLevel || r.opensAt.level != currSublevel) continue;
    arrUnlockCard_Spc[r.game - 1] = CARD;
    if (first == 0) first = r.game;
    last = r.game;
  }
  if (first == 0) return;
  const std::string games = first == last ? txtFromInt(first) : txtFromInt(first) + "-" + txtFromInt(last);
  sysDebugPrint("MODE_SPECIAL_" + games + "_UNLOCKED");
}

void storyUnlocks() {
  for (const auto& u : kStoryUnlocks) {
    if (u.season != currLevel || u.level != currSublevel) continue;
    if (u.weaponSlot >= 1 && u.weaponSlot <= kProfileWeaponMarks) arrUnlockWeapon[u.weaponSlot - 1] = unlockMarkOfCode(u.weaponCode);
    for (const auto& g : u.grants) apply(g);
    if (u.lines[0]) sysDebugPrint(u.lines[0]);
    openSpecialCards();
    for (int i = 1; i < 3; ++i)
      if (u.lines[i]) sysDebugPrint(u.lines[i]);
    return;
  }
}

// A game won at its story place opens its card.
void extraUnlocks() {
  const gamerules::GameRow& g = playingRow();
  if (g.game == 0 || g.season != currLevel || g.level != currSublevel) return;
  const ExtraUnlock* u = nullptr;
  for (const auto& e : kExtraUnlocks)
    if (e.game == g.game) u = &e;
  if (u && u->before) sysDebugPrint(u->before);
  arrUnlockCard_Ext[g.game - 1] = MARK_CARD_UNLOCKED;
  sysDebugPrint("MODE_EXTRA_" + txtFromInt(g.game) + "_UNLOCKED");
  if (u) apply(u->extra);
  if (u && u->after) sysDebugPrint(u->after);
}

}  // namespace

void unlockByLevel() {
  if (newItem.tipe != 0) sysDebugPrint("UNLOCK TRAP:" + txtFromInt(newItem.tipe));
  if (currLevelName != LEV_UTAMA) return;
  if (currGameMode == MODE_BATTLE) storyUnlocks();
  else if (currGameMode == MODE_EXTRAGAMES) extraUnlocks();
  else if (currGameMode == MODE_UNLIMITED) cekTrophyUnlocked(16);
}
