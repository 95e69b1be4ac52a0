// Every straight shot and every throw meets every boar kind it may hit, on
// the shipped pictures and statistics: a weapon stands in a row, a boar of
// the kind stands two columns off in one frame of one of its walking or
// biting strips, and the weapon's own shots must take its health within 50
// passes. A kind whose pictures the shot flies over stalls a level for ever
// (a row held only by Long Beans never beats it).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_shots.h"
#include "kinds/boars.h"
#include "platform/gfx.h"
#include "shell/asset_loaders.h"
#include "shell/game_ids.h"
#include "shell/grid.h"
#include "support/harness.h"

namespace shot_reach_test {

// The weapons whose shots fly along the row or arc onto it; a Long Beans
// fires both ways, so it is tried on boars ahead and behind.
struct Shooter {
  const char* name;
  int code;
  bool backward;   // the boar stands behind the weapon
  bool throws;     // an arcing throw: it hits its target, never by pixels
};
constexpr Shooter kShooters[] = {
    {"Star Fruit", 211, false, false},   {"Long Beans", 241, false, false}, {"Long Beans backward", 241, true, false},
    {"Dragon Fruit", 285, false, false}, {"Pineapple", 286, false, false},  {"Corn", 291, false, false},
    {"Tomato", 221, false, true},        {"Snow Pumpkin", 292, false, true},
};

// The kinds a shot of the row passes by its rules: straight shots never hit
// the Stilts, Parachute, Rocket or Surfboard riders or the boss; throws are
// never aimed at the Parachute or Rocket riders or the Invisible Boar. The
// boss flies in boss rows of its own and is left to its level's tests.
constexpr int kNeverStruck[] = {352, 362, 372, 391, BOAR_BOSS};
constexpr int kNeverThrownAt[] = {362, 372, 392, BOAR_BOSS};

bool listed(const int* first, const int* last, int code) {
  for (const int* p = first; p != last; ++p)
    if (*p == code) return true;
  return false;
}
bool eligible(const Shooter& s, int kind) {
  return s.throws ? !listed(std::begin(kNeverThrownAt), std::end(kNeverThrownAt), kind)
                  : !listed(std::begin(kNeverStruck), std::end(kNeverStruck), kind);
}

// The strips a kind walks (slots 1-3: walking, riding, bouncing, rolling
// in) and bites in (slots 4-6: biting, striking, stalling); its standing,
// jumps, falls, deaths and digging are other moves.
struct Strip {
  int slot;
  std::string stem;
  int frames;
};
std::vector<Strip> walkingAndBiting(int kind) {
  std::vector<Strip> out;
  const BoarKind* k = boarKindOf(kind);
  if (!k) return out;
  forEachBoarPicture(*k, [&](const BoarPicture& p) {
    if (p.skull) return;
    const BoarPictureStem file = boarPictureStem(p.name);
    std::string stem(file.tail);
    if (stem.rfind("animMusuh_", 0) == 0) stem = stem.substr(10);
    if (stem.find("Jump") != std::string::npos || stem.find("WalkDown") != std::string::npos) return;
    // "0,1 stem": one strip in two slots.
    int slot = -1;
    forEachBoarSlot(p.slots, [&](int n) {
      if (n >= 1 && n <= 6) slot = n;
    });
    if (slot >= 0) out.push_back({slot, stem, p.frames});
  });
  // In the order of their slots.
  std::stable_sort(out.begin(), out.end(), [](const Strip& a, const Strip& b) { return a.slot < b.slot; });
  return out;
}

constexpr int kRow = 2;
constexpr int kWeaponColumn = 5;
constexpr int kMostPasses = 50;

// One pass of what the case needs: the weapons, then their shots (the boar
// stands in its frame).
void pass() {
  for (auto t : trapAnim_List) t->update();
  for (auto s : ninjaWeapon_List) s->update();
}

// A weapon in its row and a boar of the kind two columns off, made once and
// put back to their start for each frame tried.
struct Pair {
  std::shared_ptr<TTrapAnim> weapon;
  std::shared_ptr<TEnemyAnim> boar;
};
Pair placePair(const Shooter& s, int kind) {
  trapAnim_List.clear();
  ninjaWeapon_List.clear();
  enemyAnim_List.clear();
  effEnemy_List.clear();
  battleWorld.clearGrid();
  ImageKontrolSenjata(s.code, AssetAction::Load);
  Pair p;
  p.weapon = TTrapAnim::Generate(kRow, kWeaponColumn, s.code + 300, 1);
  const int boarColumn = s.backward ? kWeaponColumn - 2 : kWeaponColumn + 2;
  // The middle of the boar's cell.
  const float x = (static_cast<float>(arrColX[boarColumn + 1]) + static_cast<float>(arrColX[boarColumn + 2])) / 2;
  p.boar = ff::walker(kRow, kind, x);
  return p;
}

// The passes until the boar in `frame` of `strip` is harmed, or -1.
int passesToHit(const Pair& p, const Strip& strip, int frame) {
  // What the last try left: its shots, a burst, the weapon's attack.
  ninjaWeapon_List.clear();
  effEnemy_List.clear();
  trapAnim_List.clear();
  trapAnim_List.addLast(p.weapon);
  TTrapAnim& w = *p.weapon;
  w.state = 0;
  w.image = w.imageIdle;
  w.maxFrame = w.maxFrameIdle;
  w.currFrame = w.lastFrame = 0;
  w.tembakCounter = 0;
  TEnemyAnim& b = *p.boar;
  b.state = strip.slot >= 4 ? 4 : 1;
  setEnemyStrip(b, strip.slot);
  b.currFrame = b.lastFrame = static_cast<float>(frame);
  b.hp = b.maxhp = 1000;
  b.isFrozenTomato = b.isSlowPumkin = 0;
  // The draws of the last try are dropped.
  gfxFlip(0);
  for (int n = 1; n <= kMostPasses; ++n) {
    pass();
    if (b.hp < 1000) return n;
  }
  return -1;
}

// One case a weapon, each in its own process: the whole table is long for
// one test under the sanitizers.
class ShotReach : public testing::TestWithParam<Shooter> {};

TEST_P(ShotReach, MeetsEveryBoarItMayHitWalkingAndBitingAtEveryFrame) {
  const Shooter& s = GetParam();
  ff::Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::inChild(s.name, [&] {
    ff::emptyFight({MODE_BATTLE, 2, 4});
    for (const auto& k : kBoarKinds) {
      if (!eligible(s, k.code)) continue;
      const auto strips = walkingAndBiting(k.code);
      ASSERT_FALSE(strips.empty()) << k.code << " walks in no strip";
      const Pair p = placePair(s, k.code);
      // The first frame missed of each strip is enough to name it. A
      // throw lands on its target whatever its pictures: one frame a strip.
      for (const Strip& st : strips)
        for (int f = 0; f < (s.throws ? 1 : st.frames); ++f)
          if (passesToHit(p, st, f) < 0) {
            ADD_FAILURE() << s.name << " never harms boar " << k.code << " in animMusuh_" << st.stem
                          << " frame " << f;
            break;
          }
    }
  });
}

std::string caseName(const testing::TestParamInfo<Shooter>& info) {
  std::string n;
  for (const char* c = info.param.name; *c; ++c)
    if ((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z')) n += *c;
  return n;
}

INSTANTIATE_TEST_SUITE_P(EveryShot, ShotReach, testing::ValuesIn(kShooters), caseName);

}  // namespace shot_reach_test
