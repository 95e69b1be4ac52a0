// Which profile slot the current mode uses, and the copies in and out.
#include "persist/progress_slots.h"

#include <algorithm>

#include "persist/profile.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"

// The working "level save exists" flag of the running mode, copied from and to the mode's profile
// slot by GetIsLoadLevel and SetIsLoadLevel.
int isLoadLevel = 0;
// Sized kStarRows by 10, so a family's grid of up to 5 by 10, or one row per game, fits.
int arrIsGetStar[kStarRows][kStarColumns] = {};

namespace {
// One family of slot arrays; `level` is null where the card number is not
// stored per card, `stars` null where the mode keeps no grid here.
struct SlotFamily {
  int* level;
  int* sublevel;
  int* isLoad;
  int* resumeName;
  int* resumeState;
  // Flat view of a two-dimensional grid: row r, column c is at r * starCols + c.
  int* stars;   // [starRows][starCols], row-major
  int starRows, starCols;
  // For a 5 by 1 grid such as Catadef, wholeGrid copies each card's grade into column 0 of rows
  // 0-4.
  bool wholeGrid;   // copy the whole grid, else element [index][0] only
};

const SlotFamily kMain = {arrLevel_Mode, arrSublevel_Mode, arrIsLoadLevel_Mode,
                          arrResumeLevelName_Mode, arrResumeState_Mode, nullptr, 0, 0, false};
// Uses the same main arrays as kMain. Battle and the default modes both use index 0, so they read
// and write the same progress slot; only battle adds the 5 by 10 star grid.
const SlotFamily kBattle = {arrLevel_Mode, arrSublevel_Mode, arrIsLoadLevel_Mode,
                            arrResumeLevelName_Mode, arrResumeState_Mode,
                            &arrIsGetStar_Battle[0][0], 5, 10, true};
// A null level means the card modes leave currLevel untouched on load and never store it.
const SlotFamily kNightmare = {nullptr, arrSublevel_Nightmare, arrIsLoadLevel_Nightmare,
                               arrResumeLevelName_Nightmare, arrResumeState_Nightmare,
                               &arrIsGetStar_Nightmare[0][0], 5, 5, true};
const SlotFamily kHarvest = {nullptr, arrSublevel_Harvest, arrIsLoadLevel_Harvest,
                             arrResumeLevelName_Harvest, arrResumeState_Harvest,
                             &arrIsGetStar_Harvest[0][0], 5, 5, true};
const SlotFamily kDefense = {nullptr, arrSublevel_Defense, arrIsLoadLevel_Defense,
                             arrResumeLevelName_Defense, arrResumeState_Defense,
                             &arrIsGetStar_Defense[0][0], 5, 5, true};
const SlotFamily kCatadef = {nullptr, arrSublevel_Catadef, arrIsLoadLevel_Catadef,
                             arrResumeLevelName_Catadef, arrResumeState_Catadef,
                             &arrIsGetStar_Catadef[0][0], 5, 1, true};
const SlotFamily kBoarman = {nullptr, arrSublevel_Boarman, arrIsLoadLevel_Boarman,
                             arrResumeLevelName_Boarman, arrResumeState_Boarman,
                             &arrIsGetStar_Boarman[0][0], 5, 3, true};
// Per-game grades: game 3 has index 2, so only f.stars[2] and arrIsGetStar[2][0] are copied.
const SlotFamily kExt = {arrLevel_Ext, arrSublevel_Ext, arrIsLoadLevel_Ext, arrResumeLevelName_Ext,
                         arrResumeState_Ext, &arrIsGetStar_Ext[0][0], kProfileGames, 1, false};
const SlotFamily kSpc = {arrLevel_Spc, arrSublevel_Spc, arrIsLoadLevel_Spc, arrResumeLevelName_Spc,
                         arrResumeState_Spc, &arrIsGetStar_Spc[0][0], kProfileGames, 1, false};

struct Slot {
  const SlotFamily* family;
  int index;
  bool storyExtra;   // an extra game reached through the story
};

// A card outside 0-4 falls back to card 0's slots; for example, currCard 7 reads card 0.
int cardIndex() { return currCard >= 0 && currCard <= 4 ? currCard : 0; }
// The game's index in its family's slots.
int gameIndex() { return std::max(0, playingRow().game - 1); }

// The slot is worked out again at every call from currGameMode, currCard and the playing row. An
// extra game uses its own slot only when it is picked from the selection menu; reached through the
// story, it shares main slot 0.
Slot currentSlot() {
  switch (currGameMode) {
    case MODE_BATTLE:
    case MODE_MORE_BATTLE: return {&kBattle, 0, false};
    case MODE_NIGHTMARE: return {&kNightmare, cardIndex(), false};
    case MODE_HARVEST: return {&kHarvest, cardIndex(), false};
    case MODE_DEFENSE: return {&kDefense, cardIndex(), false};
    case MODE_CATAPULT: return {&kCatadef, cardIndex(), false};
    case MODE_BOARMANIA: return {&kBoarman, cardIndex(), false};
    case MODE_UNLIMITED: return {&kMain, 6, false};
    case MODE_EXTRAGAMES:
      if (isLevelBySelectionMenu == 1) return {&kExt, gameIndex(), false};
      return {&kMain, 0, true};
    case MODE_SPECIALGAMES: return {&kSpc, gameIndex(), false};
    default: return {&kMain, 0, false};
  }
}

// An extra game reached through the story reads no stored grade: it starts its row at 0.
void starsIn(const Slot& s) {
  const SlotFamily& f = *s.family;
  if (s.storyExtra) {
    arrIsGetStar[gameIndex()][0] = 0;
    return;
  }
  // A family with no grid, such as kMain, leaves the working grid as it was.
  if (!f.stars) return;
  if (f.wholeGrid) {
    for (int r = 0; r < f.starRows; ++r)
      for (int c = 0; c < f.starCols; ++c) arrIsGetStar[r][c] = f.stars[r * f.starCols + c];
  } else {
    arrIsGetStar[s.index][0] = f.stars[s.index * f.starCols];
  }
}

// An extra game reached through the story writes no grade back, and neither does a family with no
// grid.
void starsOut(const Slot& s) {
  const SlotFamily& f = *s.family;
  if (s.storyExtra || !f.stars) return;
  if (f.wholeGrid) {
    for (int r = 0; r < f.starRows; ++r)
      for (int c = 0; c < f.starCols; ++c) f.stars[r * f.starCols + c] = arrIsGetStar[r][c];
  } else {
    f.stars[s.index * f.starCols] = arrIsGetStar[s.index][0];
  }
}

void printMode(const char* suffix) {
  sysDebugPrint("");
  sysDebugPrint("currGameMode:" + txtFromInt(currGameMode) + suffix);
}

// Maps a scene to its place slot; any other scene gives -1.
int placeIndex(int scene) {
  switch (scene) {
    case LEV_GARDEN: return 0;
    case LEV_RANCH_SHEEPFOLD: return 1;
    case LEV_RANCH_COWHOUSE: return 2;
    case LEV_RANCH_HENHOUSE: return 3;
    default: return -1;
  }
}

void printPlace(int scene, const char* suffix) {
  sysDebugPrint("");
  sysDebugPrint("currLevelName:" + txtFromInt(scene) + suffix);
  sysDebugPrint("currGameMode:" + txtFromInt(currGameMode) + suffix);
}
}  // namespace

void GetIsLoadLevel() {
  printMode(" (GetIsLoadLevel)");
  Slot s = currentSlot();
  const SlotFamily& f = *s.family;
  // Here an extra game reached through the story clears only [0][0], not its own row as
  // getLevelStars does.
  if (s.storyExtra) arrIsGetStar[0][0] = 0;
  else starsIn(s);
  isLoadLevel = f.isLoad[s.index];
  if (f.level) currLevel = f.level[s.index];
  currSublevel = f.sublevel[s.index];
  resumeLevelName = f.resumeName[s.index];
  resumeState = f.resumeState[s.index];
}

// Call this while the mode, card and row are the same as at GetIsLoadLevel: the slot is worked out
// again from them, so a change in between stores the values in another slot.
void SetIsLoadLevel() {
  printMode(" (SetIsLoadLevel)");
  Slot s = currentSlot();
  const SlotFamily& f = *s.family;
  starsOut(s);
  f.isLoad[s.index] = isLoadLevel;
  if (f.level) f.level[s.index] = currLevel;
  f.sublevel[s.index] = currSublevel;
  f.resumeName[s.index] = resumeLevelName;
  f.resumeState[s.index] = resumeState;
}

void getIsLoadLevelFlag() {
  Slot s = currentSlot();
  isLoadLevel = s.family->isLoad[s.index];
}

void getLevelStars() { starsIn(currentSlot()); }

// An unknown scene leaves the working values as they were.
void GetIsLoadGarden(int scene) {
  printPlace(scene, " (GetIsLoadGarden)");
  int p = placeIndex(scene);
  if (p < 0) return;
  isLoadLevel = arrIsLoadLevel_Garden[p];
  resumeLevelName = arrResumeLevelName_Garden[p];
  resumeState = arrResumeState_Garden[p];
}

void SetIsLoadGarden(int scene) {
  printPlace(scene, " (SetIsLoadGarden)");
  int p = placeIndex(scene);
  // For an unknown scene, the profile keeps its values and only the working flag is cleared.
  if (p < 0) {
    isLoadLevel = 0;
    return;
  }
  arrIsLoadLevel_Garden[p] = isLoadLevel;
  arrResumeLevelName_Garden[p] = resumeLevelName;
  arrResumeState_Garden[p] = resumeState;
}
