// The battle's sections of the level save on a real level: every record
// kind saves, restores and saves again to the same lines in either layout;
// record widths; what the readers build again; the checkpoint of the
// five-card modes; the boss ship only on the boss level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_weapon.h"
#include "battle/control/battle_frame.h"
#include "battle/control/extra_games.h"
#include "battle/control/level_sections.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/control/obstacles.h"
#include "battle/control/powers.h"
#include "battle/level_fixture.h"
#include "battle/panels/statistics.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/falling_armour.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_shots.h"
#include "persist/level_save.h"
#include "persist/persist_fixture.h"
#include "platform/headless/headless.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "shell/balloons.h"
#include "battle/plants/frozen_effect.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "app/level_control.h"
#include "shell/screen_mode.h"
#include "shell/text_helpers.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace level_sections_test {

// Writes every section of the level save into a fresh SectionWriter and returns its lines. Two
// such vectors compare equal only when every record came back field for field, which is how the
// round trips below are judged.
std::vector<std::string> saved() {
  SectionWriter out;
  writeSections(out, SaveFile::Level);
  return out.lines;
}

// Holds isLoadingLevel at 1 only while the lines are read, so the readers build objects as
// fillField does. The caller's value is put back afterwards, whether or not the read succeeded.
// Returns readSections' verdict; a false result means the whole save was refused.
bool restore(const std::vector<std::string>& lines, SaveFile file = SaveFile::Level) {
  const int was = isLoadingLevel;
  isLoadingLevel = 1;
  bool ok = readSections(lines, [file](SectionReader& in) { readSectionsOf(in, file); });
  isLoadingLevel = was;
  return ok;
}

// Counts commas plus one: "a,b,c" gives 3 and an empty line gives 1. Several record kinds carry
// the same code in some field, so the width is what tells them apart.
size_t fieldCount(const std::string& line) {
  size_t n = 1;
  for (char c : line) n += c == ',' ? 1 : 0;
  return n;
}

// A field with one of every record kind of sections 2, 3, 4 and 10.
void fillField() {
  TWorld& w = battleWorld;
  isLoadingLevel = 1;   // nothing charged, no escorts
  // With the flag at 1 this crop goes in as a loaded object. Seed 411 stands on the grid as 111 at
  // cell (1, 2); likewise the bags 511 at (0, 4) and 594 at (3, 5) read 211 and 294, as the checks
  // after the restore expect.
  auto crop = TPlantAnim::Generate(1, 2, 411, 1);
  // Fixed values on the crop's frame, state, growth and water flag, so a reader or writer that
  // lost any of them would change the second save's lines.
  crop->currFrame = 5, crop->state = 4, crop->growCounter = 3.5f, crop->needMoreWater = 1;
  // The single balloon: after the restore exactly one must stand, so a reader that also made a
  // balloon for the restored crop would be caught.
  TBallonTextPlant::Generate(1, 2, crop->x, crop->y, 911)->isDraw = 1;
  TPlantAnim::Generate(2, 3, 431, 2)->hp = 7;
  auto peas = TTrapAnim::Generate(0, 4, 511, 1);
  peas->hp = 3, peas->tembakCounter = 12.0f, peas->delayKenaHit = 2.0f;
  TTrapAnim::Generate(3, 5, 594, 2);   // the Watermelon Frozen
  frozenMaskedEffect.isDraw = 1, frozenMaskedEffect.fadePoint = 0.5f, frozenMaskedEffect.delayHilangCounter = 1.5f;
  // A shot of weapon 211 tied to the peas' id, so the saved link between shot and weapon is
  // exercised.
  TNinjaWeapon::GenerateNinjaWeapon(400.5f, 300.0f, 20, 211, 1, 0, 12.0f, peas->id, 0);
  TNinjaWeapon::GeneratePeluruWortel(500.0f, 200.0f, 40, 281, 1, 2, 3.0f, -4.0f, 30, 0, 0, 1);
  // The sword boar carries drop 781 and x 900.25; later checks find it by kind 311 with that drop,
  // since other boars of the same kind may stand on the field.
  auto sword = TEnemyAnim::GenerateEnemy(0, 311, 781, 1, 0, 0);
  sword->x = 900.25f, sword->state = 1, sword->isDraw = 1, sword->hp = 40;
  // An arrow boar of kind 313 with its advance counter set, and below it a boar of kind 383 in
  // state 1: each gives a boar record with its own fields.
  auto arrow = TEnemyAnim::GenerateEnemy(4, 313, 0, 2, 6, 0);
  arrow->timerMaju_counter = 17.0f;
  TEnemyAnim::GenerateEnemy(5, 383, 0, 2, 0, 0)->state = 1;
  TEnemyWeapon::Generate(700.0f, 280.0f, 10, 313, 2, 4, 14.0f, 3, 0);
  // A boar shot whose source is the sword's id, so a restore must keep the link to a boar that is
  // itself rebuilt from the lines.
  TEnemyWeapon::GeneratePeluruWortel(800.0f, 300.0f, 10, 327, 2, 1, -5.0f, 2.0f, 150, sword->id, 0, 0);
  TAnimAtributEnemy::Generate(640.0f, 210.0f, "MUSUH_6_TAMENG_LEPAS")->currFrame = 2;
  // A harvest flight whose value is already showing at its own spot, so the value's position and
  // flag ride in the record.
  auto flight = TAnimPanenBuah::Generate(300.0f, 400.0f, 111);
  flight->xNilai = 310.0f, flight->yNilai = 350.0f, flight->isDrawNilai = 1;
  moneyLevel = 1234;
  // Cleared again so that play after the set-up runs as usual.
  isLoadingLevel = 0;
  (void)w;
}

// No crop and no weapon stands.
void emptyField() {
  // Empties only the crops, their balloons, the weapons and the grid; boars, shots and bags stay
  // as they were.
  TWorld& w = battleWorld;
  w.plantAnim_List.clear();
  w.ballonTextPlant_List.clear();
  w.trapAnim_List.clear();
  w.clearGrid();
}

}  // namespace level_sections_test

TEST(BattleSections, EveryRecordKindSavesAndRestoresToTheSameLines) {
  using namespace level_sections_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  // Both layouts, wide first; each runs in its own child so the grid and flags of one do not reach
  // the other.
  for (int wide : {1, 0}) {
    ff::inChild(wide ? "wide" : "narrow", [&] {
      isWideScreen = wide;
      // The grid is built again after isWideScreen changes and before the level is entered, so
      // cells and positions follow the chosen layout.
      buildBattleGrid();
      ff::enterLevel({MODE_BATTLE, 1, 3});
      ff::startFight();
      fillField();
      const std::vector<std::string> first = saved();

      // Every list as the table gives its width.
      TWorld& w = battleWorld;
      ASSERT_EQ(w.trapAnim_List.count(), 2);
      // Returns the width of the first saved line the picker accepts, or 0 when none does, so a
      // missing record shows as a width mismatch.
      auto width = [&](auto pick) {
        for (const auto& l : first)
          if (pick(l)) return fieldCount(l);
        return size_t{0};
      };
      // The Watermelon Frozen's record is 36 fields and the plain weapon's 32; the 32-field guard
      // keeps out shorter lines whose third field also reads 211.
      EXPECT_EQ(width([](const std::string& l) { return splitField(l, 3, ",") == "294"; }), 36u);
      EXPECT_EQ(width([](const std::string& l) { return splitField(l, 3, ",") == "211" && fieldCount(l) >= 32; }),
                32u);
      // Boar records: kind 313 saves 47 fields and kind 311 saves 46. The more-than-40 guard skips
      // shorter records with the same code in their second field.
      EXPECT_EQ(width([](const std::string& l) { return splitField(l, 2, ",") == "313" && fieldCount(l) > 40; }), 47u);
      EXPECT_EQ(width([](const std::string& l) { return splitField(l, 2, ",") == "311" && fieldCount(l) > 40; }), 46u);

      // The field is emptied and built again from the lines alone.
      clearBattleLists(w);
      w.clearGrid();
      frozenMaskedEffect = TFrozenMaskedEffect{};
      moneyLevel = 0;
      // The level's set-up makes the power buttons; the save fills them in.
      TBtnPower::Generate(711, 3);
      TBtnPower::Generate(721, 2);
      TBtnPower::Generate(731, 1);
      // The round trip: restore the lines, save again, and the new lines must equal the old ones
      // exactly.
      ASSERT_TRUE(restore(first));
      EXPECT_EQ(saved(), first);
      EXPECT_EQ(moneyLevel, 1234);
      EXPECT_EQ(w.cell(1, 2), 111);
      EXPECT_EQ(w.cell(0, 4), 211);
      EXPECT_EQ(w.cell(3, 5), 294);
      EXPECT_FLOAT_EQ(frozenMaskedEffect.fadePoint, 0.5f);
      EXPECT_EQ(frozenMaskedEffect.isDraw, 1);
      for (auto e : w.enemyAnim_List) {
        if (e->tipe == 311 && e->itemDrop == 781) {
          EXPECT_FLOAT_EQ(e->x, 900.25f);
        }
      }
      // A restore reads no second balloon and charges nothing.
      EXPECT_EQ(w.ballonTextPlant_List.count(), 1);
    });
  }
}

// Saved in one layout, restored in the other: everything on the same cells.
TEST(BattleSections, SavesStandOnTheirCellsInEitherLayout) {
  using namespace level_sections_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  // Saved in the wide layout, restored in the narrow one.
  isWideScreen = 1;
  buildBattleGrid();
  ff::enterLevel({MODE_BATTLE, 1, 3});
  ff::startFight();
  fillField();
  float swordWide = 0;
  for (auto e : battleWorld.enemyAnim_List)
    if (e->tipe == 311 && e->itemDrop == 781) swordWide = e->x;
  const std::vector<std::string> lines = saved();
  ff::inChild("narrow", [&] {
    isWideScreen = 0;
    buildBattleGrid();
    ff::enterLevel({MODE_BATTLE, 1, 3});
    ff::startFight();
    ASSERT_TRUE(restore(lines));
    for (auto e : battleWorld.enemyAnim_List) {
      if (e->tipe == 311 && e->itemDrop == 781) {
        // Between layouts the sword's x shifts by 168: saved at 900.25 in the wide layout, it
        // stands at 732.25 in the narrow one.
        EXPECT_FLOAT_EQ(e->x, swordWide - 168.0f);
      }
    }
    EXPECT_EQ(battleWorld.cell(1, 2), 111);
    // Saving in the narrow layout gives the wide layout's lines, so saved positions do not depend
    // on the layout.
    EXPECT_EQ(saved(), lines);
  });
}

TEST(BattleSections, ExactlyWhatWasSavedComesBack) {
  using namespace level_sections_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({MODE_BATTLE, 1, 3});
  ff::startFight();
  TWorld& w = battleWorld;
  const int bags = w.bagTrap_List.count();
  ASSERT_GT(bags, 0);
  // A bag used up is gone in the save; a crop harvested too.
  ff::inChild("set-up bag with no record", [&] {
    // The first bag is taken out, saved without, then put back, and a crop is planted after the
    // save. The restore must drop both, which shows it replaces the lists rather than adding to
    // them.
    auto first = w.bagTrap_List.first();
    w.bagTrap_List.remove(first);
    const std::vector<std::string> without = saved();
    w.bagTrap_List.addLast(first);
    TPlantAnim::Generate(0, 0, 411, 1);
    ASSERT_TRUE(restore(without));
    EXPECT_EQ(w.bagTrap_List.count(), bags - 1);
    EXPECT_TRUE(w.plantAnim_List.empty());
    // The planted crop's grid cell is cleared as well, not only its list entry.
    EXPECT_EQ(w.cell(0, 0), 0);
  });

  // Planting targets: the three numbers of the slot, exactly.
  ff::inChild("targets", [&] {
    // Three distinct numbers in slot 0, then zeroed, so each must come back from its own field.
    arrHarvestTarget[0] = 12, arrHarvestTargetStart[0] = 15, arrHarvestCount[0] = 3;
    const std::vector<std::string> t = saved();
    arrHarvestTarget[0] = arrHarvestTargetStart[0] = arrHarvestCount[0] = 0;
    ASSERT_TRUE(restore(t));
    EXPECT_EQ(arrHarvestTarget[0], 12);
    EXPECT_EQ(arrHarvestTargetStart[0], 15);
    EXPECT_EQ(arrHarvestCount[0], 3);
  });
}

// A record holding what no object can be makes the save damaged: it is
// refused whole, as a cut file is, said on standard error, and the level
// starts fresh and plays.
TEST(BattleSections, ARecordOutOfItsBoundsRefusesTheWholeSave) {
  using namespace level_sections_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  // The battle save of the profile Tester; each case below writes its changed lines there for
  // enterLevel to load.
  const std::string battle = h.savePath() + "Tester/Tester_battle.lev";
  ff::enterLevel({MODE_BATTLE, 1, 3});
  ff::startFight();
  fillField();
  const std::vector<std::string> good = saved();

  // Which record a case changes: by its width and a field of its kind.
  struct Pick {
    size_t width;
    int field;
    const char* value;
  };
  // For example, the crop record is 21 fields with 111 in field 3, while otherCrop is the second
  // crop, seed 431, which saves as 131. The seed bag is 10 fields with 411 first.
  const Pick crop{21, 3, "111"}, otherCrop{21, 3, "131"}, weapon{32, 3, "211"}, shot{21, 4, "211"},
      boar{46, 2, "311"}, boarShot{15, 4, "313"}, armour{4, 3, "MUSUH_6_TAMENG_LEPAS"}, flight{16, 1, "111"},
      balloon{7, 3, "911"}, seedBag{10, 1, "411"};
  // Each case lists the 1-based fields to overwrite and the text each gets.
  struct Case {
    const char* name;
    Pick pick;
    std::vector<std::pair<int, const char*>> fields;
  } cases[] = {
      {"a boar id at the top of int", boar, {{6, "2147483647"}}},
      {"a boar id below 0", boar, {{6, "-1"}}},
      {"a growing crop whose last frame is the bottom of int", crop, {{6, "-2147483648"}, {9, "3"}}},
      {"a crop frame past its strip", crop, {{5, "60"}}},
      {"a sparkle frame past its strip", crop, {{8, "15"}}},
      {"a crop in no state", crop, {{9, "7"}}},
      {"an unknown crop", crop, {{3, "999"}}},
      {"a crop below the field", crop, {{1, "6"}}},
      {"a crop right of the field", crop, {{2, "13"}}},
      {"two crops on one cell", otherCrop, {{1, "1"}, {2, "2"}}},
      {"an unknown weapon", weapon, {{3, "999"}}},
      {"a weapon off the field", weapon, {{2, "-1"}}},
      {"a weapon frame past its strip", weapon, {{11, "16"}}},
      {"a weapon holding no boar's accessory", weapon, {{32, "5"}}},
      {"an unknown boar", boar, {{2, "999"}}},
      {"a boar in no row", boar, {{1, "6"}}},
      {"a boar at x 2^31", boar, {{7, "2147483648"}}},
      {"a boar at y -1e38", boar, {{8, "-1e+38"}}},
      {"a boar frame past its strip", boar, {{22, "56"}}},
      {"a boar in no state", boar, {{17, "30"}}},
      {"a shot of no weapon", shot, {{4, "999"}}},
      {"a shot far off the screen", shot, {{1, "100000"}}},
      {"a boar shot of no boar", boarShot, {{4, "999"}}},
      {"an armour piece no boar drops", armour, {{3, "MUSUH_9_SAYAP_LEPAS"}}},
      {"a harvest flight of no crop", flight, {{1, "999"}}},
      {"a balloon of no kind", balloon, {{3, "999"}}},
      {"a seed bag in no slot", seedBag, {{2, "5"}}},
  };
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      std::vector<std::string> lines = good;
      bool found = false;
      for (auto& l : lines) {
        // Changes only the first matching line; found stops any later line of the same shape from
        // changing too.
        if (found || fieldCount(l) != c.pick.width || splitField(l, c.pick.field, ",") != c.pick.value) continue;
        std::vector<std::string> f;
        for (size_t n = 1; n <= c.pick.width; ++n) f.push_back(splitField(l, static_cast<int>(n), ","));
        // Fields are 1-based in the cases, so field n sits at index n - 1.
        for (const auto& [n, v] : c.fields) f[static_cast<size_t>(n) - 1] = v;
        l.clear();
        for (size_t n = 0; n < f.size(); ++n) l += (n ? "," : "") + f[n];
        found = true;
      }
      ASSERT_TRUE(found) << "no such record in the save";
      std::string text;
      // Joined with CRLF, the line ending the save files use.
      for (const auto& l : lines) text += l + "\r\n";
      h.writeFile(battle, text);
      // Marks the battle slot as holding a saved level, so that entering the level tries this
      // file; the whole-save case below shows the load taking place with the same flag.
      arrIsLoadLevel_Mode[0] = 1;
      ff::enterLevel({MODE_BATTLE, 1, 3});
      EXPECT_TRUE(hl::errorLine("Level save rejected => " + battle));
      EXPECT_EQ(isLoadLevel, 0);
      // Refused whole: nothing loaded, and the level is back in its preparation stage.
      EXPECT_EQ(isBattlePrepare, 1) << "the level starts fresh";
      TWorld& w = battleWorld;
      EXPECT_TRUE(w.plantAnim_List.empty());
      EXPECT_TRUE(w.trapAnim_List.empty());
      for (auto e : w.enemyAnim_List) EXPECT_NE(e->itemDrop, 781) << "no saved boar";
      // And the fresh level plays.
      ff::startFight();
      // The fresh level plays: after 120 steps the clock has gone down.
      const float clock = w.waktuGame;
      ASSERT_TRUE(h.step(120));
      EXPECT_LT(w.waktuGame, clock);
    });
  }
  // The same save unchanged restores.
  ff::inChild("whole", [&] {
    std::string text;
    for (const auto& l : good) text += l + "\r\n";
    h.writeFile(battle, text);
    arrIsLoadLevel_Mode[0] = 1;
    ff::enterLevel({MODE_BATTLE, 1, 3});
    EXPECT_EQ(isLoadLevel, 1);
    EXPECT_EQ(battleWorld.cell(1, 2), 111);
    EXPECT_FALSE(hl::errorLine("Level save rejected => " + battle));
  });
}

// Kinds that move by their own rules carry on from where they were saved.
TEST(BattleSections, RestoredKindsGoOnAsTheyWere) {
  using namespace level_sections_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({MODE_BATTLE, 1, 3});
  ff::startFight();
  TWorld& w = battleWorld;
  isLoadingLevel = 1;
  auto jumper = TEnemyAnim::GenerateEnemy(2, 383, 0, 1, 0, 0);
  jumper->state = 3, jumper->stateact = ENEMY_ACT_NORMAL, jumper->isDraw = 1;
  // Mid-jump: raised from 400 to 335 and still rising at 6 px a step.
  jumper->yAwal = 400.0f, jumper->y = 335.0f, jumper->vy = -6.0f;
  auto missile = TEnemyWeapon::GeneratePeluruWortel(900.0f, 300.0f, 10, 327, 2, 1, 0, 0, 150, 0, 999, 0);
  isLoadingLevel = 0;
  // The missile's speed is set after it is made, with the flag cleared.
  missile->vx = 7.0f, missile->vy = -2.0f;
  const float mx = missile->x, my = missile->y;
  ASSERT_TRUE(restore(saved()));
  std::shared_ptr<TEnemyAnim> j;
  for (auto e : w.enemyAnim_List)
    if (e->tipe == 383) j = e;
  ASSERT_TRUE(j);
  // Its saved height has the lift in it already: lifted once, not twice.
  EXPECT_FLOAT_EQ(j->y, 335.0f);
  // The rise is not restored: vy reads 0 after the restore.
  EXPECT_FLOAT_EQ(j->vy, 0.0f);
  // No target is saved: the missile flies on by its step instead of hovering.
  ASSERT_EQ(w.enemyWeapon_List.count(), 1);
  auto m = w.enemyWeapon_List.first();
  EXPECT_FLOAT_EQ(m->x, mx);
  EXPECT_FLOAT_EQ(m->y, my);
  // One step moves the missile by its speed: vx 7 takes x down by 7 and vy -2 takes y up by 2, as
  // the two checks trace.
  m->update();
  EXPECT_FLOAT_EQ(m->x, mx - 7.0f);
  EXPECT_FLOAT_EQ(m->y, my + 2.0f);
}

// A Coconut harvested once sparkles on its second strip; restored, it still
// does.
TEST(BattleSections, ARestoredCoconutSparklesOnItsSecondStrip) {
  using namespace level_sections_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  const std::string battle = h.savePath() + "Tester/Tester_battle.lev";
  ff::enterLevel({MODE_BATTLE, 1, 3});
  ff::startFight();
  isLoadingLevel = 1;
  auto coconut = TPlantAnim::Generate(2, 1, 488, 1);
  isLoadingLevel = 0;
  // Its first harvest sets stateact to 4; that value must pass through saveLevel and come back
  // when the level is entered again.
  coconut->changeState(4);   // its first harvest
  ASSERT_EQ(coconut->stateact, 4);
  saveLevel(1);
  ff::enterLevel({MODE_BATTLE, 1, 3});
  ASSERT_EQ(isLoadLevel, 1);
  std::shared_ptr<TPlantAnim> back;
  for (auto p : battleWorld.plantAnim_List)
    if (p->tipe == 188) back = p;
  ASSERT_TRUE(back);
  // Grown again to its sparkle.
  back->state = 3, back->currFrame = 14, back->maxFrame = 15, back->growCounter = 5, back->currFrameKilau2 = 3;
  ff::startFight();
  ASSERT_TRUE(h.step());
  std::string drawn;
  // The image drawn last at the plant's own position in the flipped frame is the one taken as the
  // coconut's sparkle.
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Image && d.x == back->x && d.y == back->y) drawn = d.path;
  EXPECT_NE(drawn.find("animPlant_15c_2"), std::string::npos) << drawn;
}

// A harvest flight saved while its value rises ends the rise where it
// would have, restored.
TEST(BattleSections, ARestoredHarvestFlightsValueEndsItsRise) {
  using namespace level_sections_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({MODE_BATTLE, 1, 3});
  ff::startFight();
  emptyField();
  isLoadingLevel = 1;
  auto crop = TPlantAnim::Generate(2, 1, 411, 1);
  isLoadingLevel = 0;
  crop->changeState(4);   // harvested: its flight starts
  ASSERT_EQ(battleWorld.animPanenBuah_List.count(), 1);
  auto flight = battleWorld.animPanenBuah_List.first();
  // The Star Fruit's harvest value is 50; after four steps the value shows and rises.
  ASSERT_EQ(flight->hargaJual, 50);
  ASSERT_TRUE(h.step(4));
  ASSERT_EQ(flight->isDrawNilai, 1);
  const std::vector<std::string> lines = saved();
  // Counts the steps the original takes until its value is hidden; the restored flight must take
  // the same number.
  const int left = h.runUntil([&] { return flight->isDrawNilai == 0; }, 100);
  ASSERT_GT(left, 0);
  ASSERT_TRUE(restore(lines));
  ASSERT_EQ(battleWorld.animPanenBuah_List.count(), 1);
  auto back = battleWorld.animPanenBuah_List.first();
  // The restore builds a new flight object; it does not reuse the old one.
  ASSERT_NE(back, flight);
  EXPECT_EQ(back->isDrawNilai, 1);
  EXPECT_EQ(h.runUntil([&] { return back->isDrawNilai == 0; }, 100), left);
}

// The slot machine's game keeps each bag's slide with it.
TEST(BattleSections, SlotGameBagsKeepTheirSlide) {
  using namespace level_sections_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  // Set before entering, as the extra games here are entered from the selection menu.
  isLevelBySelectionMenu = 1;
  ff::enterLevel({MODE_EXTRAGAMES, 1, 1, 1});
  ff::startFight();
  TWorld& w = battleWorld;
  isLoadingLevel = 1;
  auto bag = TBagTrap::Generate(511, 1);
  isLoadingLevel = 0;
  bag->xTujuan = 333.0f, bag->delaySlide = 4, bag->isAnimSlide = 1;
  const std::vector<std::string> lines = saved();
  size_t width = 0;
  for (const auto& l : lines)
    if (splitField(l, 1, ",") == "511" && fieldCount(l) > 10) width = fieldCount(l);
  // In this game a bag record is 15 fields, holding its slide target, delay and flag. Lines
  // starting 511 with more than 10 fields pick it out.
  EXPECT_EQ(width, 15u);
  w.bagTrap_List.clear();
  ASSERT_TRUE(restore(lines));
  ASSERT_EQ(w.bagTrap_List.count(), 1);
  EXPECT_FLOAT_EQ(w.bagTrap_List.first()->xTujuan, 333.0f);
  EXPECT_EQ(w.bagTrap_List.first()->isAnimSlide, 1);
  EXPECT_EQ(saved(), lines);
}

// Extra game 1's reels and extra game 10's chests and pot come back as saved.
TEST(BattleSections, MiniGamePiecesComeBackAsSaved) {
  using namespace level_sections_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  isLevelBySelectionMenu = 1;
  ff::inChild("slot machine", [&] {
    ff::enterLevel({MODE_EXTRAGAMES, 1, 1, 1});
    ff::startFight();
    TBgPanelJackpot& j = bgPanelJackpot;
    j.counterRandom = 5;
    j.currFrameSenjataJackpot[0] = 2, j.currFrameSenjataJackpot[1] = 0, j.currFrameSenjataJackpot[2] = 1;
    const std::vector<std::string> lines = saved();
    // Reset to other values, so the restore must put back the counter and each reel's frame.
    j.counterRandom = -1;
    for (int& f : j.currFrameSenjataJackpot) f = 0;
    ASSERT_TRUE(restore(lines));
    EXPECT_EQ(j.counterRandom, 5);
    EXPECT_EQ(j.currFrameSenjataJackpot[0], 2);
    EXPECT_EQ(j.currFrameSenjataJackpot[2], 1);
    EXPECT_EQ(saved(), lines);
  });
  ff::inChild("chests", [&] {
    ff::enterLevel({MODE_EXTRAGAMES, 1, 1, 10});
    ff::startFight();
    const int chests = treasureChest_List.count();
    ASSERT_GT(chests, 0);
    auto out = treasureChest_List.first();
    // A chest taken out: hidden, with its pot at (512, 300). After the restore the pot's x is read
    // back as xCahaya, and the chest's cell holds its content again.
    out->isDrawPot = 1, out->isDraw = 0, out->xPot = 512.0f, out->yPot = 300.0f;
    const int row = out->noBaris, column = out->noKolom, content = out->isiPeti;
    const std::vector<std::string> lines = saved();
    ASSERT_TRUE(restore(lines));
    EXPECT_EQ(treasureChest_List.count(), chests);
    EXPECT_EQ(battleWorld.cell(row, column), content);
    std::shared_ptr<TTreasureChest> back;
    for (auto c : treasureChest_List)
      if (c->noBaris == row && c->noKolom == column) back = c;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->isDraw, 0);
    EXPECT_FLOAT_EQ(back->xCahaya, 512.0f);
    EXPECT_EQ(saved(), lines);
  });
}

TEST(BattleSections, BossShipOnlyOnTheBossLevel) {
  using namespace level_sections_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::inChild("5-10", [&] {
    ff::enterLevel({MODE_BATTLE, 5, 10});
    ff::startFight();
    // Makes the boss, kind 398, only when the level did not already put one on the field.
    if (!bossBoar()) TEnemyAnim::GenerateEnemy(2, 398, 0, 1, 0, 0);
    TEnemyAnim* boss = bossBoar();
    ASSERT_NE(boss, nullptr);
    boss->Boss_xTujuan = 700, boss->Boss_yTujuan = 300;
    boss->Boss_CurrNoWaktuAction[1] = 3;
    shipEnemyBoss.currSkala = 0.75f;
    shipEnemyBoss.isDrawBarHP = 1;
    const std::vector<std::string> lines = saved();
    size_t bossWidth = 0;
    for (const auto& l : lines)
      if (splitField(l, 2, ",") == "398") bossWidth = fieldCount(l);
    // The boss saves 48 fields, two more than the sword boar.
    EXPECT_EQ(bossWidth, 48u);
    // The ship's bar and the boss's timeline, last in the file.
    ASSERT_GE(lines.size(), 2u);
    // The last two lines are the ship's bar, 7 fields, and the boss timeline, whose second field
    // carries the action number 3 set above.
    EXPECT_EQ(fieldCount(lines[lines.size() - 2]), 7u);
    EXPECT_EQ(splitField(lines.back(), 2, ","), "3");
    boss->Boss_CurrNoWaktuAction[1] = 0;
    shipEnemyBoss.currSkala = 1.0f;
    ASSERT_TRUE(restore(lines));
    ASSERT_NE(bossBoar(), nullptr);
    EXPECT_EQ(bossBoar()->Boss_CurrNoWaktuAction[1], 3);
    EXPECT_EQ(bossBoar()->Boss_xTujuan, 700);
    EXPECT_FLOAT_EQ(shipEnemyBoss.currSkala, 0.75f);
    EXPECT_EQ(saved(), lines);
  });
  ff::inChild("5-9", [&] {
    ff::enterLevel({MODE_BATTLE, 5, 9});
    ff::startFight();
    TEnemyAnim::GenerateEnemy(2, 398, 0, 1, 0, 0);
    SectionWriter out;
    // On 5-9 the ship section writes nothing, even with a kind-398 boar on the field.
    saveBossShip(out);
    EXPECT_TRUE(out.lines.empty());
  });
}

// The checkpoint of a five-card mode: written when a level is won, read
// by a later level of the same card that starts fresh, never by its first.
TEST(Checkpoint, CarriesCropsWeaponsMoneyAndKillsToTheNextLevel) {
  using namespace level_sections_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  const std::string setting = h.privateSetting();
  const std::string night = h.savePath() + "Tester/night/Tester_cont_nightmare2.lev";
  ff::enterLevel({MODE_NIGHTMARE, 2, 2});
  ff::startFight();
  isLoadingLevel = 1;
  TPlantAnim::Generate(1, 1, 411, 1);
  TTrapAnim::Generate(2, 2, 511, 1);
  isLoadingLevel = 0;
  moneyLevel = 321;
  carriedKills = 14, carriedTime = 95;
  // Winning 2-2 writes the nightmare checkpoint; its last line holds the carried kills and time,
  // 14 and 95.
  setLevelWon();
  const std::vector<std::string> lines = fftest::crlfLines(h.readFile(night));
  // Crops, balloons, weapons, score, powers, carried.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines.back(), "14,95");

  ff::inChild("level 3 fresh", [&] {
    // Level 3 entered fresh reads the checkpoint: the crop and weapon stand on their cells, and
    // the money, kills and time carry over.
    ff::enterLevel({MODE_NIGHTMARE, 2, 3});
    EXPECT_EQ(battleWorld.cell(1, 1), 111);
    EXPECT_EQ(battleWorld.cell(2, 2), 211);
    EXPECT_EQ(moneyLevel, 321);
    EXPECT_EQ(carriedKills, 14);
    EXPECT_EQ(carriedTime, 95);
  });
  // The next level's obstacles keep off the cells the carried crop and
  // weapon stand on: one cell, one thing, and the obstacle can be cleared.
  const std::string obstacles = setting + "/rintangan_per_level/nightmare/2.3.txt";
  const std::string shipped = h.readFile(obstacles);
  // File positions are 1-based and cells 0-based: (2,2) and (3,3) fall on the carried crop's and
  // weapon's cells and are left out, while (4,5) puts grass, 811, on cell (3, 4).
  h.writeFile(obstacles, "3\r\n2,2,Rumput,1,0\r\n3,3,Batu,1,0\r\n4,5,Rumput,1,0\r\n");
  ff::inChild("obstacles on carried cells", [&] {
    ff::enterLevel({MODE_NIGHTMARE, 2, 3});
    EXPECT_EQ(battleWorld.cell(1, 1), 111);
    EXPECT_EQ(battleWorld.cell(2, 2), 211);
    EXPECT_EQ(battleWorld.cell(3, 4), 811);
    ASSERT_EQ(battleWorld.obstacleTanam_List.count(), 1);
    EXPECT_EQ(battleWorld.obstacleTanam_List.first()->noBaris, 3);
  });
  // The level's own obstacle file is put back for the children that follow.
  h.writeFile(obstacles, shipped);
  ff::inChild("level 1", [&] {
    // The card's first level never reads the checkpoint.
    ff::enterLevel({MODE_NIGHTMARE, 2, 1});
    EXPECT_EQ(battleWorld.cell(2, 2), 0);
    EXPECT_NE(moneyLevel, 321);
  });
  ff::inChild("damaged", [&] {
    // A one-line file is not taken: the cell stays empty and money and kills are not carried.
    h.writeFile(night, "1\r\n");
    carriedKills = 0;
    ff::enterLevel({MODE_NIGHTMARE, 2, 3});
    EXPECT_EQ(battleWorld.cell(2, 2), 0);
    EXPECT_NE(moneyLevel, 321);
    EXPECT_EQ(carriedKills, 0);
  });

  // A level restored from its own save never reads the checkpoint.
  ff::inChild("restored level", [&] {
    ff::enterLevel({MODE_NIGHTMARE, 2, 3});
    ff::startFight();
    emptyField();
    moneyLevel = 5;
    // The level's own save is written and its flag set, so entering loads it; its money of 5
    // stands and nothing comes from the checkpoint.
    ASSERT_TRUE(writeLevelState());
    arrIsLoadLevel_Nightmare[1] = 1;
    ff::enterLevel({MODE_NIGHTMARE, 2, 3});
    EXPECT_EQ(isLoadLevel, 1);
    EXPECT_EQ(battleWorld.cell(2, 2), 0);
    EXPECT_EQ(moneyLevel, 5);
  });

  // A defense level won with no crops carries none.
  ff::inChild("defense without crops", [&] {
    // Winning 1-2 with no crops gives 1-3 no crops.
    ff::enterLevel({MODE_DEFENSE, 1, 2});
    ff::startFight();
    emptyField();
    setLevelWon();
    ff::enterLevel({MODE_DEFENSE, 1, 3});
    EXPECT_TRUE(battleWorld.plantAnim_List.empty());
  });

  // Harvest mode keeps no weapons: the score follows the crops.
  ff::inChild("harvest", [&] {
    ff::enterLevel({MODE_HARVEST, 1, 2});
    ff::startFight();
    moneyLevel = 77;
    emptyField();
    SectionWriter out;
    writeSections(out, SaveFile::Checkpoint);
    // crops, balloons, score, powers (a count and the buttons), carried
    ASSERT_EQ(out.lines.size(), 5u + static_cast<size_t>(battleWorld.btnPower_List.count()));
    EXPECT_EQ(splitField(out.lines[2], 1, ","), "77");
  });
}
