// The weapon plants' kind table: pictures with their frame counts, the
// offset from the cell anchor and the set-up no statistics file gives; and
// the pictures whose handle is not at the middle of their bottom edge.
#pragma once
#include <algorithm>

// A picture of kind k: "animSenjata_<k>_" + name, or name itself when it
// names another kind's picture.
struct TrapPic {
  const char* name = nullptr;
  int frames = 0;
};

struct TrapKind {
  int code;
  int k;                     // picture index
  TrapPic idle[3];
  TrapPic action[9];
  TrapPic dead;
  float offX, offY;          // idle (and drawing) offset from the anchor
  float actX, actY;          // the Tomato's attacking place; else the same
  bool cellless;             // id 0, no grid write
  bool toDead;               // its dying animation shows the dead picture
  bool stopsOnDeath;         // its channels stop when it dies
  float loadingTime;         // set-up loading, game seconds
  int stateact;
  TrapPic shadow;            // the Coconut Bowling's
};

inline constexpr TrapKind kTrapKinds[] = {
    {211, 1, {{"Idle_1", 15}}, {{"Attack_1", 15}}, {"Idle_1", 15}, -20, 15, -20, 15, false, true, true, 0, 0, {}},
    {221, 2, {{"Idle_1", 15}}, {{"Attack_1", 20}}, {"Attack_1", 20}, -26, 16, 2, 18, false, true, true, 0, 0, {}},
    {231, 3, {{"Idle_1", 27}}, {{"Idle_1", 27}}, {"Dead_1", 5}, -27, 18, -27, 18, false, true, false, 0, 0, {}},
    {241, 4, {{"Idle_1", 15}}, {{"Attack_1", 30}, {"Attack_2", 30}, {"Attack_3", 30}}, {"Idle_1", 15}, -25, 15,
     -25, 15, false, true, true, 0, 0, {}},
    {251, 5, {{"Idle_1", 15}, {"Idle_2", 15}, {"Idle_3", 15}}, {{"Idle_1", 15}, {"Idle_2", 15}, {"Idle_3", 15}},
     {"Idle_1", 15}, -20, 15, -20, 15, false, false, false, 0, 0, {}},
    {261, 6, {{"Idle_1", 40}}, {{"Attack_1", 4}}, {"Dead_1", 2}, -25, 17, -25, 17, false, false, false, 6, 0, {}},
    {271, 7, {{"Idle_1", 15}, {"Idle_2", 15}, {"Idle_3", 15}},
     {{"GoDown_1", 5}, {"GoDown_2", 5}, {"GoDown_3", 5}, {"Hide_1", 15}, {"Hide_1", 15}, {"Hide_3", 15}},
     {"Idle_3", 15}, -25, 15, -25, 15, false, false, false, 0, 2511, {}},
    {281, 8, {{"Idle_1", 15}}, {{"Attack_1", 15}, {"GoDown_1", 5}, {"Hide_1", 15}}, {"Idle_1", 15}, -25, 15, -25,
     15, false, false, false, 0, 0, {}},
    {282, 9, {{"Idle_1", 20}}, {{"Attack_1", 15}, {"Attack_2", 40}, {"Attack_3", 30}, {"Attack_4", 15}},
     {"Idle_1", 20}, -25, 15, -25, 15, false, false, false, 0, 0, {}},
    {283, 10, {{"Hide_1", 15}}, {{"Attack_1", 5}, {"Attack_2", 15}}, {"Hide_1", 15}, -25, 0, -25, 0, false, false,
     false, 3, 0, {}},
    {284, 11, {{"Idle_1", 15}, {"Idle_2", 15}, {"Idle_3", 15}}, {{"Idle_1", 15}, {"Idle_2", 15}, {"Idle_3", 15}},
     {"Idle_3", 15}, -25, 15, -25, 15, false, false, false, 0, 0, {}},
    {285, 12, {{"Idle_1", 15}}, {{"Attack_1", 15}}, {"Idle_1", 15}, -26, 15, -26, 15, false, false, false, 0, 0, {}},
    {286, 13, {{"Idle_1", 15}}, {{"Attack_1", 15}}, {"Idle_1", 15}, -26, 15, -26, 15, false, true, false, 0, 0, {}},
    {287, 14, {{"Idle_1", 15}, {"Idle_2", 15}, {"Idle_3", 15}}, {}, {"Idle_2", 15}, -15, 15, -15, 15, false, false,
     false, 0, 0, {}},
    {288, 15, {{"Idle_1", 15}}, {{"Attack_1", 15}}, {"Idle_1", 15}, -24, 25, -24, 25, false, false, false, 0, 0, {}},
    {289, 16, {{"Attack_1", 21}}, {{"Attack_1", 21}}, {}, -30, 105, -30, 105, false, false, false, 0, 2511, {}},
    {219, 16, {{"Attack_2", 8}}, {{"Attack_2", 8}}, {}, -27, 25, -27, 25, true, false, false, 0, 0, {}},
    {290, 17, {{"Attach_1", 60}}, {{"Attach_1", 60}}, {}, -25, 30, -25, 30, false, false, false, 0, 0, {}},
    {291, 18, {{"Idle_1", 15}}, {{"Attack_1", 40}, {"WeaponUp_1", 10}, {"WeaponDown_1", 25}}, {"Idle_1", 15}, -5,
     25, -5, 25, false, true, false, 0, 0, {}},
    {292, 19, {{"Idle_1", 15}}, {{"Attack_1", 15}}, {"Idle_1", 15}, -26, 15, -26, 15, false, true, false, 0, 0, {}},
    {229, 19, {{"Attack_2", 9}}, {{"Attack_2", 9}}, {}, -40, 150, -40, 150, true, false, false, 0, 0, {}},
    {293, 20, {{"Idle_1", 15}, {"Idle_2", 15}},
     {{"Attack_Front_1", 15}, {"Attack_Front_2", 15}, {"Attack_Front_3", 15}, {"Attack_Up_1", 15},
      {"Attack_Up_2", 15}, {"Attack_Up_3", 15}, {"Attack_Down_1", 15}, {"Attack_Down_2", 15},
      {"Attack_Down_3", 15}},
     {"animSenjata_11_Idle_3", 15}, -23, 15, -23, 15, false, true, false, 0, 0, {}},
    {294, 21, {{"Attack_1", 15}}, {{"Attack_1", 15}}, {"Attack_1", 15}, -26, 50, -26, 50, false, false, false, 0,
     2511, {}},
    {295, 22, {{"Walk_1", 1}}, {{"Walk_1", 1}}, {"Dead_1", 10}, -26, -26, -26, -26, true, true, true, 0, 2511,
     {"Shadow_1", 15}},
    {296, 23, {{"Idle_1", 15}}, {{"Attack_1", 5}}, {"Idle_1", 15}, -26, 35, -26, 35, false, false, false, 0, 0, {}},
    {297, 24, {{"Idle_1", 15}, {"Idle_2", 15}, {"Idle_3", 15}}, {{"Attack_1", 15}}, {"Idle_1", 15}, -26, 15, -26,
     15, false, true, false, 0, 0, {}},
    {298, 24, {{"Explode_1", 12}}, {{"Explode_1", 12}}, {}, -27, 25, -27, 25, true, false, false, 0, 0, {}},
    {299, 24, {{"Explode_2", 8}}, {{"Explode_2", 8}}, {}, -27, 25, -27, 25, true, false, false, 0, 0, {}},
};

// The frames of the kind's longest strip.
constexpr int longestTrapStrip(const TrapKind& k) {
  int most = std::max(k.dead.frames, k.shadow.frames);
  for (const TrapPic& p : k.idle) most = std::max(most, p.frames);
  for (const TrapPic& p : k.action) most = std::max(most, p.frames);
  return most;
}

constexpr const TrapKind* trapKindOf(int code) {
  for (const auto& t : kTrapKinds)
    if (t.code == code) return &t;
  return nullptr;
}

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
