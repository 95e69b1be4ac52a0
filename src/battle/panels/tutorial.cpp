// The tutorial scripts, their hint pointer and the extra ground pictures of
// the tutorial levels. A script is a table of steps: what each shows, what
// it does to the field and what it waits for. The gate (every clickable
// battle widget asks it) and the event reports move the steps on.
#include "battle/panels/tutorial.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/extra_games.h"
#include "battle/control/farm_tools.h"
#include "battle/control/hud.h"
#include "battle/control/item_drops.h"
#include "battle/control/level_files.h"
#include "battle/control/level_timer.h"
#include "battle/control/powers.h"
#include "battle/control/world.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/new_item.h"
#include "battle/panels/start_texts.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "battle/control/guide_button.h"
#include "kinds/boars.h"
#include "persist/progress_slots.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/common_sounds.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/grid.h"
#include "shell/mouse_tester.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

// The single pointer and add-on that the gate, the step runner and the battle loop all share;
// generateTutorAddOn and TTutorAnimPanah::Generate overwrite them by assignment.
TTutorAddOn tutor_AddOn;
TTutorAnimPanah tutor_AnimPanah;
// Copied from the current script's step count on each showTutorStep, so it stays 0 until a
// tutorial step has been shown.
int tutorStepCount = 0;
// A reference bound to the member of the global tutor_AnimPanah object, so it still names the live
// counter after Generate assigns a fresh pointer over that global.
int& counterTampilTutor2 = tutor_AnimPanah.counterTampilTutor2;

namespace tutorial_script {

// INT_MIN is used so that no real column, row or code can equal it; matches() treats it as "any
// value".
constexpr int ANY = INT_MIN;   // a wildcard in what a step waits for

// What a step shows.
enum class Show {
  Nothing,    // the step acts on the field; the previous state stays
  Arrow,      // the hint picture points at `at`
  Hide,       // hideTutorArrow: the step waits with isTutorActive 0
  HideHold,   // hidden, but isTutorActive stays 1 (the clock stands)
  HintOff,    // only the picture goes; isTutorActive stays 1 (every action refused)
};

// What the arrow points at.
enum class At {
  None, Cell, SeedBag, WeaponBag, WaterCan, FarmTool, LevelPoints, TimerStar, GuideButton, PowerButton,
  ItemDrop, Boar, Chest, Jackpot,
};

// Action steps move on through isTutorActionAllowed and Event steps through triggerTutorStep;
// neither function moves on a None or HarvestMoney step, so those steps need other code to call
// nextTutorStep.
enum class Wait { None, Action, Event, HarvestMoney };

// What must hold besides the match.
enum class Cond { None, Money, MoneyAndStrip };

// The field work of a step, done before it shows its picture.
enum Work : unsigned {
  W_SEED_BAGS = 1u << 0,      // the seed bags shown
  W_AREA_MARK = 1u << 1,      // planting area and mark shown
  W_AREA = 1u << 2,           // planting area shown
  W_AREA_OFF = 1u << 3,       // area and mark hidden
  W_FARMER = 1u << 4,         // the held action reset
  W_GUIDE = 1u << 5,          // story 1-2: without the guide button straight to step 2
  W_NET_BOAR = 1u << 6,       // a dying boar that leaves a net
  W_ROW3_BOAR = 1u << 7,      // a boar in row 3
  W_FREEZE_ROW3 = 1u << 8,    // that boar stands still
  W_FREE_FIELD = 1u << 9,     // a weapon and a ripe crop, free of charge
  W_STRIP = 1u << 10,         // the blink strip starts
  W_STRIP_OFF = 1u << 11,
  W_HAMMER_BOAR = 1u << 12,   // the hammer game's boar
  W_FREEZE_326 = 1u << 13,    // it stands still
  W_CLEAN_UP = 1u << 14,      // the field cleared for the real fight
  W_UNLOAD = 1u << 15,        // the pictures released
};

// One row of a script; tutorStep is 1-based, so step 1 is steps[0]. The at* fields place the
// arrow, while col, row and code are what the step waits for, compared through matches().
struct Step {
  Show show;
  At at;
  // atCode selects a coded widget for bags, farm tools, power buttons and item drops, and the boar
  // kind for At::Boar; atRow and atCol are read by Cell, Boar and Chest.
  int atCol, atRow, atCode;   // the cell, or the widget's code (a boar's row)
  float dx, dy;
  const char* direction;
  const char* picture;        // nullptr: the script's own
  unsigned work;
  // runStep copies this into the pointer's delayMuncul; when it reaches 0, update sends
  // TUTOR_COUNTDOWN at (-1, -1), which only a step waiting for (-1, -1, ANY) or that code accepts.
  int delay;                  // frames before it moves on by itself; 0 none
  Wait wait;
  // A value of -1 only matches callers that pass -1, so a step with -1 here waits for a widget
  // that reports no cell rather than for any cell.
  int col, row, code;
  Cond cond;
};

// Hint picture paths reused by more than one step or script.
constexpr const char* k11a = "./images//tutor/tutor1_1/tutorText_1_1a.png";
constexpr const char* k11b = "./images//tutor/tutor1_1/tutorText_1_1b.png";
constexpr const char* k13a = "./images//tutor/tutor1_3/tutorText_1_3a.png";

// Story 1-1 shows the seed bags, then the cell (0,0) with its area and mark; it waits on (0,0) for
// code 411 and then for an event. Step 9 has delay 60 and waits for (-1,-1,ANY), so 60 frames
// after it shows, the countdown call advances it unless a matching action comes first.
constexpr Step kStory1_1[] = {
    {Show::Arrow, At::SeedBag, 0, 0, 411, 0, 0, "ATAS", k11a, W_SEED_BAGS, 0, Wait::Action, -1, -1, 411, Cond::None},
    {Show::Arrow, At::Cell, 0, 0, 0, -20, -50, "KIRI", k11b, W_AREA_MARK, 0, Wait::Action, 0, 0, 411, Cond::None},
    {Show::Hide, At::None, 0, 0, 0, 0, 0, "0", nullptr, W_AREA_OFF, 0, Wait::Event, 0, 0, 111, Cond::None},
    {Show::Arrow, At::WaterCan, 0, 0, 0, 50, 0, "ATAS", "./images//tutor/tutor1_1/tutorText_1_1c.png", W_FARMER, 0,
     Wait::Action, -1, -1, 671, Cond::None},
    {Show::Arrow, At::Cell, 0, 0, 0, -20, -50, "KIRI", "./images//tutor/tutor1_1/tutorText_1_1d.png", 0, 0,
     Wait::Action, 0, 0, 111, Cond::None},
    {Show::Hide, At::None, 0, 0, 0, 0, 0, "0", nullptr, 0, 0, Wait::Event, 0, 0, 111, Cond::None},
    {Show::Arrow, At::Cell, 0, 0, 0, -15, -50, "KIRI", "./images//tutor/tutor1_1/tutorText_1_1e.png", 0, 0,
     Wait::Action, 0, 0, 111, Cond::None},
    {Show::HideHold, At::None, 0, 0, 0, 0, 0, "0", nullptr, 0, 0, Wait::HarvestMoney, 0, 0, 0, Cond::None},
    {Show::Arrow, At::LevelPoints, 0, 0, 0, 10, 10, "ATAS", "./images//tutor/tutor1_1/tutorText_1_1f.png", 0, 60,
     Wait::Action, -1, -1, ANY, Cond::None},
    {Show::Hide, At::None, 0, 0, 0, 0, 0, "0", nullptr, 0, 0, Wait::Event, -1, -1, 2000, Cond::None},
    {Show::Arrow, At::TimerStar, 0, 0, 0, 0, 5, "BAWAH", "./images//tutor/tutor1_1/tutorText_1_1g.png", 0, 120,
     Wait::Action, -1, -1, ANY, Cond::None},
    {Show::HideHold, At::None, 0, 0, 0, 0, 0, "0", nullptr, W_UNLOAD, 0, Wait::HarvestMoney, 0, 0, 0, Cond::None},
};

// Story 1-2's first step carries W_GUIDE, so without the guide button runStep jumps straight to
// step 2. Step 2 waits for event 111 and also for more than 99 money before the weapon bag 511 and
// cell (3,2) are shown.
constexpr Step kStory1_2[] = {
    {Show::Arrow, At::GuideButton, 0, 0, 0, 0, -40, "BAWAH", "./images//tutor/tutor1_2/tutorText_1_2a.png", W_GUIDE,
     0, Wait::Action, -1, -1, 2506, Cond::None},
    {Show::Hide, At::None, 0, 0, 0, 0, 0, "0", nullptr, 0, 0, Wait::Event, -1, -1, 111, Cond::Money},
    {Show::Arrow, At::WeaponBag, 0, 0, 511, 0, 20, "ATAS", "./images//tutor/tutor1_2/tutorText_1_2b.png", 0, 0,
     Wait::Action, -1, -1, 511, Cond::None},
    {Show::Arrow, At::Cell, 3, 2, 0, -20, -30, "BAWAH", "./images//tutor/tutor1_2/tutorText_1_2c.png", W_AREA, 0,
     Wait::Action, 3, 2, 511, Cond::None},
    {Show::Hide, At::None, 0, 0, 0, 0, 0, "0", nullptr, W_AREA_OFF, 0, Wait::None, 0, 0, 0, Cond::None},
};

// Story 1-3 brings two boars on through field work (a dying one in row 1 with drop 711, then a
// live one in row 3) and waits for events about them. Its last step clears the field and releases
// the pictures, and because the script has textsAfter set, the start texts follow.
constexpr Step kStory1_3[] = {
    {Show::Nothing, At::None, 0, 0, 0, 0, 0, "0", nullptr, W_NET_BOAR, 0, Wait::Event, -1, -1, 711, Cond::None},
    {Show::Arrow, At::ItemDrop, 0, 0, 711, 0, -20, "BAWAH", "./images//tutor/tutor1_3/tutorText_1_3b.png", 0, 0,
     Wait::Action, -1, -1, 711, Cond::None},
    {Show::HintOff, At::None, 0, 0, 0, 0, 0, "0", nullptr, 0, 0, Wait::Event, -1, -1, 711, Cond::None},
    {Show::Nothing, At::None, 0, 0, 0, 0, 0, "0", nullptr, W_ROW3_BOAR, 0, Wait::Event, -1, -1, BOAR_SCYTHE, Cond::None},
    {Show::Arrow, At::PowerButton, 0, 0, 711, 0, 0, "BAWAH", nullptr, W_FREEZE_ROW3, 0, Wait::Action, -1, -1, 711,
     Cond::None},
    {Show::Arrow, At::Boar, 0, 3, BOAR_SCYTHE, 0, 20, "BAWAH", "./images//tutor/tutor1_3/tutorText_1_3c.png", 0, 0,
     Wait::Action, -1, 3, BOAR_SCYTHE, Cond::None},
    {Show::HintOff, At::None, 0, 0, 0, 0, 0, "0", nullptr, 0, 0, Wait::Event, -1, -1, 631, Cond::None},
    {Show::Nothing, At::None, 0, 0, 0, 0, 0, "0", nullptr, W_CLEAN_UP | W_UNLOAD, 0, Wait::None, 0, 0, 0,
     Cond::None},
};

// Story 1-7 gives a weapon and a ripe crop at once (W_FREE_FIELD). It then points twice at farm
// tool 661 and each time at a cell: (1,1) for code 111 and (4,3) for code 211.
constexpr Step kStory1_7[] = {
    {Show::Arrow, At::FarmTool, 0, 0, 661, -10, 10, "BAWAH", nullptr, W_FREE_FIELD, 0, Wait::Action, -1, -1, 661,
     Cond::None},
    {Show::Arrow, At::Cell, 1, 1, 0, -15, -50, "KIRI", "./images//tutor/tutor1_7/tutorText_1_7b.png", 0, 0,
     Wait::Action, 1, 1, 111, Cond::None},
    {Show::Arrow, At::FarmTool, 0, 0, 661, -10, 10, "BAWAH", nullptr, 0, 0, Wait::Action, -1, -1, 661, Cond::None},
    {Show::Arrow, At::Cell, 4, 3, 0, -15, -50, "ATAS", "./images//tutor/tutor1_7/tutorText_1_7c.png", 0, 0,
     Wait::Action, 4, 3, 211, Cond::None},
};

// Every season 2–5 opener has the single hint step: it points beside the first level point and
// waits for TUTOR_HINT_CLICK, which only cekMouseEvent sends.
constexpr Step kSeasonStart[] = {
    {Show::Arrow, At::LevelPoints, 0, 0, 0, 250, 10, "ATAS", nullptr, 0, 0, Wait::Action, -1, -1, TUTOR_HINT_CLICK,
     Cond::None},
    {Show::Hide, At::None, 0, 0, 0, 0, 0, "0", nullptr, W_UNLOAD, 0, Wait::None, 0, 0, 0, Cond::None},
};

// Story 5-5 covers the pot (687) on cell (0,0), then seed 482 on the same cell. If the player
// already built there, cellAlreadyTaken skips each of those cell steps.
constexpr Step kStory5_5[] = {
    {Show::Arrow, At::FarmTool, 0, 0, 687, 0, 0, "ATAS", "./images//tutor/tutor5_5/tutorText_5_5a.png", 0, 0,
     Wait::Action, -1, -1, 687, Cond::None},
    {Show::Arrow, At::Cell, 0, 0, 0, -20, -50, "KIRI", k11b, W_AREA, 0, Wait::Action, 0, 0, 687, Cond::None},
    {Show::Arrow, At::SeedBag, 0, 0, 482, 0, 0, "ATAS", k11a, W_AREA_OFF | W_SEED_BAGS, 0, Wait::Action, -1, -1, 482,
     Cond::None},
    {Show::Arrow, At::Cell, 0, 0, 0, -20, -50, "BAWAH", "./images//tutor/tutor5_5/tutorText_5_5b.png", 0, 0,
     Wait::Action, 0, 0, 482, Cond::None},
    {Show::Hide, At::None, 0, 0, 0, 0, 0, "0", nullptr, W_UNLOAD, 0, Wait::None, 0, 0, 0, Cond::None},
};

// Extra game 1 waits for any event once money exceeds 99, then starts the strip and waits for
// TUTOR_STRIP_DONE while the strip is still drawn. After that it points at the jackpot button.
constexpr Step kExtra1[] = {
    {Show::Hide, At::None, 0, 0, 0, 0, 0, "0", nullptr, 0, 0, Wait::Event, ANY, ANY, ANY, Cond::Money},
    {Show::Nothing, At::None, 0, 0, 0, 0, 0, "0", nullptr, W_STRIP, 0, Wait::Event, -1, -1, TUTOR_STRIP_DONE,
     Cond::MoneyAndStrip},
    {Show::Arrow, At::Jackpot, 0, 0, 0, -80, -10, "ATAS", nullptr, W_STRIP_OFF, 0, Wait::Action, -1, -1, 2506,
     Cond::None},
    {Show::Hide, At::None, 0, 0, 0, 0, 0, "0", nullptr, W_UNLOAD, 0, Wait::None, 0, 0, 0, Cond::None},
};

// Extra game 3 waits for a crop thrower in row 0 at column 9, freezes it, points at it and then
// waits for event 689. After that it clears the field for the real fight.
constexpr Step kExtra3[] = {
    {Show::Nothing, At::None, 0, 0, 0, 0, 0, "0", nullptr, W_HAMMER_BOAR, 0, Wait::Event, 9, 0, BOAR_CROP_THROWER, Cond::None},
    {Show::Arrow, At::Boar, 0, 0, BOAR_CROP_THROWER, 0, 40, "BAWAH", nullptr, W_FREEZE_326 | W_FARMER, 0, Wait::Action,
     -1, 0, BOAR_CROP_THROWER,
     Cond::None},
    {Show::HintOff, At::None, 0, 0, 0, 0, 0, "0", nullptr, W_FARMER, 0, Wait::Event, -1, -1, 689, Cond::None},
    {Show::Nothing, At::None, 0, 0, 0, 0, 0, "0", nullptr, W_FARMER | W_CLEAN_UP | W_UNLOAD, 0, Wait::None, 0, 0, 0,
     Cond::None},
};

// Extra game 10 points at the chest in row 0, column 10, and waits for code 690 on that cell.
constexpr Step kExtra10[] = {
    {Show::Arrow, At::Chest, 10, 0, 0, 0, 20, "BAWAH", nullptr, 0, 0, Wait::Action, 10, 0, 690, Cond::None},
    {Show::Hide, At::None, 0, 0, 0, 0, 0, "0", nullptr, W_UNLOAD, 0, Wait::None, 0, 0, 0, Cond::None},
};

// When the gate lets everything through without advancing.
enum class Free {
  Inactive,          // while isTutorActive is 0
  Hidden,            // while the arrow is not shown
  HiddenOrTeaser,    // ... or the teaser is up
};

// One tutorial for a mode and level (or extra game) with its steps. The first matching row in
// kScripts is the one used.
struct Script {
  int mode, game;             // game: the extra game's number (MODE_EXTRAGAMES), else 0
  int seasonFrom, seasonTo;   // 0: any
  int level;                  // 0: any
  const Step* steps;
  int count;
  const char* picture;        // the picture of a step that names none
  Free free;
  bool textsAfter;            // the start texts run once the script ends
};

// Gives a table's length at compile time, so each kScripts row's count follows its array.
template <size_t N>
constexpr int countOf(const Step (&)[N]) {
  return static_cast<int>(N);
}

// The order matters only where rows overlap. Season 5 level 1 falls only in kSeasonStart's 2–5
// range, while story 5-5 needs level 5, so each level finds at most one row.
constexpr Script kScripts[] = {
    {MODE_BATTLE, 0, 1, 1, 1, kStory1_1, countOf(kStory1_1), nullptr, Free::HiddenOrTeaser, false},
    {MODE_BATTLE, 0, 1, 1, 2, kStory1_2, countOf(kStory1_2), nullptr, Free::Inactive, false},
    {MODE_BATTLE, 0, 1, 1, 3, kStory1_3, countOf(kStory1_3), k13a, Free::Inactive, true},
    {MODE_BATTLE, 0, 1, 1, 7, kStory1_7, countOf(kStory1_7), "./images//tutor/tutor1_7/tutorText_1_7a.png",
     Free::Inactive, true},
    {MODE_BATTLE, 0, 2, 5, 1, kSeasonStart, countOf(kSeasonStart), "./images//tutor/tutor2_1/tutorText_2_1a.png",
     Free::Hidden, false},
    {MODE_BATTLE, 0, 5, 5, 5, kStory5_5, countOf(kStory5_5), k13a, Free::Hidden, false},
    {MODE_EXTRAGAMES, 1, 0, 0, 0, kExtra1, countOf(kExtra1), "./images//tutor/ext/tutorText_1_ext1.png",
     Free::Hidden, false},
    {MODE_EXTRAGAMES, 3, 0, 0, 0, kExtra3, countOf(kExtra3), "./images//tutor/ext/tutorText_1_ext3.png",
     Free::Inactive, true},
    {MODE_EXTRAGAMES, 10, 0, 0, 0, kExtra10, countOf(kExtra10),
     "./images//tutor/ext/tutorText_1_ext10.png", Free::Hidden, false},
};

// A game-numbered row ignores season and level. A battle row needs the season within [seasonFrom,
// seasonTo] and the exact level; for example, season 3 level 1 fits kSeasonStart but not story
// 5-5.
bool scriptFits(const Script& s) {
  if (currGameMode != s.mode) return false;
  if (s.game != 0) return playingRow().game == s.game;
  return currLevel >= s.seasonFrom && currLevel <= s.seasonTo && currSublevel == s.level;
}

// nullptr on any level without a tutorial; every caller treats that as "no tutorial".
const Script* currentScript() {
  for (const auto& s : kScripts)
    if (scriptFits(s)) return &s;
  return nullptr;
}

// tutorStep 0 (not started) or past the last step gives nullptr, which stops runStep, the gate's
// match and the trigger.
const Step* currentStep(const Script& s) {
  return tutorStep >= 1 && tutorStep <= s.count ? &s.steps[tutorStep - 1] : nullptr;
}

// The same range as kSeasonStart's row; it is used to confine hint clicks to those levels.
bool isSeasonStart() { return currGameMode == MODE_BATTLE && currLevel >= 2 && currLevel <= 5 && currSublevel == 1; }

// --- pictures -----------------------------------------------------------------------

constexpr const char* kHintSlot = "tutorText";
// The reminder picture that update2 shows beside seed bag 411 in stories 1-1 and 1-2.
constexpr AssetRow kReminder{"./images//tutor/tutor1_2/tutorText_1_2d.png", "tutorText_1_2d"};
constexpr AssetRow kPopup{"./sounds//sfx/main/popup_tutorial.ogg", "popup_tutorial"};
constexpr AssetRow kSand2{"./images//tutor/tutor1_1/tutorBGTengah_Sand_2.png", "tutorBGTengah_Sand_2"};
constexpr AssetRow kSand1{"./images//tutor/tutor1_3/tutorBGTengah_Sand_1.png", "tutorBGTengah_Sand_1"};
constexpr AssetRow kPlantingArea{"./images//tutor/tutor1_1/tutorPlantingArea.png", "tutorPlantingArea"};
constexpr AssetRow kPlantingMark{"./images//tutor/tutor1_1/tutorPlantingMark.png", "tutorPlantingMark"};
constexpr AssetRow kDefendArea{"./images//tutor/tutor1_2/tutorDefendArea.png", "tutorDefendArea"};
// The three pictures that UNLOAD releases together; the sand pictures are not in this list.
constexpr AssetRow kAreas[] = {kPlantingArea, kDefendArea, kPlantingMark};

// The ground pictures of the levels that have them; each picture's handle
// at its centre, only the extra background shown from the start.
struct AddOnRow {
  int mode, game;            // game: the game's number (MODE_SPECIALGAMES), else 0
  int season, level;
  const AssetRow* sand;      // the extra background at (w + W/2 + sandDx, H/2 + 45)
  float sandDx;
  const AssetRow* area;      // the planting area at (w + areaX, areaY)
  float areaX, areaY;
  bool mark;                 // the planting mark of cell (0, 0)
};
// Story 1-1 is the only row with the mark. The special-game row is chosen by game number, like the
// extra-game scripts.
constexpr AddOnRow kAddOns[] = {
    {MODE_BATTLE, 0, 1, 1, &kSand2, 115, &kPlantingArea, 170, 418, true},
    {MODE_BATTLE, 0, 1, 2, &kSand2, 115, &kDefendArea, 633, 418, false},
    {MODE_BATTLE, 0, 1, 3, &kSand1, 112, nullptr, 0, 0, false},
    {MODE_BATTLE, 0, 5, 5, nullptr, 0, &kPlantingArea, 170, 418, false},
    {MODE_SPECIALGAMES, 4, 0, 0, nullptr, 0, &kPlantingArea, 746, 425, false},
};

// The first row whose mode matches and then whose game, or season and level, matches; nullptr when
// none does.
const AddOnRow* currentAddOn() {
  for (const auto& r : kAddOns) {
    if (currGameMode != r.mode) continue;
    if (r.game != 0 ? playingRow().game == r.game : currLevel == r.season && currSublevel == r.level)
      return &r;
  }
  return nullptr;
}

// The picture of the current step, nullptr when it has none (past the end
// of the script none either: its pictures are released by then).
const char* stepPicture() {
  // Both the script and the step are looked up from the live state, so setTampilan always loads
  // the picture of the step now running.
  const Script* s = currentScript();
  const Step* st = s ? currentStep(*s) : nullptr;
  if (!st) return nullptr;
  // The first two scripts name a picture for each step that shows one.
  return st->picture ? st->picture : s->picture;
}

// ATAS puts the handle at the top centre, so the picture hangs below the given point. BAWAH puts
// it at the bottom centre, so the picture sits above the point. KIRI and KANAN anchor the left or
// right middle. Any other string, such as "0", leaves the handle as it was.
void placeHandle(int image, const std::string& direction) {
  if (!image) return;
  const float w = static_cast<float>(imgWidth(image)), h = static_cast<float>(imgHeight(image));
  if (direction == "ATAS") imgSetHandle(image, w / 2, 0);
  else if (direction == "BAWAH") imgSetHandle(image, w / 2, h);
  else if (direction == "KIRI") imgSetHandle(image, 0, h / 2);
  else if (direction == "KANAN") imgSetHandle(image, w, h / 2);
}

// The part of a picture that shows (alpha at least half), in its own pixels;
// the whole cell for a picture without such pixels.
struct Opaque {
  float x0, y0, x1, y1;
};
// Scans every pixel, so it costs width × height reads on each picture change; x1 and y1 are
// exclusive bounds.
Opaque opaqueOf(int image) {
  const int w = imgWidth(image), h = imgHeight(image);
  int x0 = w, y0 = h, x1 = 0, y1 = 0;
  // For example, a 100-wide picture whose shown pixels span columns 10–89 gives x0 = 10 and x1 =
  // 90.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((imgPixel(image, 0, x, y) & 0xffu) >= 128) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x + 1);
        y1 = std::max(y1, y + 1);
      }
  // x1 stays 0 only when no pixel passed the test, since any hit sets it to at least 1.
  if (x1 == 0) return {0, 0, static_cast<float>(w), static_cast<float>(h)};
  return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1)};
}

// A hint whose target lies near an edge would run off the screen: it moves
// in until what shows of it is whole, its point then a little beside the
// target. A hint that points at a cell from far off has see-through room in
// its frame, which may lie past the edge.
void keepOnScreen(int image, float& x, float& y) {
  // x and y are the draw position and are changed in place. The caller's stored position is what
  // moves.
  if (!image) return;
  const Opaque o = opaqueOf(image);
  const float screenW = static_cast<float>(gfxScreenWidth()), screenH = static_cast<float>(gfxScreenHeight());
  const float left = x - imgHandleX(image), top = y - imgHandleY(image);
  // The right edge is fixed first and the left edge second, so a shown part wider than the screen
  // ends up flush with the left edge. Example: screen 800, handle 0, x 600, o.x1 300 gives 900 >
  // 800, so x becomes 500.
  if (left + o.x1 > screenW) x -= left + o.x1 - screenW;
  if (x - imgHandleX(image) + o.x0 < 0) x = imgHandleX(image) - o.x0;
  if (top + o.y1 > screenH) y -= top + o.y1 - screenH;
  if (y - imgHandleY(image) + o.y0 < 0) y = imgHandleY(image) - o.y0;
}

// --- what the arrow points at ---------------------------------------------------------

struct Point {
  bool found;
  float x, y;
};

// The first widget in the list whose tipe equals the code; not found gives (0, 0) with found
// false.
template <class L>
Point codedOf(const L& list, int code) {
  for (auto o : list)
    if (o->tipe == code) return {true, o->x, o->y};
  return {false, 0, 0};
}

// Prefers a boar of the row and kind whose munculCounter is 0, and falls back to any boar of that
// row and kind.
std::shared_ptr<TEnemyAnim> boarOf(int row, int kind) {
  for (auto e : battleWorld.enemyAnim_List)
    if (e->noBaris == row && e->tipe == kind && e->munculCounter == 0) return e;
  for (auto e : battleWorld.enemyAnim_List)
    if (e->noBaris == row && e->tipe == kind) return e;
  return nullptr;
}

// The display with index 0 if there is one, otherwise the list's first display.
Point firstLevelPoint() {
  for (auto d : nilaiLevel_List)
    if (d->index == 0) return {true, d->x, d->y};
  if (!nilaiLevel_List.empty()) return {true, nilaiLevel_List.first()->x, nilaiLevel_List.first()->y};
  return {false, 0, 0};
}

// A target that is not found still yields (0, 0); runStep then places the arrow at just dx, dy.
Point targetOf(const Step& st) {
  switch (st.at) {
    // Hide and Nothing steps use None; it counts as found so nothing downstream treats it as
    // missing.
    case At::None: return {true, 0, 0};
    case At::Cell:
      // The cell's coordinates come from the grid's column and row tables, with no bounds check on
      // atCol or atRow.
      return {true, static_cast<float>(arrColX[st.atCol]), static_cast<float>(arrRowY[st.atRow])};
    case At::SeedBag: return codedOf(battleWorld.bagPlant_List, st.atCode);
    case At::WeaponBag: return codedOf(battleWorld.bagTrap_List, st.atCode);
    case At::WaterCan: return {true, btnWaterCan.x, btnWaterCan.y};
    case At::FarmTool: return codedOf(battleWorld.farmTool_List, st.atCode);
    case At::LevelPoints: return firstLevelPoint();
    case At::TimerStar: return {true, timerGame.xSmallStarSpinAnim, timerGame.ySmallStarSpinAnim};
    case At::GuideButton: return {true, btnGuide.x, btnGuide.y};
    case At::PowerButton: return codedOf(btnPower_List, st.atCode);
    case At::ItemDrop: return codedOf(itemDrop_List, st.atCode);
    case At::Boar: {
      auto e = boarOf(st.atRow, st.atCode);
      if (!e) return {false, 0, 0};
      // Points at the top of the boar's picture: its y minus the picture height.
      return {true, e->x, e->y - static_cast<float>(imgHeight(e->image))};
    }
    case At::Chest:
      for (auto c : treasureChest_List)
        if (c->noBaris == st.atRow && c->noKolom == st.atCol)
          return {true, c->x, c->y - static_cast<float>(imgHeight(c->image))};
      return {false, 0, 0};
    case At::Jackpot: return {true, bgPanelJackpot.xBtnJackpot, bgPanelJackpot.yBtnJackpot};
  }
  return {false, 0, 0};
}

// --- field work -------------------------------------------------------------------------

// A boar brought on for the script: it walks at once.
void walkAtOnce(TEnemyAnim& e) {
  // Clears both freeze counters and munculCounter and recomputes the column, so the boar is drawn,
  // walking and found first by boarOf.
  e.state = 1;
  e.isDraw = 1;
  e.delayFrozenTimeTomato = 0;
  e.delayFrozenCounterTomato = 0;
  e.munculCounter = 0;
  e.updateNomorKolom();
}

// A step shown again on a restore finds its boar on the field already when
// the save brought it: drawn, walking, with the drop the step gave it.
bool resuming = false;
// All of row, kind, drop, drawn and emerged must match, so a different boar of the same kind does
// not stop the step from creating its own.
bool stepBoarStands(int row, int kind, int drop) {
  if (!resuming) return false;
  for (auto e : battleWorld.enemyAnim_List)
    if (e->noBaris == row && e->tipe == kind && e->itemDrop == drop && e->isDraw == 1 && e->munculCounter == 0)
      return true;
  return false;
}

// 1000 frames of freeze. walkAtOnce clears this counter, so a boar created and frozen in the same
// step must be created first, which doWork's order ensures.
void freeze(int row, int kind) {
  if (auto e = boarOf(row, kind)) e->delayFrozenCounterTomato = 1000;
}

// Whatever the script left on the field goes; the real fight starts.
void cleanUp() {
  // Only live boars are removed: state 7 or hp at 0 or below are skipped. They are gathered into a
  // copy first so the walk over enemyAnim_List finishes before hapus runs on any of them.
  totalEnemyKilled = 0;
  std::vector<std::shared_ptr<TEnemyAnim>> live;
  for (auto e : battleWorld.enemyAnim_List)
    if (e->state != 7 && e->hp > 0) live.push_back(e);
  for (auto& e : live) e->hapus();
  // The waves, level targets and timer are rebuilt for the real fight. nextTutorStep then moves
  // past the script's end, which hides the arrow and, when textsAfter is set, starts the start
  // texts.
  setupWaves();
  loadTargetTanamWaktuGame(currLevel, currSublevel, "TIME");
  timerGame = TTimerGame::Generate();
  nextTutorStep();
}

void freeField() {
  // Money is saved and restored around both Generate calls, so whatever they charge is undone.
  const int money = moneyLevel;
  TTrapAnim::Generate(3, 4, 511, 1);
  // The crop is put straight into state 4 with frames 22 of 30, in line with story 1-7's second
  // step, which waits for code 111 on cell (1,1).
  if (auto p = TPlantAnim::Generate(1, 1, 411, 1)) {
    p->state = 4;
    p->growCounter = 0;
    p->currFrame = 22;
    p->maxFrame = 30;
    p->currFrameKilau2 = p->maxFrameKilau2 - 1;
  }
  moneyLevel = money;
}

void doWork(const Step& st) {
  // The bits are applied in a fixed order whatever order a step lists them in. Area-off follows
  // area-on, so a step with both ends with the area hidden.
  const unsigned w = st.work;
  TTutorAddOn& a = tutor_AddOn;
  if (w & W_SEED_BAGS) setIsDrawBagPlant(1);
  if (w & W_AREA_MARK) {
    a.isDrawPlantingArea = 1;
    a.isDrawPlantingMark = 1;
    a.xPlantingMark = static_cast<float>(arrColX[0]) - 25;
    a.yPlantingMark = static_cast<float>(arrRowY[0]) - 43;
  }
  if (w & W_AREA) a.isDrawPlantingArea = 1;
  if (w & W_AREA_OFF) {
    a.isDrawPlantingArea = 0;
    a.isDrawPlantingMark = 0;
  }
  if (w & W_FARMER) farmerAnim.reset();
  // On a restore, the saved boar stands in and none is created again; the netted boar starts with
  // hp 0 and 800 to the right of the battle background's origin.
  if ((w & W_NET_BOAR) && !stepBoarStands(1, BOAR_SCYTHE, 711)) {
    if (auto e = TEnemyAnim::GenerateEnemy(1, BOAR_SCYTHE, 711, 0, 0, 0)) {
      e->hp = 0;
      e->x = xBGBattle + 800;
      walkAtOnce(*e);
    }
  }
  if ((w & W_ROW3_BOAR) && !stepBoarStands(3, BOAR_SCYTHE, 0)) {
    if (auto e = TEnemyAnim::GenerateEnemy(3, BOAR_SCYTHE, 0, 0, 0, 0)) {
      e->x = xBGBattle + 280;
      walkAtOnce(*e);
    }
  }
  if (w & W_FREEZE_ROW3) freeze(3, BOAR_SCYTHE);
  if (w & W_FREE_FIELD) freeField();
  // The strip is placed beside the first level point and runs frames 0–13. update reports
  // TUTOR_STRIP_DONE each frame from frame 13 until W_STRIP_OFF clears it.
  if (w & W_STRIP) {
    TTutorAnimPanah& p = tutor_AnimPanah;
    Point d = firstLevelPoint();
    p.xBag = d.x + 30;
    p.yBag = d.y + 14;
    p.currFrameBag = 0;
    p.maxFrameBag = 14;
    p.isDrawBag = 1;
  }
  if (w & W_STRIP_OFF) tutor_AnimPanah.isDrawBag = 0;
  if ((w & W_HAMMER_BOAR) && !stepBoarStands(0, BOAR_CROP_THROWER, 0)) {
    if (auto e = TEnemyAnim::GenerateEnemy(0, BOAR_CROP_THROWER, 0, 0, 0, 0)) walkAtOnce(*e);
  }
  if (w & W_FREEZE_326) freeze(0, BOAR_CROP_THROWER);
}

// Used for col, row and code alike; a field set to -1 matches only -1.
bool matches(int want, int got) { return want == ANY || want == got; }

bool condHolds(Cond c) {
  switch (c) {
    case Cond::None: return true;
    // More than 99, so 100 is the least amount that passes.
    case Cond::Money: return moneyLevel > 99;
    case Cond::MoneyAndStrip: return moneyLevel > 99 && tutor_AnimPanah.isDrawBag == 1;
  }
  return false;
}

// What a step waits to see put on a cell: a seed, a weapon from its bag or
// the planting pot.
bool putsOnCell(const Step& st) {
  // Seed codes 401–499, weapon codes 501–599 and the pot 687, and only on Action steps with a real
  // cell. For example, story 1-2's (3,2) step waiting for 511 qualifies, while story 1-1's water
  // can step, at (-1,-1), does not.
  const bool seed = st.code > 400 && st.code < 500, weapon = st.code > 500 && st.code < 600;
  return st.wait == Wait::Action && st.col >= 0 && st.row >= 0 && (seed || weapon || st.code == 687);
}

// A player who builds ahead of the script may take that cell first; the step
// then finds its work done, or it would wait for ever with the clock held.
bool cellAlreadyTaken(const Step& st) {
  // A seed step counts any crop on the cell, and a weapon step any weapon not in state 7. The pot
  // step counts either a crop or a pot, so planting over the pot also counts as done.
  const TWorld& w = battleWorld;
  bool crop = false, weapon = false, pot = false;
  for (auto p : w.plantAnim_List) crop = crop || (p->noBaris == st.row && p->noKolom == st.col);
  for (auto t : w.trapAnim_List) weapon = weapon || (t->noBaris == st.row && t->noKolom == st.col && t->state != 7);
  for (auto t : w.animFarmTool_List)
    pot = pot || (t->tipe == 687 && t->noBaris == st.row && t->noKolom == st.col);
  if (st.code > 400 && st.code < 500) return crop;
  if (st.code > 500 && st.code < 600) return weapon;
  return crop || pot;
}

// A step that points at a bag to be taken holds the clock its recharge counts
// in: a bag still recharging from the player's own work is ready at once.
void readyTheBag(const Step& st) {
  // readyNow is called only for bags of the pointed code that are not available, and only for
  // Action steps.
  if (st.wait != Wait::Action) return;
  if (st.at == At::SeedBag)
    for (auto b : battleWorld.bagPlant_List)
      if (b->tipe == st.atCode && b->isAvaiable != 1) b->readyNow();
  if (st.at == At::WeaponBag)
    for (auto b : battleWorld.bagTrap_List)
      if (b->tipe == st.atCode && b->isAvaiable != 1) b->readyNow();
}

void runStep(const Step& st) {
  // Story 1-2 without the guide button skips the guide's step.
  if ((st.work & W_GUIDE) && isGuideEnabled != 1) {
    hideTutorArrow();
    tutorStep = 2;
    tutor_AnimPanah.counterTampilTutor2 = 100;
    return;
  }
  // The field work runs first, so an arrow at a boar or bag that this step creates finds it.
  doWork(st);
  readyTheBag(st);
  switch (st.show) {
    case Show::Nothing: break;
    case Show::Arrow: {
      Point p = targetOf(st);
      // showTutorArrow shows the main picture, or, while the reminder is up, moves the reminder
      // instead.
      showTutorArrow(1, p.x + st.dx, p.y + st.dy, st.direction);
      const TTutorAnimPanah& hint = tutor_AnimPanah;
      if (p.found) gfxNote("hint names", hint.isDrawTutor2 ? hint.imageTutor2 : hint.image, p.x, p.y);
      break;
    }
    case Show::Hide: hideTutorArrow(); break;
    case Show::HideHold:
      hideTutorArrow();
      isTutorActive = 1;
      break;
    case Show::HintOff: tutor_AnimPanah.setTampilan(0, 0, 0, "0"); break;
  }
  // Set after the picture, so a hide's -25 cannot overwrite it; a step with delay 0 leaves any
  // earlier countdown as it was.
  if (st.delay > 0) tutor_AnimPanah.delayMuncul = st.delay;
  // cleanUp calls nextTutorStep from inside this call, so showTutorStep runs again before W_UNLOAD
  // below.
  if (st.work & W_CLEAN_UP) cleanUp();
  if (st.work & W_UNLOAD) TTutorAnimPanah::ImageKontrol("UNLOAD");
  // Checked last, so the step's own setup has already run before it is skipped.
  if (putsOnCell(st) && cellAlreadyTaken(st)) nextTutorStep();
}

bool freePlay(const Script* s) {
  const bool shown = tutor_AnimPanah.isDraw == 1;
  // With no script, only an active step can block; on any other level isTutorActive is 0 after
  // startTutor clears it.
  if (!s) return isTutorActive == 0;
  switch (s->free) {
    case Free::Inactive: return isTutorActive == 0;
    case Free::Hidden: return !shown;
    case Free::HiddenOrTeaser: return cutScene.isAdaTeaser == 1 || !shown;
  }
  return true;
}

bool isTutorialLevel() {
  return currentScript() != nullptr;
}

}  // namespace tutorial_script


// --- the step machinery -------------------------------------------------------------------

std::vector<int> tutorSeedBags() {
  using namespace tutorial_script;
  // Seed codes in the order the script first names them, with no repeats. Story 1-1 gives {411},
  // and story 5-5 gives {482} because 687 is outside 401–499.
  std::vector<int> out;
  const Script* s = currentScript();
  if (!s) return out;
  for (int i = 0; i < s->count; ++i) {
    const Step& st = s->steps[i];
    // Checks both the bag the arrow points at and the code the step waits for.
    for (int code : {st.at == At::SeedBag ? st.atCode : 0, st.code})
      if (code > 400 && code < 500 && std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
  }
  return out;
}

void startTutor() {
  using namespace tutorial_script;
  // The pointer is reset only on tutorial levels; the load flag decides below whether the script
  // starts fresh or resumes.
  if (isTutorialLevel()) tutor_AnimPanah.init();
  getIsLoadLevelFlag();
  // A fresh level: isTutorNext = 1 lets nextTutorStep through its guard although nothing is
  // active, so it goes from 0 to step 1 and runs it.
  if (isLoadLevel == 0) {
    tutorStep = 0;
    isTutorActive = 0;
    isTutorNext = 1;
    nextTutorStep();
  } else if (!isTutorialLevel()) {
    // A step saved by some other level must not freeze this one.
    clearTutorState();
  } else if (isTutorActive == 1) {
    // The saved step is shown again with resuming set, so its boars are not created twice. A saved
    // step with isTutorActive 0 is left waiting as it was.
    resuming = true;
    showTutorStep();
    resuming = false;
  }
}

void nextTutorStep() {
  // isTutorNext is a one-shot pass. Once used, only an active step can advance.
  if (isTutorActive == 0 && isTutorNext == 0) return;
  isTutorNext = 0;
  tutorStep += 1;
  showTutorStep();
}

void showTutorStep() {
  using namespace tutorial_script;
  // Runs only on LEV_UTAMA, so the script does not advance on other levels.
  if (currLevelName != LEV_UTAMA) return;
  const Script* s = currentScript();
  if (!s) return;
  tutorStepCount = s->count;
  // A step being shown always sets isTutorActive to 1, and Hide steps then set it back to 0 in
  // runStep.
  if (tutorStep <= tutorStepCount) {
    isTutorActive = 1;
  } else {
    hideTutorArrow();
    // hideTutorArrow acts only while isTutorActive is 1, and the start texts follow only for
    // scripts with textsAfter.
    if (s->textsAfter) animTextPlay.isPlaying = 1;
    return;
  }
  if (const Step* st = currentStep(*s)) runStep(*st);
}

// Returns 1 when the widget may act. A matching action advances the step before the widget acts,
// so the next step's setup, including its cellAlreadyTaken check, sees the field as it was before
// this action.
int isTutorActionAllowed(int column, int row, int code) {
  using namespace tutorial_script;
  const Script* s = currentScript();
  // While free, every action passes without moving the script on.
  if (freePlay(s)) return 1;
  const Step* st = s ? currentStep(*s) : nullptr;
  // A blocked widget gets 0: no step, or a step that does not wait for an action.
  if (!st || st->wait != Wait::Action) return 0;
  if (!matches(st->col, column) || !matches(st->row, row) || !matches(st->code, code) || !condHolds(st->cond))
    return 0;
  nextTutorStep();
  return 1;
}

// The battle code reports an event here. Unlike the gate, it never refuses anything; it only
// advances the step.
void triggerTutorStep(int column, int row, int code) {
  using namespace tutorial_script;
  const Script* s = currentScript();
  const Step* st = s ? currentStep(*s) : nullptr;
  if (!st || st->wait != Wait::Event) return;
  if (!matches(st->col, column) || !matches(st->row, row) || !matches(st->code, code) || !condHolds(st->cond))
    return;
  // Hide steps leave isTutorActive at 0 and isTutorNext spent, so without this line nextTutorStep
  // would ignore the event.
  isTutorActive = 1;
  nextTutorStep();
}

// The popup sound plays on every show, including when only the reminder is moved.
void showTutorArrow(int mode, float x, float y, const std::string& direction) {
  if (tutor_AnimPanah.isDrawTutor2 == 0) tutor_AnimPanah.setTampilan(mode, x, y, direction);
  else tutor_AnimPanah.setTampilan2(mode, x, y, direction);
  sndPlaySound(soundPopup_tutorial, sfxChannelCommon);
}

// Disarms the countdown with -25 so a delayed step cannot fire after its picture is gone; calling
// it while inactive does nothing.
void hideTutorArrow() {
  if (isTutorActive != 1) return;
  tutor_AnimPanah.delayMuncul = -25;
  isTutorActive = 0;
  tutor_AnimPanah.setTampilan(0, 0, 0, "0");
}

// Resets the step, flags, pointer, reminder and strip, so a saved state from another level cannot
// block this one.
void clearTutorState() {
  tutorStep = 0;
  isTutorActive = 0;
  isTutorNext = 0;
  TTutorAnimPanah& p = tutor_AnimPanah;
  p.isDraw = 0;
  p.isDiklik = 0;
  p.delayMuncul = -25;
  p.resetTutor2();
  p.isDrawBag = 0;
  p.currFrameBag = 0;
}

// --- the pointer ----------------------------------------------------------------------------

void TTutorAnimPanah::Generate(float px, float py) {
  using namespace tutorial_script;
  // Built as a fresh object, so all fields not set here go back to their defaults when it replaces
  // the global.
  TTutorAnimPanah p;
  p.x = px;
  p.y = py;
  ImageKontrol("LOAD");
  p.imageTutor2 = assetSlotValue(std::string(kReminder.slot));
  p.imageBag = imageEffGetFruit;
  p.maxFrameBag = 14;
  if (p.imageBag) imgMidHandle(p.imageBag);
  // ImageKontrol above has already written imageTutor2 into the old global; this assignment
  // replaces it with p's copy, which holds the same handle.
  tutor_AnimPanah = p;
}

void TTutorAnimPanah::init() {
  using namespace tutorial_script;
  // Starts hidden at the centre of the current background, with the countdown disarmed.
  x = static_cast<float>(imgWidth(imageBGCurrent)) / 2;
  y = static_cast<float>(imgHeight(imageBGCurrent)) / 2;
  isDraw = 0;
  delayMuncul = -25;
  resetTutor2();
  ImageKontrol("LOAD");
  imageTutor2 = assetSlotValue(std::string(kReminder.slot));
  imageBag = imageEffGetFruit;
  isDrawBag = 0;
  currFrameBag = 0;
}

void TTutorAnimPanah::ImageKontrol(const std::string& command) {
  using namespace tutorial_script;
  // LOAD loads only rows that are still empty, so calling it again, as Generate and init both do,
  // loads nothing twice.
  if (command == "LOAD") {
    loadAssetRowIfEmpty(kReminder);
    loadAssetRowIfEmpty(kPopup);
    tutor_AnimPanah.imageTutor2 = assetSlotValue(std::string(kReminder.slot));
  } else if (command == "LOAD_ADD_ON") {
    if (const AddOnRow* r = currentAddOn()) {
      if (r->sand) loadAssetRowIfEmpty(*r->sand);
      if (r->area) loadAssetRowIfEmpty(*r->area);
      if (r->mark) loadAssetRowIfEmpty(kPlantingMark);
    }
  } else if (command == "UNLOAD") {
    // The hint slot, the reminder, the popup sound and the three area pictures are released and
    // their handles zeroed; the sand pictures are not released here.
    releaseAssetSlot(kHintSlot);
    releaseAssetRow(kReminder);
    releaseAssetRow(kPopup);
    for (const auto& r : kAreas) releaseAssetRow(r);
    tutor_AnimPanah.image = 0;
    tutor_AnimPanah.imageTutor2 = 0;
    tutor_AddOn.imagePlantingArea = 0;
    tutor_AddOn.imagePlantingMark = 0;
    rtCollectGarbage();
  }
}

// Each call drops the previous hint picture and loads the current step's, so a step with no
// picture shows nothing even with isDraw set.
void TTutorAnimPanah::setTampilan(int mode, float px, float py, const std::string& direction) {
  using namespace tutorial_script;
  isDraw = mode;
  x = px;
  y = py;
  resetTutor2();
  // Released before loading because the new picture goes into the same slot.
  releaseAssetSlot(kHintSlot);
  image = 0;   // released: never drawn nor released again
  if (const char* path = stepPicture()) {
    const std::string file = path;
    AssetRow row{file, kHintSlot, 0, 0, 0, IMG_FILTERED};
    image = loadAssetRow(row);
    placeHandle(image, direction);
    // The stored x and y are moved onto the screen, so the saved position is the clamped one.
    keepOnScreen(image, x, y);
  }
}

// The reminder stays loaded; it is shown for 60 frames and update2 hides it when the count ends.
void TTutorAnimPanah::setTampilan2(int mode, float px, float py, const std::string& direction) {
  using namespace tutorial_script;
  xTutor2 = px;
  yTutor2 = py;
  if (!imageTutor2) imageTutor2 = assetSlotValue(std::string(kReminder.slot));
  placeHandle(imageTutor2, direction);
  keepOnScreen(imageTutor2, xTutor2, yTutor2);
  isDrawTutor2 = mode;
  delayMunculTutor2 = 60;
}

void TTutorAnimPanah::resetTutor2() {
  isDrawTutor2 = 0;
  counterTampilTutor2 = 0;
  delayMunculTutor2 = 0;
}

// Runs the countdown, advances the strip, then draws.
void TTutorAnimPanah::update() {
  if (delayMuncul > 0) {
    delayMuncul -= 1;
    // The countdown goes through the gate, so it advances only a step that waits for (-1, -1) with
    // a matching code and only while the hint is not free.
    if (delayMuncul == 0) isTutorActionAllowed(-1, -1, TUTOR_COUNTDOWN);
  }
  if (isDrawBag == 1) {
    currFrameBag += 1;
    // Frame 13 of 14 fires the trigger, and it fires again each frame after that while the strip
    // is drawn. Only kExtra1's strip step accepts it.
    if (currFrameBag >= maxFrameBag - 1) triggerTutorStep(-1, -1, TUTOR_STRIP_DONE);
  }
  draw();
}

void TTutorAnimPanah::update2() {
  using namespace tutorial_script;
  // The reminder belongs only to stories 1-1 and 1-2.
  if (!isStory(1, 1) && !isStory(1, 2)) return;
  // The counter stops while the main picture or the new-item panel is up and resumes afterwards.
  if (isDraw == 1 || newItem.isDraw == 1) return;
  if (counterTampilTutor2 > 0) {
    counterTampilTutor2 -= 1;
    if (counterTampilTutor2 == 0) {
      // isDrawTutor2 is set first, so showTutorArrow calls setTampilan2 and gives the reminder its
      // 60-frame life, pointing right from seed bag 411.
      isDrawTutor2 = 1;
      Point bag = codedOf(battleWorld.bagPlant_List, 411);
      showTutorArrow(1, bag.x, bag.y, "KIRI");
      gfxNote("hint names", imageTutor2, bag.x, bag.y);
    }
  }
  if (delayMunculTutor2 > 0) {
    delayMunculTutor2 -= 1;
    if (delayMunculTutor2 == 0) isDrawTutor2 = 0;
  }
  // While a step waits the battle loop draws the pointer itself.
  if (isTutorActive != 1) draw();
}

// Draws the main picture, the reminder and the strip, each only while its flag is set and its
// handle is loaded.
void TTutorAnimPanah::draw() {
  if (isDraw == 1 && image) gfxDrawImage(image, x, y);
  if (isDrawTutor2 == 1 && imageTutor2) gfxDrawImage(imageTutor2, xTutor2, yTutor2);
  if (isDrawBag == 1 && imageBag) {
    // Clamped to 0 … maxFrameBag − 1, so with 14 frames the strip holds frame 13 while it waits
    // for its step to clear it.
    int frame = currFrameBag < maxFrameBag - 1 ? currFrameBag : maxFrameBag - 1;
    gfxDrawImage(imageBag, xBag, yBag, frame < 0 ? 0 : frame);
  }
}

void TTutorAnimPanah::cekMouseEvent(const TMouseTester& probe) {
  using namespace tutorial_script;
  // Only kSeasonStart's levels take a click on the hint.
  if (!isSeasonStart()) return;
  if (!image || !probe.image || isDraw != 1) return;
  // Moving off the picture disarms the press, so a click must start and end on it.
  if (!probe.hits(image, x, y, 0)) {
    isDiklik = 0;
    return;
  }
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  // The gate's TUTOR_HINT_CLICK matches the season opener's first step and moves it on to the
  // unload step.
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    isDiklik = 0;
    isTutorActionAllowed(-1, -1, TUTOR_HINT_CLICK);
  }
}

// --- the add-on -----------------------------------------------------------------------------

TTutorAddOn TTutorAddOn::Generate() {
  using namespace tutorial_script;
  // The add-on pictures are loaded before their handles are read from the asset slots.
  TTutorAnimPanah::ImageKontrol("LOAD_ADD_ON");
  TTutorAddOn a;
  const AddOnRow* r = currentAddOn();
  if (!r) return a;
  // The wide offset shifts every position sideways for a wider screen.
  const float w = static_cast<float>(wideOffsetX());
  const float W = static_cast<float>(imgWidth(imageBGCurrent)), H = static_cast<float>(imgHeight(imageBGCurrent));
  auto take = [](const AssetRow& row) {
    int h = assetSlotValue(std::string(row.slot));
    if (h) imgMidHandle(h);
    return h;
  };
  if (r->sand) {
    a.imageBGTambahan = take(*r->sand);
    // For example, with a 800-wide background and offset 0, story 1-1's sand sits at x 0 + 400 +
    // 115 = 515.
    a.xBGTambahan = w + W / 2 + r->sandDx;
    a.yBGTambahan = H / 2 + 45;
    a.isDrawBGTambahan = 1;
  }
  if (r->area) {
    a.imagePlantingArea = take(*r->area);
    a.xPlantingArea = w + r->areaX;
    a.yPlantingArea = r->areaY;
  }
  if (r->mark) {
    a.imagePlantingMark = take(kPlantingMark);
    // The same cell (0,0) offsets as W_AREA_MARK, so the mark does not move when a step later
    // turns it on.
    a.xPlantingMark = static_cast<float>(arrColX[0]) - 25;
    a.yPlantingMark = static_cast<float>(arrRowY[0]) - 43;
  }
  return a;
}

void TTutorAddOn::update() { draw(); }

void TTutorAddOn::draw() {
  // Hidden while a teaser is up, unless the start texts are playing.
  if (cutScene.isAdaTeaser == 1 && animTextPlay.isPlaying != 1) return;
  if (isDrawBGTambahan == 1 && imageBGTambahan) gfxDrawImage(imageBGTambahan, xBGTambahan, yBGTambahan);
  if (isDrawPlantingArea == 1 && imagePlantingArea) gfxDrawImage(imagePlantingArea, xPlantingArea, yPlantingArea);
  if (isDrawPlantingMark == 1 && imagePlantingMark) gfxDrawImage(imagePlantingMark, xPlantingMark, yPlantingMark);
}

void generateTutorAddOn() {
  using namespace tutorial_script;
  // On a level without an add-on row, the previous tutor_AddOn is kept unchanged.
  if (currentAddOn()) tutor_AddOn = TTutorAddOn::Generate();
}

// Follows the same lookup as generateTutorAddOn, so the two always agree.
bool levelHasTutorAddOn() { return tutorial_script::currentAddOn() != nullptr; }
