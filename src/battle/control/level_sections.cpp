// The order of the sections in the level save, the checkpoint and the
// recorded clip, and the level timer's place among them.
#include "battle/control/level_sections.h"

#include "battle/control/battle_frame.h"
#include "battle/control/hud.h"
#include "battle/control/level_timer.h"
#include "battle/panels/statistics.h"
#include "battle/plants/plant_anim.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "persist/save_file.h"
#include "platform/sys.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"

bool sectionAlways() { return true; }
bool sectionCatapult() { return currGameMode == MODE_CATAPULT; }
bool sectionBoarMania() { return currGameMode == MODE_BOARMANIA; }
// The slot machine and the chests keep a section of their own.
bool sectionMiniGame() {
  const gamerules::Piece p = playingRow().piece;
  return p == gamerules::Piece::JACKPOT || p == gamerules::Piece::CHESTS;
}

void saveTimerSection(SectionWriter& out) { saveTimerGame(out); }
void loadTimerSection(SectionReader& in) { loadTimerGame(in); }

void saveMiniGameState(SectionWriter& out) {
  if (playingRow().piece == gamerules::Piece::JACKPOT) saveJackpotState(out);
  else saveTreasureChests(out);
}
void loadMiniGameState(SectionReader& in) {
  if (playingRow().piece == gamerules::Piece::JACKPOT) loadJackpotState(in);
  else loadTreasureChests(in);
}

namespace level_section_order {

// The clip: sections 1-4, the score, the profile money, sections 6-13.
bool inClip(int number) { return number <= 13; }

}  // namespace level_section_order

void writeSections(SectionWriter& out, SaveFile file) {
  using namespace level_section_order;
  switch (file) {
    case SaveFile::Level:
      for (const auto& row : kLevelSections)
        if (row.present()) row.write(out);
      return;
    case SaveFile::Clip:
      for (const auto& row : kLevelSections) {
        if (!inClip(row.number)) continue;
        row.write(out);
        if (row.number == 5) saveProfileMoney(out);
      }
      return;
    case SaveFile::Checkpoint:
      savePlants(out, SECTION_CHECKPOINT);
      if (currGameMode != MODE_HARVEST) saveTraps(out, SECTION_CHECKPOINT);
      saveScore(out);
      savePowers(out, SECTION_CHECKPOINT);
      saveCarried(out);
      return;
  }
}

void readSectionsOf(SectionReader& in, SaveFile file) {
  using namespace level_section_order;
  switch (file) {
    case SaveFile::Level:
      for (const auto& row : kLevelSections)
        if (in.ok() && row.present()) row.read(in);
      return;
    case SaveFile::Clip:
      for (const auto& row : kLevelSections) {
        if (!in.ok() || !inClip(row.number)) continue;
        row.read(in);
        if (row.number == 5) loadProfileMoney(in);
      }
      return;
    case SaveFile::Checkpoint: readCheckpoint(in, true); return;
  }
}

void readCheckpoint(SectionReader& in, bool field) {
  // Read through whole either way: the carried line is trusted only in a
  // checkpoint that holds up.
  const bool applying = in.applying;
  if (!field) in.applying = false;
  loadPlants(in, SECTION_CHECKPOINT);
  if (currGameMode != MODE_HARVEST) loadTraps(in, SECTION_CHECKPOINT);
  loadScore(in);
  loadPowers(in, SECTION_CHECKPOINT);
  in.applying = applying;
  loadCarried(in);
}

// --- the container's own lines and the save points -----------------------------

namespace level_section_order {
// Runs the lines through the check pass and the apply pass; the reading
// counts as a restore (no costs, no escorts, no random placing) however it
// was started.
template <class Walk>
bool restoreFrom(const std::vector<std::string>& lines, Walk&& walk) {
  const int was = isLoadingLevel;
  isLoadingLevel = 1;
  bool ok = readSections(lines, walk);
  isLoadingLevel = was;
  return ok;
}

}  // namespace level_section_order

void saveScore(SectionWriter& out) {
  out.put(RecordWriter().i(moneyLevel).i(makeCheckValue(moneyLevel)).text);
}

void loadScore(SectionReader& in) {
  Fields r = in.record(2);
  const int money = r.i(1), check = r.i(2);
  if (!in.applying || !in.ok()) return;
  moneyLevel = isCheckValueValid(money, check) && money >= 0 && money <= LEVEL_MONEY_CAP ? money : 0;
  updateNilaiLevel();
}

void saveCarried(SectionWriter& out) { out.put(RecordWriter().i(carriedKills).i(carriedTime).text); }

void loadCarried(SectionReader& in) {
  Fields r = in.record(2);
  const int kills = r.i(1), time = r.i(2);
  if (!in.applying || !in.ok()) return;
  carriedKills = kills < 0 ? 0 : kills;
  carriedTime = time < 0 ? 0 : time;
}

void saveProfileMoney(SectionWriter& out) { out.put(RecordWriter().i(moneygame).i(makeCheckValue(moneygame)).text); }

void loadProfileMoney(SectionReader& in) {
  Fields r = in.record(2);
  const int money = r.i(1), check = r.i(2);
  if (!in.applying || !in.ok()) return;
  moneygame = isCheckValueValid(money, check) && money >= 0 && money <= MONEY_LIMIT ? money : 0;
  updateMoneyGame();
}

bool writeLevelState() {
  const std::string path = levelSavePath();
  if (path.empty()) return false;
  SectionWriter out;
  writeSections(out, SaveFile::Level);
  return writeLevelFile(path, out.lines);
}

void saveLevel(int flag) {
  // A save flagged only when its lines are on disk: a failed write leaves
  // no flag on stale content.
  const bool saved = writeLevelState();
  noteWrite("File Level", saved ? WriteStatus::Saved : WriteStatus::Missing);
  isLoadLevel = saved ? 1 : 0;
  (void)flag;   // the caller goes to the main menu itself
  saveDataPlayer();
}

bool loadLevelState() {
  using namespace level_section_order;
  std::vector<std::string> lines;
  const std::string path = levelSavePath();
  const bool read = readLevelFile(path, lines);
  if (read && restoreFrom(lines, [](SectionReader& in) { readSectionsOf(in, SaveFile::Level); }))
    return true;
  sysErrorPrint("Level save rejected => " + path);
  // The next save writes over it: the battle it held is kept beside it first.
  if (read) keepDamagedFile(path);
  isLoadLevel = 0;
  return false;
}

void saveContinue() {
  const std::string path = checkpointPath();
  SectionWriter out;
  if (!path.empty()) writeSections(out, SaveFile::Checkpoint);
  noteWrite("File Continue", writeLevelFile(path, out.lines) ? WriteStatus::Saved : WriteStatus::Missing);
}

void loadContinue() {
  using namespace level_section_order;
  std::vector<std::string> lines;
  if (!readLevelFile(checkpointPath(), lines)) return;
  restoreFrom(lines, [](SectionReader& in) { readSectionsOf(in, SaveFile::Checkpoint); });
}

void loadContinueCarried() {
  using namespace level_section_order;
  std::vector<std::string> lines;
  if (!readLevelFile(checkpointPath(), lines)) return;
  restoreFrom(lines, [](SectionReader& in) { readCheckpoint(in, false); });
}

void loadClipTeaser() {
  using namespace level_section_order;
  std::vector<std::string> lines;
  if (!readLevelFile(CLIP_TEASER_PATH, lines)) return;
  restoreFrom(lines, [](SectionReader& in) { readSectionsOf(in, SaveFile::Clip); });
}
