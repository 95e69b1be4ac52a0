// The battle's sections of the level save, the checkpoint and the recorded
// clip: one writer and one reader per section, in the files' order.
//
// Every section routine takes the section stream (persist/level_save.h):
// a writer puts its lines, a reader takes the same lines back through the
// bounded getters, in the check pass without touching anything and in the
// apply pass for real. A family whose objects are not restored writes its
// empty form and skips what it reads, so the layout never shifts.
#pragma once
#include <cstddef>

#include "persist/level_save.h"

enum class SaveFile { Level, Checkpoint, Clip };

// Section modes: 1 the level save (and the clip), 2 the checkpoint.
constexpr int SECTION_LEVEL = 1;
constexpr int SECTION_CHECKPOINT = 2;

// 1 level timer.
void saveTimerSection(SectionWriter& out);
void loadTimerSection(SectionReader& in);
// 2 seed bags, crops, crop balloons, planting targets.
void savePlants(SectionWriter& out, int mode);
void loadPlants(SectionReader& in, int mode);
// 3 weapon bags, weapons, weapon shots.
void saveTraps(SectionWriter& out, int mode);
void loadTraps(SectionReader& in, int mode);
// 4 boars, boar shots, falling armour.
void saveEnemies(SectionWriter& out);
void loadEnemies(SectionReader& in);
// 5 the score line: the level money and its check.
void saveScore(SectionWriter& out);
void loadScore(SectionReader& in);
// The checkpoint's last line: boars killed and seconds played earlier on the card.
void saveCarried(SectionWriter& out);
void loadCarried(SectionReader& in);
// The clip's profile-money line: moneygame and its check.
void saveProfileMoney(SectionWriter& out);
void loadProfileMoney(SectionReader& in);
// 6 defenders.
void saveDefenders(SectionWriter& out);
void loadDefenders(SectionReader& in);
// 7 obstacles.
void saveObstacles(SectionWriter& out);
void loadObstacles(SectionReader& in);
// 8 item drops.
void saveItemDrops(SectionWriter& out);
void loadItemDrops(SectionReader& in);
// 9 farm-tool actions.
void saveAnimFarmTools(SectionWriter& out);
void loadAnimFarmTools(SectionReader& in);
// 10 harvest flights and the flying weapon-bag gifts.
void saveAnimPanenBuah(SectionWriter& out);
void loadAnimPanenBuah(SectionReader& in);
// 11 helper dwarf: the button line, then the dwarf line.
void saveDwarf(SectionWriter& out);
void loadDwarf(SectionReader& in);
// 12 powers: the power buttons, then (mode 1) the power animations.
void savePowers(SectionWriter& out, int mode);
void loadPowers(SectionReader& in, int mode);
// 13 disturbers.
void saveDisturbers(SectionWriter& out);
void loadDisturbers(SectionReader& in);
// 14 catapult defence: barns, debris flights, catapults, their shots.
void saveCatapultState(SectionWriter& out);
void loadCatapultState(SectionReader& in);
// 15 boar mania: the boar stock buttons.
void saveBoarButtons(SectionWriter& out);
void loadBoarButtons(SectionReader& in);
// 16 extra game 1: the slot machine; extra game 10: the pot and the chests.
void saveJackpotState(SectionWriter& out);
void loadJackpotState(SectionReader& in);
void saveTreasureChests(SectionWriter& out);
void loadTreasureChests(SectionReader& in);
void saveMiniGameState(SectionWriter& out);
void loadMiniGameState(SectionReader& in);
// 17 boss ship (lines only on the final boss level).
void saveBossShip(SectionWriter& out);
void loadBossShip(SectionReader& in);

// Whether a section is in the file of the running mode.
bool sectionAlways();
bool sectionCatapult();
bool sectionBoarMania();
bool sectionMiniGame();

struct SectionRow {
  int number;
  const char* name;
  bool (*present)();
  void (*write)(SectionWriter&);
  void (*read)(SectionReader&);
};

// The level save, sections 1-17.
inline constexpr SectionRow kLevelSections[] = {
    {1, "level timer", sectionAlways, saveTimerSection, loadTimerSection},
    {2, "plants", sectionAlways, [](SectionWriter& o) { savePlants(o, SECTION_LEVEL); },
     [](SectionReader& i) { loadPlants(i, SECTION_LEVEL); }},
    {3, "weapons", sectionAlways, [](SectionWriter& o) { saveTraps(o, SECTION_LEVEL); },
     [](SectionReader& i) { loadTraps(i, SECTION_LEVEL); }},
    {4, "boars", sectionAlways, saveEnemies, loadEnemies},
    {5, "score", sectionAlways, saveScore, loadScore},
    {6, "defenders", sectionAlways, saveDefenders, loadDefenders},
    {7, "obstacles", sectionAlways, saveObstacles, loadObstacles},
    {8, "item drops", sectionAlways, saveItemDrops, loadItemDrops},
    {9, "farm-tool actions", sectionAlways, saveAnimFarmTools, loadAnimFarmTools},
    {10, "harvest flights", sectionAlways, saveAnimPanenBuah, loadAnimPanenBuah},
    {11, "helper dwarf", sectionAlways, saveDwarf, loadDwarf},
    {12, "powers", sectionAlways, [](SectionWriter& o) { savePowers(o, SECTION_LEVEL); },
     [](SectionReader& i) { loadPowers(i, SECTION_LEVEL); }},
    {13, "disturbers", sectionAlways, saveDisturbers, loadDisturbers},
    {14, "catapult defence", sectionCatapult, saveCatapultState, loadCatapultState},
    {15, "boar buttons", sectionBoarMania, saveBoarButtons, loadBoarButtons},
    {16, "mini-game", sectionMiniGame, saveMiniGameState, loadMiniGameState},
    {17, "boss ship", sectionAlways, saveBossShip, loadBossShip},
};

// Writes the file's sections in order.
void writeSections(SectionWriter& out, SaveFile file);
// Reads them back in the same order (one pass, as the stream is set).
void readSectionsOf(SectionReader& in, SaveFile file);

// --- the save points -----------------------------------------------------------

// Saves the level in progress into the mode's level save (flag 1: the
// main menu comes next). The save is flagged only when its lines are on
// disk.
void saveLevel(int flag);
// Writes sections 1-17 into the mode's level save; false when nothing
// was written (no file, a write that failed).
bool writeLevelState();
// Reads the saved level of the running mode back over what the set-up
// made. False when nothing was restored (missing, unreadable or damaged:
// printed as "Level save rejected => " + path, and the save's flag is
// cleared); the caller then starts the level fresh.
bool loadLevelState();
// Writes the checkpoint of a won level (nightmare, harvest, defense, unlimited).
void saveContinue();
// Restores the checkpoint of the card's level before this one; a damaged
// one carries nothing.
void loadContinue();
// Only the kills and time the checkpoint carries, for a card level restored
// from its own save (which holds its field).
void loadContinueCarried();
// The checkpoint's sections; `field` false reads the crops, weapons, score
// and powers without taking them.
void readCheckpoint(SectionReader& in, bool field);
// Loads the demonstration clip of story level 1-1 over the set-up field;
// a damaged one leaves the field as it was.
void loadClipTeaser();
