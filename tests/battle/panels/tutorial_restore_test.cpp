// A tutorial step restored from a level save: the boar the step brought on
// came back with the save, so the step shown again brings on no second one.
#include <gtest/gtest.h>

#include "battle/boars/enemy_anim.h"
#include "battle/control/level_sections.h"
#include "battle/control/world.h"
#include "battle/level_fixture.h"
#include "battle/panels/tutorial.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "app/level_control.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

TEST(TutorialState, ARestoredStepBringsOnNoSecondBoar) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  struct Case {
    const char* name;
    LevelAt at;
    int step;             // reached by the event of the step before
    int row, kind, drop;  // the step's boar
  } cases[] = {
      {"1-3 step 1: the boar that leaves the net", {MODE_BATTLE, 1, 3}, 1, 1, 321, 711},
      {"1-3 step 4: the boar of row 3", {MODE_BATTLE, 1, 3}, 4, 3, 321, 0},
      {"extra game 3 step 1: the hammer's boar", {MODE_EXTRAGAMES, 1, 1, 3}, 1, 0, 326, 0},
  };
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      auto boars = [&] {
        int n = 0;
        for (auto e : battleWorld.enemyAnim_List)
          n += e->noBaris == c.row && e->tipe == c.kind && e->itemDrop == c.drop && e->isDraw == 1 ? 1 : 0;
        return n;
      };
      isLevelBySelectionMenu = c.at.mode == MODE_EXTRAGAMES ? 1 : 0;
      ff::enterLevel(c.at);
      ff::startFight();
      isLoadLevel = 0;
      startTutor();
      if (c.step == 4) {
        // Step 3 waits for the net's use.
        tutorStep = 3;
        isTutorActive = 1;
        triggerTutorStep(-1, -1, 711);
      }
      ASSERT_EQ(tutorStep, c.step);
      ASSERT_EQ(boars(), 1);
      h.step(5);
      // Saved and the profile with it, then entered again.
      saveLevel(1);
      saveDataPlayer();
      ff::enterLevel(c.at);
      ASSERT_EQ(isLoadLevel, 1);
      EXPECT_EQ(tutorStep, c.step);
      EXPECT_EQ(isTutorActive, 1);
      EXPECT_EQ(boars(), 1) << "the saved one only";
    });
  }
}
