// What each won level grants: weapons, features, modes, cards and places,
// with the line each unlock prints.
#include "app/level_control.h"
#include "battle/panels/new_item.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shop/trophy_room.h"

namespace {

// One stored value an unlock sets.
struct Grant {
  int* field;
  int value;
};

// One story level's unlocks: an optional weapon slot (1-24) with its bag
// code, up to five further values, and the lines printed.
struct LevelUnlock {
  int season, level;
  int weaponSlot, weaponCode;
  Grant grants[6];
  const char* lines[3];
};

constexpr int CARD = MARK_CARD_UNLOCKED;
constexpr int OWNED = MARK_BOUGHT;

const LevelUnlock kStoryUnlocks[] = {
    {1, 1, 1, 511, {}, {}},
    {1, 3, 2, 531, {}, {}},
    {1, 4, 3, 551, {}, {}},
    {1, 5, 4, 521, {}, {}},
    {1, 8, 5, 541, {}, {}},
    {1, 9, 0, 0, {{&featureShopUnlocked, MARK_FEATURE_SHOP}}, {"FITUR_SHOP_UNLOCKED"}},
    {1, 10, 6, 561, {}, {}},
    {2, 1, 7, 571, {}, {}},
    {2, 2, 0, 0, {{&featureBioBookUnlocked, MARK_FEATURE_BIOBOOK}}, {"FITUR_BIOBOOK_UNLOCKED"}},
    {2, 3, 8, 581, {}, {}},
    {2, 4, 9, 582, {}, {}},
    {2, 5, 0, 0, {{&featureGardenUnlocked, MARK_FEATURE_GARDEN}, {&arrGardenUnlock[0], OWNED}},
     {"FITUR_GARDEN_UNLOCKED"}},
    {2, 6, 10, 583, {}, {}},
    {2, 7, 0, 0, {{&featureDiaryBookUnlocked, MARK_FEATURE_DIARYBOOK}}, {"FITUR_DIARYBOOK_UNLOCKED"}},
    {2, 8, 11, 584, {}, {}},
    {2, 9, 12, 585, {}, {}},
    {3, 1, 13, 586, {}, {}},
    {3, 2, 0, 0,
     {{&modeSpecialGamesUnlocked, MARK_MODE_SPECIALGAMES}, {&arrUnlockCard_Spc[0], CARD},
      {&arrUnlockCard_Spc[1], CARD}, {&arrUnlockCard_Spc[2], CARD}, {&arrUnlockCard_Spc[3], CARD},
      {&arrUnlockCard_Spc[4], CARD}},
     {"MODE_SPECIALGAMES_UNLOCKED", "MODE_SPECIAL_1-5_UNLOCKED"}},
    {3, 3, 14, 588, {}, {}},
    {3, 4, 15, 587, {}, {}},
    {3, 5, 0, 0, {{&modeExtraGamesUnlocked, MARK_MODE_EXTRAGAMES}}, {"MODE_EXTRAGAMES_UNLOCKED"}},
    {3, 6, 16, 589, {}, {}},
    {3, 7, 17, 590, {}, {}},
    {3, 8, 0, 0, {{&featureRanchUnlocked, MARK_FEATURE_RANCH}, {&arrHenhouseUnlock[0], OWNED}},
     {"HENHOUSE_UNLOCKED"}},
    {3, 9, 18, 591, {}, {}},
    {4, 1, 19, 592, {}, {}},
    {4, 2, 0, 0,
     {{&featureRanchUnlocked, MARK_FEATURE_RANCH}, {&arrSheepfoldUnlock[0], OWNED}, {&arrUnlockCard_Spc[5], CARD}},
     {"SHEEPFOLD_UNLOCKED", "MODE_SPECIAL_6_UNLOCKED"}},
    {4, 3, 20, 594, {}, {}},
    {4, 4, 21, 593, {}, {}},
    {4, 5, 22, 595, {}, {}},
    {4, 6, 23, 596, {{&arrUnlockCard_Spc[6], CARD}}, {"MODE_SPECIAL_7_UNLOCKED"}},
    {4, 7, 0, 0,
     {{&featureRanchUnlocked, MARK_FEATURE_RANCH}, {&arrCowhouseUnlock[0], OWNED}, {&arrUnlockCard_Spc[7], CARD}},
     {"COWHOUSE_UNLOCKED", "MODE_SPECIAL_8_UNLOCKED"}},
    {4, 8, 24, 597, {{&arrUnlockCard_Spc[8], CARD}}, {"MODE_SPECIAL_9_UNLOCKED"}},
    {4, 9, 0, 0, {}, {"PETI_HARTA"}},
    {4, 10, 0, 0,
     {{&arrUnlockCard_Spc[9], CARD}, {&arrUnlockPlant[16], unlockMarkOfCode(402)},
      {&arrUnlockPlant[17], unlockMarkOfCode(404)}},
     {"PETI_HARTA", "MODE_SPECIAL_10_UNLOCKED", "PADI_&_RUMPUT_UNLOCKED"}},
};

// The extra games at their story places, and what winning one there grants
// besides its card.
struct ExtraUnlock {
  int season, level, game;
  Grant extra;
  const char* before;   // printed before the card's line
  const char* after;    // printed after it
};
const ExtraUnlock kExtraUnlocks[] = {
    {1, 4, MODE_EXTRA_1, {}, nullptr, nullptr},
    {1, 10, MODE_EXTRA_2, {}, nullptr, nullptr},
    {2, 3, MODE_EXTRA_3, {}, nullptr, nullptr},
    {2, 6, MODE_EXTRA_4, {&featureTrophyRoomUnlocked, MARK_FEATURE_TROPHYROOM}, nullptr,
     "FITUR_TROPHYROOM_UNLOCKED"},
    {2, 10, MODE_EXTRA_5, {}, nullptr, nullptr},
    {3, 5, MODE_EXTRA_6, {}, nullptr, nullptr},
    {3, 10, MODE_EXTRA_7, {}, nullptr, nullptr},
    {4, 3, MODE_EXTRA_8, {}, "PETI_HARTA", nullptr},
    {4, 10, MODE_EXTRA_9, {&featureGoldOreUnlocked, MARK_FEATURE_GOLDORE}, nullptr, "FITUR_GOLDORE_UNLOCKED"},
    {5, 4, MODE_EXTRA_10, {}, nullptr, nullptr},
};

void apply(const Grant& g) {
  if (g.field) *g.field = g.value;
}

void storyUnlocks() {
  for (const auto& u : kStoryUnlocks) {
    if (u.season != currLevel || u.level != currSublevel) continue;
    if (u.weaponSlot >= 1 && u.weaponSlot <= 24) arrUnlockWeapon[u.weaponSlot - 1] = unlockMarkOfCode(u.weaponCode);
    for (const auto& g : u.grants) apply(g);
    for (const char* line : u.lines)
      if (line) sysDebugPrint(line);
    return;
  }
}

void extraUnlocks() {
  for (const auto& u : kExtraUnlocks) {
    if (u.season != currLevel || u.level != currSublevel || u.game != currModeExtra) continue;
    int n = extraGameNumber(u.game);
    if (u.before) sysDebugPrint(u.before);
    arrUnlockCard_Ext[n - 1] = MARK_CARD_UNLOCKED;
    sysDebugPrint("MODE_EXTRA_" + txtFromInt(n) + "_UNLOCKED");
    apply(u.extra);
    if (u.after) sysDebugPrint(u.after);
    return;
  }
}

}  // namespace

void unlockByLevel() {
  if (newItem.tipe != 0) sysDebugPrint("UNLOCK TRAP:" + txtFromInt(newItem.tipe));
  if (currLevelName != LEV_UTAMA) return;
  if (currGameMode == MODE_BATTLE) storyUnlocks();
  else if (currGameMode == MODE_EXTRAGAMES) extraUnlocks();
  else if (currGameMode == MODE_UNLIMITED) cekTrophyUnlocked(16);
}
