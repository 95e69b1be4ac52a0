// The garden's and the pens' save files: writers, readers and their sections.
#include "farm/farm_saves.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "battle/control/level_sections.h"
#include "farm/garden_day.h"
#include "farm/garden_crops.h"
#include "farm/garden_scene.h"
#include "farm/ranch_kinds.h"
#include "farm/ranch_scene.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/progress_slots.h"
#include "persist/save_file.h"
#include "platform/sys.h"
#include "battle/control/level_timer.h"
#include "shell/balloons.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/text_helpers.h"

namespace farm_saves {

// Caps the crop count and the balloon count read from a garden file. A count above it is clamped
// to it and marks the file damaged.
constexpr int kGardenCells = GRID_ROWS * GRID_COLS;   // 78: no more crops or balloons than cells
constexpr int kDaySeconds = 86399;
// Each kind of record needs at least this many comma-separated fields. A shorter record is still
// read off the file, but it is dropped and marks the file damaged.
constexpr int kCropFields = 23, kBalloonFields = 7, kAnimalFields = 16, kTroughFields = 7, kProductFields = 6;
constexpr int kButtonFields = 7, kDwarfFields = 14;
// Where a stored position may lie, and the most game seconds a stamp holds.
constexpr float kLeftmost = SAVE_X_LO, kRightmost = SAVE_X_HI, kTopmost = SAVE_Y_LO, kBottommost = SAVE_Y_HI;
// Game-second stamps (currWaktuGame, activeCounter) are clamped to plus or minus this value when
// read back.
constexpr float kMostSeconds = 1000000;

// A scene with no suffix returns nullptr, so farmSavePath gives an empty path. Writing then
// reports Missing, and reading fails without touching disk.
const char* suffixOf(int scene) {
  switch (scene) {
    case LEV_GARDEN: return "_garden.lev";
    case LEV_RANCH_SHEEPFOLD: return "_sheepfold.lev";
    case LEV_RANCH_COWHOUSE: return "_cowhouse.lev";
    case LEV_RANCH_HENHOUSE: return "_henhouse.lev";
    default: return nullptr;
  }
}

// Only these three scenes are written by saveRanch. Any other scene just saves the player data.
bool isPen(int scene) {
  return scene == LEV_RANCH_SHEEPFOLD || scene == LEV_RANCH_COWHOUSE || scene == LEV_RANCH_HENHOUSE;
}

// A damaged file's lines, taken one by one: a missing line ends what is
// read. Whatever does not hold up (a missing line, a junk count or field, a
// value outside its set, a record short of fields or of another kind) marks
// the file damaged.
struct LineCursor {
  const std::vector<std::string>& lines;
  size_t pos;
  bool& damaged;   // the whole file's
  // Running past the last line marks the whole file damaged. Every later section then reads as
  // missing.
  std::optional<std::string> next() {
    if (pos >= lines.size()) {
      damaged = true;
      return std::nullopt;
    }
    return lines[pos++];
  }
  // A count line held to [0, most]; missing or junk reads as 0.
  int count(int most) {
    auto line = next();
    int n = 0;
    if (!line || !parseSaveInt(*line, n) || n < 0 || n > most) {
      damaged = true;
      return line && parseSaveInt(*line, n) ? std::clamp(n, 0, most) : 0;
    }
    return n;
  }
};

// One stored record: each field parsed on its own, with a fallback; a
// fallback taken marks the file damaged.
struct Record {
  // The raw fields of one line. The accessors below take 1-based field numbers, in the order the
  // matching writer put them.
  std::vector<std::string> f;
  bool whole = false;   // at least the record's width of fields
  bool* damaged = nullptr;
  void fault() const {
    if (damaged) *damaged = true;
  }
  // An n of 0, an n past the last field, or text that does not parse all give the fallback and
  // mark damage.
  int i(size_t n, int fallback) const {
    int v = 0;
    if (n >= 1 && n <= f.size() && parseSaveInt(f[n - 1], v)) return v;
    fault();
    return fallback;
  }
  float fl(size_t n, float fallback) const {
    float v = 0;
    if (n >= 1 && n <= f.size() && parseSaveFloat(f[n - 1], v)) return v;
    fault();
    return fallback;
  }
  // An int that must be one of a set, else the fallback.
  int oneOf(size_t n, std::initializer_list<int> set, int fallback) const {
    const int v = i(n, fallback);
    if (std::find(set.begin(), set.end(), v) != set.end()) return v;
    fault();
    return fallback;
  }
  // The fallback is clamped too. std::max guards an empty range: for example, hi = maxFrame - 1 =
  // -1 becomes the range [0, 0], so the result is 0.
  int clamp(size_t n, int lo, int hi, int fallback) const {
    const int v = i(n, fallback);
    if (v < lo || v > hi) fault();
    return std::clamp(v, lo, std::max(lo, hi));
  }
  float clampF(size_t n, float lo, float hi, float fallback) const {
    const float v = fl(n, fallback);
    if (v < lo || v > hi) fault();
    return std::clamp(v, lo, std::max(lo, hi));
  }
  // Text that is not a date in isDateText's form is replaced by the system's current date.
  std::string date(size_t n) const {
    if (n >= 1 && n <= f.size() && isDateText(f[n - 1])) return f[n - 1];
    fault();
    return sysCurrentDate();
  }
};

// Splits on every comma and keeps empty fields, so "1,,2" gives three fields, the middle one
// empty. A record short of width is still returned, so the caller can skip it and keep its place
// in the file.
std::optional<Record> record(LineCursor& in, size_t width) {
  auto line = in.next();
  if (!line) return std::nullopt;
  Record r;
  r.damaged = &in.damaged;
  size_t from = 0;
  while (true) {
    const size_t comma = line->find(',', from);
    r.f.push_back(line->substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  r.whole = r.f.size() >= width;
  if (!r.whole) in.damaged = true;
  return r;
}

// Reads `n` records of a section; a short file ends it.
std::vector<Record> records(LineCursor& in, int n, size_t width) {
  std::vector<Record> out;
  for (int k = 0; k < n; ++k) {
    auto r = record(in, width);
    if (!r) break;
    if (r->whole) out.push_back(std::move(*r));
  }
  return out;
}

// Seven fields, matching kBalloonFields: field 1 row or slot, 2 column, 3 kind, 4 x, 5 y, 6 frame,
// 7 draw flag. Both readers use these positions.
RecordWriter balloonRecord(const TBallonTextPlant& b) {
  return std::move(RecordWriter().i(b.noBaris).i(b.noKolom).i(b.tipe).f(b.x).f(b.y).i(b.currFrame).i(b.isDraw));
}

// Writes the single shared ballonTextPlant_List. The garden and the pens each write it right after
// their main records.
void putBalloons(SectionWriter& out) {
  out.count(static_cast<size_t>(ballonTextPlant_List.count()));
  for (auto b : ballonTextPlant_List) out.put(balloonRecord(*b).text);
}

// Writes the place's file: Missing (never made), Failed (the old file stands) or Saved.
WriteStatus writePlace(int scene, const std::vector<std::string>& lines, const char* label) {
  // checkSaveTarget decides Saved or Failed before anything is written. Only a target judged Saved
  // is then actually written.
  const std::string path = farmSavePath(scene);
  WriteStatus st = path.empty() ? WriteStatus::Missing : checkSaveTarget(path);
  if (st == WriteStatus::Saved) st = writeLevelFile(path, lines) ? WriteStatus::Saved : WriteStatus::Failed;
  noteWrite(label, st);
  return st;
}

// The common end of both saves.
void savePlace(int scene, int mode, const std::vector<std::string>& lines, const char* label) {
  // Index into arrIsLoadLevel_Garden: the garden is 0, and each pen counts from the sheepfold's
  // scene value, starting at 1.
  const int p = scene == LEV_GARDEN ? 0 : scene - LEV_RANCH_SHEEPFOLD + 1;
  switch (writePlace(scene, lines, label)) {
    case WriteStatus::Saved:
      // A successful write marks the level as loadable and records which place was saved.
      isLoadLevel = 1;
      SetIsLoadGarden(scene);
      break;
    case WriteStatus::Failed:
      // The old file stands: its place keeps restoring it.
      isLoadLevel = arrIsLoadLevel_Garden[p];
      break;
    case WriteStatus::Missing: break;
  }
  // Mode 1 leaves for the main menu after saving. Player data is saved whatever the file write's
  // outcome.
  if (mode == 1) currLevelName = LEV_MAINMENU;
  saveDataPlayer();
}

// Fails without reading when the place or the profile gives no path.
bool readPlace(int scene, std::vector<std::string>& lines) {
  const std::string path = farmSavePath(scene);
  return !path.empty() && readLevelFile(path, lines);
}

}  // namespace farm_saves

using namespace farm_saves;

// Accepts only "day month year" joined by single spaces. The day is 1 to 31 in at most two digits,
// the month is a three-letter English abbreviation, and the year has exactly four digits. The
// final comparison rejects padding or extra text around the parts.
bool isDateText(const std::string& text) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string d = dateDay(text), m = dateMonth(text), y = dateYear(text);
  int day = 0, year = 0;
  if (!parseSaveInt(d, day) || day < 1 || day > 31 || d.size() > 2) return false;
  if (!parseSaveInt(y, year) || y.size() != 4 || year < 1) return false;
  if (std::none_of(std::begin(kMonths), std::end(kMonths), [&](const char* k) { return m == k; })) return false;
  return text == d + " " + m + " " + y;
}

// Path is the profile folder, then the profile name, then the place's suffix. Without a known
// place or a profile name it is empty.
std::string farmSavePath(int scene) {
  const char* suffix = suffixOf(scene);
  if (!suffix || currProfileName.empty()) return "";
  return profileFolderPath(currProfileName) + currProfileName + suffix;
}

// --- the pens -----------------------------------------------------------------------------------

void saveRanchAnimals(SectionWriter& out) {
  // Sixteen fields per animal. applyAnimal reads them by position: 1 kind, 2 slot, 5 frame, 6
  // onward the states, counters and start date. The pen's balloons follow.
  out.count(static_cast<size_t>(ranch_TernakAnim_List.count()));
  for (auto a : ranch_TernakAnim_List)
    out.put(RecordWriter()
                .i(a->tipe).i(a->noUrut).f(a->x).f(a->y)
                .i(a->currFrame).i(a->isDraw).i(a->state).i(a->stepTumbuh).i(a->jmlMakan).i(a->jmlWol)
                .f(a->hungerCounter).f(a->currWaktuGame).i(a->dayCounter).i(a->dayTime).i(a->stateact)
                .t(a->tahunAwal)
                .text);
  putBalloons(out);
}

// Seven fields per trough. On load only kind, slot, draw flag and empty flag are used.
void saveRanchFodder(SectionWriter& out) {
  out.count(static_cast<size_t>(ranch_Fodder_List.count()));
  for (auto f : ranch_Fodder_List)
    out.put(RecordWriter().i(f->tipe).i(f->noUrut).f(f->x).f(f->y).i(f->currFrame).i(f->isDraw).i(f->isEmpty).text);
}

void saveRanchProducts(SectionWriter& out) {
  out.count(static_cast<size_t>(ranch_Product_List.count()));
  for (auto p : ranch_Product_List)
    out.put(RecordWriter().i(p->tipe).i(p->noUrut).f(p->x).f(p->y).i(p->currFrame).i(p->isDraw).text);
}

// Section order is animals, balloons, troughs, products. readPen reads them back in the same
// order.
std::vector<std::string> writeRanchState() {
  SectionWriter out;
  saveRanchAnimals(out);
  saveRanchFodder(out);
  saveRanchProducts(out);
  return out.lines;
}

// The pen saved is taken from the current level. Outside a pen only the player data is written.
void saveRanch(int mode) {
  const int scene = currLevelName;
  if (!isPen(scene)) {
    saveDataPlayer();
    return;
  }
  savePlace(scene, mode, writeRanchState(), "File Ranch");
}

namespace farm_saves {

struct PenRead {
  std::vector<Record> animals, balloons, troughs, products;
};

// Each section's count is capped at the pen's slot count, so one bad count cannot pull in more
// records than the pen has slots.
PenRead readPen(LineCursor& in, const RanchPenRow& pen) {
  PenRead r;
  r.animals = records(in, in.count(pen.slotCount), kAnimalFields);
  r.balloons = records(in, in.count(pen.slotCount), kBalloonFields);
  r.troughs = records(in, in.count(pen.slotCount), kTroughFields);
  r.products = records(in, in.count(pen.slotCount), kProductFields);
  return r;
}

// Any kind other than 1511 or 1522 reads the chicken stock. The value is taken through
// guardedValue.
int ownedOf(int kind) {
  if (kind == 1511) return guardedValue(arrStockSheep[0]);
  if (kind == 1522) return guardedValue(arrStockCow[0]);
  return guardedValue(arrStockChicken[0]);
}
int capacityOf(int kind) { return kind == 1511 ? maxSheep : kind == 1522 ? maxCow : maxChicken; }

// Returns the first object with that kind and slot, or nullptr when none matches.
template <class T>
std::shared_ptr<T> inSlot(const TList<T>& list, int tipe, int slot) {
  for (auto o : list)
    if (o->tipe == tipe && o->noUrut == slot) return o;
  return nullptr;
}

// The order matters. The position is set from the slot, then changeImage picks the strip for
// stateact, and only then is the stored frame clamped to that strip's maxFrame.
void applyAnimal(TRanch_TernakAnim& a, const Record& r, const RanchKindRow& k) {
  a.isDraw = r.oneOf(6, {0, 1}, 1);
  a.state = r.oneOf(7, {1, 3, 4}, 1);
  a.stepTumbuh = r.oneOf(8, {1, 2, 3}, 1);
  const int meals = r.i(9, 0);
  // Meals of 0 to 5 are kept, as is the kind's ready marker. Anything else resets to 0.
  a.jmlMakan = (meals >= 0 && meals <= 5) || meals == k.readyMarker ? meals : 0;
  // A product waits only for an adult.
  if (a.jmlMakan == k.readyMarker && a.stepTumbuh != 3) a.jmlMakan = 0;
  a.jmlWol = r.clamp(10, 0, 5, 0);
  // A missing or bad hunger counter falls back to a full hungerTime.
  a.hungerCounter = r.clampF(11, 0, a.hungerTime, a.hungerTime);
  a.currWaktuGame = r.clampF(12, -kMostSeconds, kMostSeconds, 0);
  // A missing day counter falls back to the current second of the day, which keeps the value
  // within 0 to 86399.
  a.dayCounter = r.clamp(13, 0, kDaySeconds, daySecondsNow());
  a.dayTime = r.clamp(14, 0, 10800, 10800);
  a.stateact = r.oneOf(15, {1, 3, 4, 7, 8}, 1);
  // The machine strip belongs to an animal being collected from.
  if (a.stateact == 8 && (a.state != 4 || k.machine == 0)) a.stateact = 1;
  a.tahunAwal = a.tahunBaru = r.date(16);
  a.setPosTernak(a.noUrut);
  a.changeImage(a.stateact);
  a.currFrame = std::clamp(r.i(5, 0), 0, std::max(0, a.maxFrame - 1));
}

}  // namespace farm_saves

bool applyRanchLines(const std::vector<std::string>& lines) {
  // A scene with no pen row, or a pen with no kind row, has nothing to read and counts as
  // undamaged.
  const RanchPenRow* pen = ranchPen(currLevelName);
  if (!pen) return true;
  const RanchKindRow* k = ranchKind(pen->animal);
  if (!k) return true;
  bool damaged = false;
  LineCursor in{lines, 0, damaged};
  const PenRead read = readPen(in, *pen);
  // Current animals are removed only when the file gives at least one whole animal record. An
  // empty or fully broken section keeps the pen as it is.
  if (!read.animals.empty()) {
    for (auto a : ranch_TernakAnim_List) a->removeFromPen();
    ranch_TernakAnim_List.clear();
  }
  const int owned = ownedOf(pen->animal);
  const int capacity = std::min(capacityOf(pen->animal), pen->slotCount);
  std::set<int> taken;
  for (const Record& r : read.animals) {
    // Stops once the list holds as many animals as the profile owns. Extra records are ignored
    // without marking damage.
    if (ranch_TernakAnim_List.count() >= owned) break;
    const int slot = r.i(2, 0);
    const int index = ranchSlotIndex(*pen, slot);
    // Another pen's animal, a slot the pen has not or one taken twice; the
    // pen's capacity and the animals owned are the profile's to say.
    if (r.i(1, 0) != pen->animal || index < 0 || taken.count(slot)) {
      damaged = true;
      continue;
    }
    // A valid slot beyond the pen's usable capacity is skipped silently. The capacity is the
    // smaller of the profile limit and the pen's slot count.
    if (index >= capacity) continue;
    auto a = TRanch_TernakAnim::Generate(pen->animal, slot);
    if (!a) continue;
    taken.insert(slot);
    applyAnimal(*a, r, *k);
  }
  // Balloons go to the animals' own; a balloon of no animal is dropped.
  std::set<int> placed;
  // Balloons are never created here. Only an existing balloon whose noBaris equals a loaded
  // animal's slot is updated, and a slot's second record is refused.
  for (const Record& r : read.balloons) {
    const int slot = r.i(1, 0), kind = r.i(3, 0);
    if (placed.count(slot) || !isBalloonKind(kind)) damaged = true;
    if (!taken.count(slot) || placed.count(slot) || !isBalloonKind(kind)) continue;
    for (auto b : ballonTextPlant_List) {
      if (b->noBaris != slot) continue;
      b->resetTipe(kind);
      b->x = r.clampF(4, kLeftmost, kRightmost, b->x);
      b->y = r.clampF(5, kTopmost, kBottommost, b->y);
      b->currFrame = r.clamp(6, 0, std::max(0, b->maxframe - 1), 0);
      b->isDraw = r.oneOf(7, {0, 1}, b->isDraw);
      placed.insert(slot);
      break;
    }
  }
  // Picks each animal's strip again from its stateact once the balloon records have been applied.
  for (auto a : ranch_TernakAnim_List) a->changeImage(a->stateact);
  // A trough record must name an existing trough by kind and slot, or the file is marked damaged.
  // Its frame always restarts at 0.
  for (const Record& r : read.troughs) {
    auto f = inSlot(ranch_Fodder_List, r.i(1, 0), r.i(2, 0));
    if (!f) {
      damaged = true;
      continue;
    }
    f->currFrame = 0;
    f->isDraw = r.oneOf(6, {0, 1}, 0);
    f->isEmpty = r.oneOf(7, {0, 1}, 1);
    f->setPosFodder(f->noUrut);
  }
  // Unlike troughs, an unmatched product is skipped without marking damage. A matched one is
  // placed at the animal sharing its slot.
  for (const Record& r : read.products) {
    auto p = inSlot(ranch_Product_List, r.i(1, 0), r.i(2, 0));
    if (!p) continue;
    p->currFrame = r.clamp(5, 0, 1, 0);
    p->isDraw = r.oneOf(6, {0, 1}, 0);
    for (auto a : ranch_TernakAnim_List)
      if (a->noUrut == p->noUrut) p->setPosProduct(p->noUrut, a->x, a->y);
  }
  return !damaged;
}

// A missing file leaves the pen as built. A damaged one is reported, but whatever was applied
// stays.
void loadRanchState() {
  std::vector<std::string> lines;
  if (!readPlace(currLevelName, lines)) return;
  if (!applyRanchLines(lines)) reportDamaged(farmSavePath(currLevelName));
}

// --- the garden -----------------------------------------------------------------------------------

void saveGardenPlants(SectionWriter& out) {
  // Twenty-three fields per crop, read back by applyCrop in the same positions. Field 3 is the
  // crop type, and field 4 is the slot.
  out.count(static_cast<size_t>(garden_PlantAnim_List.count()));
  for (auto p : garden_PlantAnim_List)
    out.put(RecordWriter()
                .i(p->noBaris).i(p->noKolom).i(p->tipe).i(p->noUrut)
                .i(p->currFrame).i(p->maxFrame).i(p->currFrameSiapPanen).i(p->currFrameKilau2)
                .i(p->state).i(p->stateact).i(p->isDraw).i(p->tipeTool).i(p->hp)
                .i(p->stepTumbuh).i(p->toolDibutuhkan)
                .f(p->delayKenaHit).f(p->growCounter).f(p->growTime).f(p->currWaktuGame)
                .i(p->needMoreWater).i(p->dayCounter).i(p->dayTime).t(p->tahunAwal)
                .text);
  putBalloons(out);
}

// Two fixed records with no count line: the button's seven fields, then the dwarf's fourteen. The
// dwarf's x values go through the writer's x(), and the load reverses this through the screenX
// helpers.
void saveGardenDwarf(SectionWriter& out) {
  const TGarden_BtnKurcaci& b = garden_BtnKurcaci;
  out.put(RecordWriter()
              .i(b.currFrame).i(b.isDiklik).i(b.isDraw).i(b.isAvaiable)
              .f(b.loadingCounter).f(b.currWaktuGame).t(b.tahunAwal)
              .text);
  const TGarden_AnimKurcaci& d = garden_AnimKurcaci;
  out.put(RecordWriter()
              .x(d.x).f(d.y).x(d.xTujuan).f(d.yTujuan)
              .i(d.noBaris).i(d.noKolom)
              .i(d.currFrame).i(d.maxFrame).i(d.isDraw).i(d.state)
              .f(d.activeCounter).f(d.currWaktuGame)
              .i(d.arahJalan)
              .f(d.speed)
              .text);
}

// Sections in the order applyGardenLines expects: crops, balloons, obstacles, farm tools, harvest
// flights, then the dwarf records.
std::vector<std::string> writeGardenState() {
  SectionWriter out;
  saveGardenPlants(out);
  saveObstacles(out);
  saveAnimFarmTools(out);
  saveAnimPanenBuah(out);
  saveGardenDwarf(out);
  return out.lines;
}

void saveGarden(int mode) {
  if (currLevelName != LEV_GARDEN) {
    saveDataPlayer();
    return;
  }
  savePlace(LEV_GARDEN, mode, writeGardenState(), "File Garden");
}

namespace farm_saves {

bool openGardenCell(int row, int column) {
  return row >= 0 && row < GRID_ROWS && column >= 0 && column < GRID_COLS && arrGrid[row][column] == 0;
}

// maxFrame is read first because the current frame is bounded by it. The hp range also depends on
// the plant's maxhp.
void applyCrop(TGarden_PlantAnim& p, const Record& r) {
  p.maxFrame = r.clamp(6, 1, 40, p.maxFrame);
  p.currFrame = r.clamp(5, 0, std::max(0, p.maxFrame), p.currFrame);
  p.currFrameSiapPanen = r.clamp(7, 0, 40, 0);
  p.currFrameKilau2 = r.clamp(8, 0, 40, 0);
  p.state = r.oneOf(9, {0, 1, 3, 4}, 3);
  p.stateact = r.oneOf(10, {0, 4}, 0);
  p.isDraw = r.oneOf(11, {0, 1}, 1);
  p.tipeTool = r.oneOf(12, {600, 631, 661}, 600);
  p.hp = r.clamp(13, 0, p.maxhp, p.maxhp);
  p.stepTumbuh = r.oneOf(14, {1, 2, 3, 4}, 1);
  p.toolDibutuhkan = r.oneOf(15, {611, 671, 681}, 671);
  // Counters step down by a whole one while above 0, so end a little below it.
  p.delayKenaHit = r.clampF(16, -1, 1000, 0);
  p.growCounter = r.clampF(17, -1, 100000, 0);
  p.growTime = r.clampF(18, 0, 100000, p.growTime);
  p.currWaktuGame = r.clampF(19, -kMostSeconds, kMostSeconds, 0);
  p.needMoreWater = r.oneOf(20, {0, 1}, 0);
  p.dayCounter = r.clamp(21, 0, kDaySeconds, daySecondsNow());
  p.dayTime = r.clamp(22, 0, 10800, 10800);
  p.tahunAwal = p.tahunBaru = r.date(23);
  // Harvested once: it grows on its re-harvest strip, and sparkles on its
  // second sparkle where its kind has one.
  if (p.stateact == 4) p.takeRegrowthSparkle();
  if (p.stepTumbuh == 4 && p.stateact == 4 && p.imageReHarvest != 0) p.image = p.imageReHarvest;
}

// The dwarf's strip follows his state, walking the way he faced.
void dwarfStrip(TGarden_AnimKurcaci& d) {
  switch (d.state) {
    case 4: d.image = d.imageAction; d.maxFrame = d.maxFrameAction; break;
    case 1:
      switch (d.arahJalan) {
        case 1: d.image = d.imageWalkUp; d.maxFrame = d.maxFrameWalkUp; break;
        case 2: d.image = d.imageWalkDown; d.maxFrame = d.maxFrameWalkDown; break;
        case 3:
        case 4: d.image = d.imageWalkSide; d.maxFrame = d.maxFrameWalkSide; break;
        case 5:
        case 6: d.image = d.imageWalkSideUp; d.maxFrame = d.maxFrameWalkSideUp; break;
        default: d.image = d.imageWalkSideDown; d.maxFrame = d.maxFrameWalkSideDown; break;
      }
      break;
    default: d.image = d.imageIdle; d.maxFrame = d.maxFrameIdle; break;
  }
  // Keeps maxFrame at least 1, so a later clamp to maxFrame - 1 cannot get an empty range.
  d.maxFrame = std::max(1, d.maxFrame);
}

}  // namespace farm_saves

bool applyGardenLines(const std::vector<std::string>& lines) {
  // Read: the garden's own crop and balloon records, then the shared
  // sections checked whole by their owners, then the dwarf.
  bool damaged = false;
  LineCursor in{lines, 0, damaged};
  const std::vector<Record> crops = records(in, in.count(kGardenCells), kCropFields);
  const std::vector<Record> balloons = records(in, in.count(kGardenCells), kBalloonFields);
  // Where the shared sections begin. Both the check pass and the apply pass restart from here.
  const size_t shared = in.pos;
  SectionReader check{lines};
  check.pos = shared;
  // The first pass only walks the shared sections to test them and to find where the dwarf records
  // start. Nothing is changed yet.
  check.applying = false;
  loadObstacles(check);
  loadAnimFarmTools(check);
  loadAnimPanenBuah(check);
  std::optional<Record> button, dwarf;
  // The button and dwarf lines are found only through check.pos. If the shared sections fail,
  // those records cannot be placed and are not read.
  if (check.ok()) {
    LineCursor rest{lines, check.pos, damaged};
    button = record(rest, kButtonFields);
    dwarf = record(rest, kDwarfFields);
  } else {
    damaged = true;
  }

  // Apply.
  const int loading = isLoadingLevel;
  // Loading is flagged for the whole apply step, and the caller's value is restored at the end.
  isLoadingLevel = 1;
  // Existing crops are removed, and their grid cells freed, only when the file gives at least one
  // whole crop record.
  if (!crops.empty()) {
    for (auto p : garden_PlantAnim_List)
      if (p->noBaris >= 0 && p->noBaris < GRID_ROWS && p->noKolom >= 0 && p->noKolom < GRID_COLS)
        arrGrid[p->noBaris][p->noKolom] = 0;
    garden_PlantAnim_List.clear();
  }
  for (const Record& r : crops) {
    const int row = r.i(1, -1), column = r.i(2, -1), tipe = r.i(3, 0);
    const int seed = TGarden_PlantAnim::getTipeBag(tipe);
    // An unknown crop, a cell off the grid or one taken twice; a closed
    // cell is the garden's own to say.
    const bool onGrid = row >= 0 && row < GRID_ROWS && column >= 0 && column < GRID_COLS;
    // A cell holding -25 does not mark damage. It is still not open, so the crop is skipped
    // without a fault.
    if (seed == 0 || !onGrid || (arrGrid[row][column] != 0 && arrGrid[row][column] != -25)) damaged = true;
    if (seed == 0 || !openGardenCell(row, column)) continue;
    // The stored slot is held to 1 to 4, and a bad one falls back to 1.
    auto p = TGarden_PlantAnim::Generate(row, column, seed, r.clamp(4, 1, 4, 1));
    if (p) applyCrop(*p, r);
  }
  // Balloons are rebuilt only from crops loaded above. A record with no crop at its cell is
  // dropped without marking damage.
  if (!balloons.empty()) ballonTextPlant_List.clear();
  std::set<std::pair<int, int>> placed;
  for (const Record& r : balloons) {
    const int row = r.i(1, -1), column = r.i(2, -1), kind = r.i(3, 0);
    std::shared_ptr<TGarden_PlantAnim> owner;
    for (auto p : garden_PlantAnim_List)
      if (p->noBaris == row && p->noKolom == column) owner = p;
    if (!isBalloonKind(kind) || placed.count({row, column})) damaged = true;
    if (!owner || !isBalloonKind(kind) || placed.count({row, column})) continue;
    placed.insert({row, column});
    auto b = TBallonTextPlant::Generate(row, column, 0, 0, kind);
    b->x = r.clampF(4, kLeftmost, kRightmost, owner->x);
    b->y = r.clampF(5, kTopmost, kBottommost, owner->y);
    b->currFrame = r.clamp(6, 0, std::max(0, b->maxframe - 1), 0);
    b->isDraw = r.oneOf(7, {0, 1}, 0);
    b->x = owner->x;
  }
  // The shared sections are applied only when the check pass read them whole. Otherwise the
  // current obstacles, tools and harvest flights remain.
  if (check.ok()) {
    SectionReader apply{lines};
    apply.pos = shared;
    loadObstacles(apply);
    loadAnimFarmTools(apply);
    loadAnimPanenBuah(apply);
  }
  if (button && button->whole) {
    TGarden_BtnKurcaci& b = garden_BtnKurcaci;
    b.currFrame = button->clamp(1, 0, b.maxFrame - 1, b.currFrame);
    // The button is never restored as pressed, whatever the file says.
    b.isDiklik = 0;
    b.isDraw = button->oneOf(3, {0, 1}, 1);
    b.isAvaiable = button->oneOf(4, {0, 1}, b.isAvaiable);
    b.loadingCounter = button->clampF(5, 0, static_cast<float>(kDaySeconds), 0);
    b.currWaktuGame = button->clampF(6, -kMostSeconds, kMostSeconds, 0);
    b.tahunAwal = b.tahunBaru = button->date(7);
  }
  // Position and state come before the frame, because dwarfStrip sets the maxFrame that the frame
  // is clamped against.
  if (dwarf && dwarf->whole) {
    TGarden_AnimKurcaci& d = garden_AnimKurcaci;
    auto x = [&](size_t n, float fallback) {
      return SectionReader::screenX(dwarf->clampF(n, kLeftmost, kRightmost, fallback));
    };
    d.x = x(1, SectionWriter::screenX(d.x));
    d.y = dwarf->clampF(2, kTopmost, kBottommost, d.y);
    d.xTujuan = x(3, SectionWriter::screenX(d.xTujuan));
    d.yTujuan = dwarf->clampF(4, kTopmost, kBottommost, d.yTujuan);
    d.noBaris = dwarf->clamp(5, 0, GRID_ROWS - 1, 0);
    d.noKolom = dwarf->clamp(6, 0, GRID_COLS - 1, 0);
    d.state = dwarf->oneOf(10, {0, 1, 4}, 0);
    d.arahJalan = dwarf->clamp(13, 1, 8, 2);
    dwarfStrip(d);
    d.currFrame = dwarf->clamp(7, 0, d.maxFrame - 1, 0);
    d.isDraw = dwarf->oneOf(9, {0, 1}, 0);
    d.activeCounter = dwarf->clampF(11, -kMostSeconds, kMostSeconds, 0);
    d.currWaktuGame = dwarf->clampF(12, -kMostSeconds, kMostSeconds, 0);
    d.speed = dwarf->clampF(14, 0, 64, 8);
  }
  isLoadingLevel = loading;
  return !damaged;
}

// A missing garden file changes nothing. A damaged one is reported after its usable parts have
// been applied.
void loadGardenState() {
  std::vector<std::string> lines;
  if (!readPlace(LEV_GARDEN, lines)) return;
  if (!applyGardenLines(lines)) reportDamaged(farmSavePath(LEV_GARDEN));
}
