// Each mode family's slot: the working values copied into the profile's
// arrays and back, with the star grids the mode uses.
#include <gtest/gtest.h>

#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/headless/headless.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "app/level_control.h"
#include "support/level_entry.h"

namespace {
// One row per mode family: the working state the test sets up, and the profile arrays and index
// that SetIsLoadLevel is expected to write and GetIsLoadLevel to read back.
struct SlotCase {
  const char* what;
  int mode, extra, special, bySelection;   // extra: the game's code, or a five-card mode's card
  int* level;   // null: the card number is not stored
  int* sublevel;
  int* isLoad;
  int* resumeName;
  int* resumeState;
  // The element of every slot array that this case's mode and code or card must land on, e.g. card
  // 3 of nightmare is index 2.
  int index;
  int* star;      // the profile star element that follows arrIsGetStar[starRow][starCol]; null none
  // The working star cell set before the copy-out, so that only this cell differs from zero.
  int starRow, starCol;
};

// The rows include edge cases. Card 93 of nightmare falls back to index 0 and star [0][0].
// Unlimited uses the story arrays at index 6 with no star. Extra 4 from the story, rather than the
// selection menu, and MODE_NONE both use story index 0 with no star.
const SlotCase kCases[] = {
    {"story", MODE_BATTLE, MODE_EXTRA_1, MODE_SPECIAL_1, 0, arrLevel_Mode, arrSublevel_Mode,
     arrIsLoadLevel_Mode, arrResumeLevelName_Mode, arrResumeState_Mode, 0, &arrIsGetStar_Battle[4][9], 4, 9},
    {"more battle", MODE_MORE_BATTLE, MODE_EXTRA_1, MODE_SPECIAL_1, 0, arrLevel_Mode, arrSublevel_Mode,
     arrIsLoadLevel_Mode, arrResumeLevelName_Mode, arrResumeState_Mode, 0, &arrIsGetStar_Battle[1][0], 1, 0},
    {"nightmare card 3", MODE_NIGHTMARE, 2, MODE_SPECIAL_1, 1, nullptr, arrSublevel_Nightmare,
     arrIsLoadLevel_Nightmare, arrResumeLevelName_Nightmare, arrResumeState_Nightmare, 2,
     &arrIsGetStar_Nightmare[2][4], 2, 4},
    {"harvest card 5", MODE_HARVEST, 4, MODE_SPECIAL_1, 1, nullptr, arrSublevel_Harvest,
     arrIsLoadLevel_Harvest, arrResumeLevelName_Harvest, arrResumeState_Harvest, 4, &arrIsGetStar_Harvest[4][0], 4, 0},
    {"defense card 1", MODE_DEFENSE, 0, MODE_SPECIAL_1, 1, nullptr, arrSublevel_Defense,
     arrIsLoadLevel_Defense, arrResumeLevelName_Defense, arrResumeState_Defense, 0, &arrIsGetStar_Defense[3][3], 3, 3},
    {"catapult card 2", MODE_CATAPULT, 1, MODE_SPECIAL_1, 1, nullptr, arrSublevel_Catadef,
     arrIsLoadLevel_Catadef, arrResumeLevelName_Catadef, arrResumeState_Catadef, 1, &arrIsGetStar_Catadef[1][0], 1, 0},
    {"boar mania card 4", MODE_BOARMANIA, 3, MODE_SPECIAL_1, 1, nullptr, arrSublevel_Boarman,
     arrIsLoadLevel_Boarman, arrResumeLevelName_Boarman, arrResumeState_Boarman, 3, &arrIsGetStar_Boarman[3][2], 3, 2},
    {"card out of range", MODE_NIGHTMARE, 93, MODE_SPECIAL_1, 1, nullptr, arrSublevel_Nightmare,
     arrIsLoadLevel_Nightmare, arrResumeLevelName_Nightmare, arrResumeState_Nightmare, 0,
     &arrIsGetStar_Nightmare[0][0], 0, 0},
    {"unlimited", MODE_UNLIMITED, MODE_EXTRA_1, MODE_SPECIAL_1, 0, arrLevel_Mode, arrSublevel_Mode,
     arrIsLoadLevel_Mode, arrResumeLevelName_Mode, arrResumeState_Mode, 6, nullptr, 0, 0},
    {"extra 4 from its card", MODE_EXTRAGAMES, MODE_EXTRA_4, MODE_SPECIAL_1, 1, arrLevel_Ext, arrSublevel_Ext,
     arrIsLoadLevel_Ext, arrResumeLevelName_Ext, arrResumeState_Ext, 3, &arrIsGetStar_Ext[3][0], 3, 0},
    {"extra 4 in the story", MODE_EXTRAGAMES, MODE_EXTRA_4, MODE_SPECIAL_1, 0, arrLevel_Mode, arrSublevel_Mode,
     arrIsLoadLevel_Mode, arrResumeLevelName_Mode, arrResumeState_Mode, 0, nullptr, 0, 0},
    {"special 10", MODE_SPECIALGAMES, MODE_EXTRA_1, MODE_SPECIAL_10, 0, arrLevel_Spc, arrSublevel_Spc,
     arrIsLoadLevel_Spc, arrResumeLevelName_Spc, arrResumeState_Spc, 9, &arrIsGetStar_Spc[9][0], 9, 0},
    {"no mode", MODE_NONE, MODE_EXTRA_1, MODE_SPECIAL_1, 0, arrLevel_Mode, arrSublevel_Mode,
     arrIsLoadLevel_Mode, arrResumeLevelName_Mode, arrResumeState_Mode, 0, nullptr, 0, 0},
};
}  // namespace

// Each case makes a round trip: values are copied out, the working values are spoiled, they are
// copied back, and the test checks that the spoiled values are restored.
TEST(ProgressSlots, EachModeCopiesOutAndBackThroughItsSlot) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    setStartProfileValues();
    // Clears the working grid so a star left by the previous case cannot reach this case's slot.
    for (auto& row : arrIsGetStar) for (int& v : row) v = 0;
    currGameMode = c.mode;
    ff::setGameOrCard(c.mode, c.extra);
    currModeSpecial = c.special;
    isLevelBySelectionMenu = c.bySelection;
    isLoadLevel = 1;
    currLevel = 4;
    currSublevel = 7;
    resumeLevelName = 41;
    resumeState = 3;
    // Marks one working cell as 2, so the copy-out must carry it into *c.star.
    arrIsGetStar[c.starRow][c.starCol] = 2;
    SetIsLoadLevel();
    EXPECT_EQ(c.isLoad[c.index], 1);
    EXPECT_EQ(c.sublevel[c.index], 7);
    EXPECT_EQ(c.resumeName[c.index], 41);
    EXPECT_EQ(c.resumeState[c.index], 3);
    if (c.level) { EXPECT_EQ(c.level[c.index], 4); }
    if (c.star) { EXPECT_EQ(*c.star, 2); }
    // The story grid is written by the story modes only.
    if (c.mode != MODE_BATTLE && c.mode != MODE_MORE_BATTLE) {
      // Every element of the story grid must stay 0 for the other modes, so a star written to the
      // wrong grid shows up here.
      for (auto& row : arrIsGetStar_Battle)
        for (int v : row) EXPECT_EQ(v, 0);
    }
    // Index 3 of the Ext arrays belongs to extra 4 played from its card. A story-played extra 4
    // must leave that flag at its start value of 0.
    if (c.mode == MODE_EXTRAGAMES && c.bySelection == 0) { EXPECT_EQ(arrIsLoadLevel_Ext[3], 0); }

    // Every working value is changed to something other than what was saved (level 99, star 1), so
    // that GetIsLoadLevel visibly restores each one.
    isLoadLevel = 0;
    currLevel = 99;
    currSublevel = 0;
    resumeLevelName = 0;
    resumeState = 0;
    arrIsGetStar[c.starRow][c.starCol] = 1;
    GetIsLoadLevel();
    EXPECT_EQ(isLoadLevel, 1);
    EXPECT_EQ(currSublevel, 7);
    EXPECT_EQ(resumeLevelName, 41);
    EXPECT_EQ(resumeState, 3);
    // Card modes have no level array, so currLevel keeps the 99 set above rather than being
    // restored to 4.
    EXPECT_EQ(currLevel, c.level ? 4 : 99);   // a card's number is not stored per card
    if (c.star) { EXPECT_EQ(arrIsGetStar[c.starRow][c.starCol], 2); }
    // Both calls log the current mode with their own name in the headless output.
    EXPECT_TRUE(hl::printedLine("currGameMode:" + std::to_string(c.mode) + " (GetIsLoadLevel)"));
    EXPECT_TRUE(hl::printedLine("currGameMode:" + std::to_string(c.mode) + " (SetIsLoadLevel)"));

    isLoadLevel = 0;
    // This call alone is enough to bring back the flag that was cleared just above.
    getIsLoadLevelFlag();
    EXPECT_EQ(isLoadLevel, 1);
  }
}

// When extra 4 is played in the story, GetIsLoadLevel zeroes working cell [0][0] and leaves [3][0]
// alone. getLevelStars then overwrites [3][0], which reads 0 after the start values.
TEST(ProgressSlots, StoryExtraGameClearsItsWorkingStar) {
  setStartProfileValues();
  currGameMode = MODE_EXTRAGAMES;
  currModeExtra = MODE_EXTRA_4;
  isLevelBySelectionMenu = 0;
  arrIsGetStar[0][0] = 2;
  arrIsGetStar[3][0] = 2;
  GetIsLoadLevel();
  EXPECT_EQ(arrIsGetStar[0][0], 0);
  EXPECT_EQ(arrIsGetStar[3][0], 2);
  getLevelStars();
  EXPECT_EQ(arrIsGetStar[3][0], 0);
}

// The four places map to garden slots 0 to 3. LEV_UTAMA has no slot.
TEST(ProgressSlots, PlaceSlotsAndTheBattleScene) {
  setStartProfileValues();
  const struct {
    int scene, place;
  } places[] = {{LEV_GARDEN, 0}, {LEV_RANCH_SHEEPFOLD, 1}, {LEV_RANCH_COWHOUSE, 2}, {LEV_RANCH_HENHOUSE, 3}};
  for (const auto& p : places) {
    isLoadLevel = 1;
    resumeLevelName = p.scene;
    // resumeState alternates between 2 and 3 (the sheepfold, place 1, gets 3), so neighbouring
    // slots hold different values.
    resumeState = 2 + p.place % 2;
    SetIsLoadGarden(p.scene);
    EXPECT_EQ(arrIsLoadLevel_Garden[p.place], 1);
    EXPECT_EQ(arrResumeLevelName_Garden[p.place], p.scene);
    isLoadLevel = 0;
    resumeState = 0;
    GetIsLoadGarden(p.scene);
    EXPECT_EQ(isLoadLevel, 1);
    EXPECT_EQ(resumeState, 2 + p.place % 2);
    EXPECT_TRUE(hl::printedLine("currLevelName:" + std::to_string(p.scene) + " (SetIsLoadGarden)"));
  }
  // The battle scene is no place: the flag clears and no slot changes.
  arrIsLoadLevel_Garden[0] = 0;
  // Slot 0 was zeroed first, so any stray write of 1 to it would be caught. Slots 1 to 3 still
  // hold the 1 written by the loop.
  isLoadLevel = 1;
  SetIsLoadGarden(LEV_UTAMA);
  EXPECT_EQ(isLoadLevel, 0);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(arrIsLoadLevel_Garden[i], 1);
  EXPECT_EQ(arrIsLoadLevel_Garden[0], 0);
}

// The game codes are not in index order: each code must land on its own
// element of the extra- and special-game arrays, whatever the code's size.
TEST(ProgressSlots, EveryExtraAndSpecialGameCodeUsesItsOwnIndex) {
  // A family lists its ten game codes in index order, together with the arrays that code's index
  // must address.
  struct Family {
    int mode;
    int codes[10];   // the code of game index 0..9
    int* level;
    int* sublevel;
    int* star;       // [10][1]
  };
  const Family families[] = {
      {MODE_EXTRAGAMES,
       {93446, 93473, 93451, 93425, 93499, 93443, 93411, 93466, 93437, 93469},
       arrLevel_Ext, arrSublevel_Ext, &arrIsGetStar_Ext[0][0]},
      {MODE_SPECIALGAMES,
       {94864, 94813, 94877, 94854, 94869, 94892, 94847, 94870, 94825, 94806},
       arrLevel_Spc, arrSublevel_Spc, &arrIsGetStar_Spc[0][0]},
  };
  for (const auto& f : families) {
    for (int index = 0; index < 10; ++index) {
      SCOPED_TRACE(f.codes[index]);
      setStartProfileValues();
      for (auto& row : arrIsGetStar) for (int& v : row) v = 0;
      currGameMode = f.mode;
      isLevelBySelectionMenu = 1;
      // Only the family's own code varies. The other family's code stays at its first game.
      currModeExtra = f.mode == MODE_EXTRAGAMES ? f.codes[index] : MODE_EXTRA_1;
      currModeSpecial = f.mode == MODE_SPECIALGAMES ? f.codes[index] : MODE_SPECIAL_1;
      currLevel = 3;
      // The sublevel differs for each index (index 4 gives 6), so a write to the wrong index is
      // caught.
      currSublevel = 2 + index;
      arrIsGetStar[index][0] = 2;
      SetIsLoadLevel();
      // Every other index must keep its start values: level and sublevel 1, star 0.
      for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(f.level[i], i == index ? 3 : 1) << i;
        EXPECT_EQ(f.sublevel[i], i == index ? 2 + index : 1) << i;
        EXPECT_EQ(f.star[i], i == index ? 2 : 0) << i;
      }
      // Extra and special games played from the selection menu must not touch story slot 0.
      EXPECT_EQ(arrLevel_Mode[0], 1);   // the story slot is left alone
      currSublevel = 0;
      arrIsGetStar[index][0] = 0;
      GetIsLoadLevel();
      EXPECT_EQ(currSublevel, 2 + index);
      EXPECT_EQ(arrIsGetStar[index][0], 2);
    }
  }
  // A code that is no game uses index 0.
  setStartProfileValues();
  currGameMode = MODE_SPECIALGAMES;
  currModeSpecial = 12345;
  currSublevel = 9;
  SetIsLoadLevel();
  EXPECT_EQ(arrSublevel_Spc[0], 9);
}
