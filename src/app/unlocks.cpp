// What each won level grants: weapons, features, modes, cards and places,
// with the line each unlock prints.
#include "app/level_control.h"
#include "battle/panels/new_item.h"
#include "kinds/weapons.h"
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

// One story level's unlocks: an optional weapon slot (its profile mark, 1-24) with its bag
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
     {{&modeSpecialGamesUnlocked, MARK_MODE_SPECIALGAMES}, {&arrUnlockCard_Spc[0], CARD},
      {&arrUnlockCard_Spc[1], CARD}, {&arrUnlockCard_Spc[2], CARD}, {&arrUnlockCard_Spc[3], CARD},
      {&arrUnlockCard_Spc[4], CARD}},
     {"MODE_SPECIALGAMES_UNLOCKED", "MODE_SPECIAL_1-5_UNLOCKED"}},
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
     {{&featureRanchUnlocked, MARK_FEATURE_RANCH}, {&arrSheepfoldUnlock[0], OWNED}, {&arrUnlockCard_Spc[5], CARD}},
     {"SHEEPFOLD_UNLOCKED", "MODE_SPECIAL_6_UNLOCKED"}},
    {4, 3, 20, BAG_WATERMELON_FROZEN, {}, {}},
    {4, 4, 21, BAG_TREE_CONVOLUTION, {}, {}},
    {4, 5, 22, BAG_COCONUT_BOWLING, {}, {}},
    {4, 6, 23, BAG_TREE_FAN, {{&arrUnlockCard_Spc[6], CARD}}, {"MODE_SPECIAL_7_UNLOCKED"}},
    {4, 7, 0, 0,
     {{&featureRanchUnlocked, MARK_FEATURE_RANCH}, {&arrCowhouseUnlock[0], OWNED}, {&arrUnlockCard_Spc[7], CARD}},
     {"COWHOUSE_UNLOCKED", "MODE_SPECIAL_8_UNLOCKED"}},
    {4, 8, 24, BAG_BANANA_CANNON, {{&arrUnlockCard_Spc[8], CARD}}, {"MODE_SPECIAL_9_UNLOCKED"}},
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
    if (u.weaponSlot >= 1 && u.weaponSlot <= kProfileWeaponMarks) arrUnlockWeapon[u.weaponSlot - 1] = unlockMarkOfCode(u.weaponCode);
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
