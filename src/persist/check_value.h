// The guard of stored counts and the unlock markers of the profile.
#pragma once
#include <cstdint>

#include "shell/game_state.h"

// A one-to-one scramble of the value's low 31 bits: every value has its
// own check, so a value edited without its check never verifies, and 0
// does not pair with 0.
constexpr int makeCheckValue(int value) {
  constexpr uint32_t MASK = 0x7FFFFFFFu;
  uint32_t x = (static_cast<uint32_t>(value) ^ 0x2B5F1C3Du) & MASK;
  x = (x * 0x6C8E9CF5u) & MASK;
  x ^= x >> 15;
  x = (x * 0x4A39B70Du) & MASK;
  x ^= x >> 13;
  return static_cast<int>(x);
}
// 1 when the check belongs to the value, else 0.
constexpr int isCheckValueValid(int value, int check) {
  return makeCheckValue(value) == check ? 1 : 0;
}

// Marker of a guarded count pair [value, check].
enum { GUARD_VALUE = 0, GUARD_CHECK = 1 };
// Sets both halves of a guarded pair.
inline void setGuarded(int (&pair)[2], int value) {
  pair[GUARD_VALUE] = value;
  pair[GUARD_CHECK] = makeCheckValue(value);
}
// The value of a pair, 0 when it does not verify.
inline int guardedValue(const int (&pair)[2]) {
  return isCheckValueValid(pair[GUARD_VALUE], pair[GUARD_CHECK]) ? pair[GUARD_VALUE] : 0;
}

// Unlock markers: a field is set when it equals its marker; 0 is locked.
constexpr int MARK_CARD_UNLOCKED = 25;
constexpr int MARK_MORE_BATTLE = 5201;
constexpr int MARK_MODE_NIGHTMARE = 5202;
constexpr int MARK_MODE_HARVEST = 5203;
constexpr int MARK_MODE_DEFENSE = 5204;
constexpr int MARK_MODE_CATADEF = 5205;
constexpr int MARK_MODE_BOARMAN = 5206;
constexpr int MARK_MODE_UNLIMITED = 5207;
constexpr int MARK_MODE_EXTRAGAMES = 5208;
constexpr int MARK_MODE_SPECIALGAMES = 5209;
constexpr int MARK_FEATURE_SHOP = 6301;
constexpr int MARK_FEATURE_BIOBOOK = 6302;
constexpr int MARK_FEATURE_GARDEN = 6303;
constexpr int MARK_FEATURE_RANCH = 6304;
constexpr int MARK_FEATURE_TROPHYROOM = 6305;
constexpr int MARK_FEATURE_DIARYBOOK = 6306;
constexpr int MARK_FEATURE_GOLDORE = 6307;
// Bag slots, gold tools, garden, pens and their shop offers.
// MARK_BOUGHT, the marker of a bought thing, is kept with the game state:
// the cursor reads the gold tools below the profile.
// Trophy n (1-16) once won.
constexpr int trophyMarker(int n) { return 9000 + n; }
// Entry of an item unlock array (weapons, boars, seeds) once unlocked:
// the check value of the item's code.
constexpr int unlockMarkOfCode(int code) { return makeCheckValue(code); }
