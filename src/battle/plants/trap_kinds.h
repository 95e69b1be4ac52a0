// The weapon plants' field pictures as the battle reads them (the columns
// of their rows), and the pictures whose handle is not at the middle of
// their bottom edge.
#pragma once
#include <algorithm>

#include "kinds/weapons.h"

// A weapon's field pictures, place and set-up are columns of its row.
using TrapKind = WeaponKind;
inline constexpr const auto& kTrapKinds = kWeaponRows;

// The frames of the kind's longest strip.
constexpr int longestTrapStrip(const TrapKind& k) {
  int most = std::max(k.dead.frames, k.shadow.frames);
  for (const TrapPic& p : k.idle) most = std::max(most, p.frames);
  for (const TrapPic& p : k.action) most = std::max(most, p.frames);
  return most;
}

constexpr const TrapKind* trapKindOf(int code) { return weaponRowOf(code); }

// Handle at (w/2 + dx, h + dy), or (w/2 + dx, h/2 + dy) when `middle`.
struct TrapHandle {
  const char* stem;
  float dx, dy;
  bool middle;
};
inline constexpr TrapHandle kTrapHandles[] = {
    {"animSenjata_9_Attack_1", -29, 0, false},         {"animSenjata_9_Attack_2", 3, 2, false},
    {"animSenjata_9_Attack_3", 7, 2, false},           {"animSenjata_9_Attack_4", -30, 0, false},
    {"animSenjata_11_Idle_3", 4, 0, false},            {"animSenjata_20_Idle_2", 0, 1, false},
    {"animSenjata_20_Attack_Front_1", -25, -5, false}, {"animSenjata_20_Attack_Front_2", -69, -5, false},
    {"animSenjata_20_Attack_Front_3", -97, -5, false}, {"animSenjata_20_Attack_Up_1", -11, -5, false},
    {"animSenjata_20_Attack_Up_2", -65, -5, false},    {"animSenjata_20_Attack_Up_3", -92, -5, false},
    {"animSenjata_20_Attack_Down_1", -11, -8, false},  {"animSenjata_20_Attack_Down_2", -57, -42, false},
    {"animSenjata_20_Attack_Down_3", -74, -46, false}, {"animSenjata_22_Walk_1", 0, 0, true},
    {"animSenjata_22_Shadow_1", 0, 0, true},           {"animSenjata_22_Dead_1", -22, 22, true},
    {"animSenjata_23_Attack_1", 5, -82, false},        {"animSenjata_24_Attack_1", 3, 0, false},
};
