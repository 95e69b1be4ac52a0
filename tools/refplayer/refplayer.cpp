// The reference player (see refplayer.h). Each pass of the loop it looks at
// the game's state and, when its last input has been seen, puts one pointer
// move, click or key into the headless backend's script for the next frame.
#include "refplayer.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/boar_mania.h"
#include "battle/control/catapult.h"
#include "battle/control/defenders.h"
#include "battle/control/dwarf.h"
#include "battle/control/extra_games.h"
#include "battle/control/farm_tools.h"
#include "battle/control/item_drops.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/control/obstacles.h"
#include "battle/control/powers.h"
#include "battle/control/world.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/game_over.h"
#include "battle/panels/new_item.h"
#include "battle/panels/pause_panel.h"
#include "battle/panels/start_texts.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/panels/weapon_choice.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "kinds/weapons.h"
#include "frontend/guide_book.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "shell/asset_loaders.h"
#include "shell/cursor.h"
#include "shell/farmer.h"
#include "shell/field_rules.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/level_played.h"
#include "shell/place_marker.h"
#include "shell/screen_mode.h"
#include "support/level_entry.h"

namespace refplayer {

namespace {

// --- levels and their names ----------------------------------------------------------

struct ModeName {
  const char* name;
  int mode;
  int round;
  int cards;    // seasons or cards (0: numbered games or sets)
  int levels;   // levels in each
};
constexpr ModeName kModes[] = {
    {"story", MODE_BATTLE, 0, 5, 10},        {"more1", MODE_MORE_BATTLE, 1, 5, 10},
    {"more2", MODE_MORE_BATTLE, 2, 5, 10},   {"nightmare", MODE_NIGHTMARE, 0, 5, 5},
    {"harvest", MODE_HARVEST, 0, 5, 5},      {"defense", MODE_DEFENSE, 0, 5, 5},
    {"catapult", MODE_CATAPULT, 0, 5, 1},    {"boarmania", MODE_BOARMANIA, 0, 5, 3},
    {"unlimited", MODE_UNLIMITED, 0, 0, 10}, {"extra", MODE_EXTRAGAMES, 0, 0, 10},
    {"special", MODE_SPECIALGAMES, 0, 0, 10},
};

const ModeName* modeRow(const Level& at) {
  for (const auto& m : kModes)
    if (m.mode == at.mode && (m.round == 0 || m.round == at.round)) return &m;
  return nullptr;
}
const ModeName* modeNamed(const std::string& name) {
  for (const auto& m : kModes)
    if (name == m.name) return &m;
  return nullptr;
}

}  // namespace

std::string nameOf(const Level& at) {
  const ModeName* m = modeRow(at);
  std::string s = m ? m->name : "?";
  if (at.mode == MODE_EXTRAGAMES || at.mode == MODE_SPECIALGAMES) return s + " " + std::to_string(at.game);
  if (at.mode == MODE_UNLIMITED || at.mode == MODE_CATAPULT)
    return s + " " + std::to_string(at.mode == MODE_UNLIMITED ? at.level : at.season);
  return s + " " + std::to_string(at.season) + "-" + std::to_string(at.level);
}

bool parseLevel(const std::string& text, Level& at) {
  std::istringstream in(text);
  std::string mode, pos;
  in >> mode >> pos;
  const ModeName* m = modeNamed(mode);
  if (!m || pos.empty()) return false;
  at = Level{};
  at.mode = m->mode;
  at.round = m->round;
  int a = 0, b = 0;
  char dash = 0;
  std::istringstream p(pos);
  p >> a;
  if (p >> dash >> b) {
    if (dash != '-' || m->cards == 0) return false;
  } else if (m->cards != 0 && m->levels != 1) {
    return false;
  }
  if (m->mode == MODE_EXTRAGAMES || m->mode == MODE_SPECIALGAMES) {
    at.game = a;
    return a >= 1 && a <= gamerules::gameCount(m->mode);
  }
  if (m->mode == MODE_UNLIMITED) {
    at.level = a;
    return a >= 1 && a <= m->levels;
  }
  if (m->levels == 1) {
    at.season = a;
    at.level = 1;
    return a >= 1 && a <= m->cards;
  }
  at.season = a;
  at.level = b;
  return a >= 1 && a <= m->cards && b >= 1 && b <= m->levels;
}

std::vector<Level> levelsOf(const std::string& text) {
  std::vector<Level> out;
  Level one;
  if (parseLevel(text, one)) return {one};
  std::istringstream in(text);
  std::string mode;
  int only = 0;
  in >> mode >> only;
  const ModeName* m = modeNamed(mode);
  if (!m) return out;
  if (m->cards == 0) {
    for (int n = 1; n <= m->levels; ++n) {
      Level at;
      at.mode = m->mode;
      (m->mode == MODE_UNLIMITED ? at.level : at.game) = n;
      out.push_back(at);
    }
    return out;
  }
  for (int c = 1; c <= m->cards; ++c) {
    if (only != 0 && c != only) continue;
    for (int l = 1; l <= m->levels; ++l) {
      Level at;
      at.mode = m->mode;
      at.round = m->round;
      at.season = c;
      at.level = l;
      out.push_back(at);
    }
  }
  return out;
}

bool chained(const Level& at) {
  return at.mode == MODE_NIGHTMARE || at.mode == MODE_HARVEST || at.mode == MODE_DEFENSE ||
         at.mode == MODE_BOARMANIA || at.mode == MODE_UNLIMITED;
}

std::string reportHeader() {
  return "level          var  end    seconds  money  killed  crops-lost  closest  broke-through";
}

std::string reportLine(const Outcome& o) {
  char buf[256];
  std::string broke = o.brokeRow >= 0 ? "row " + std::to_string(o.brokeRow) + " kind " + std::to_string(o.brokeKind)
                     : o.stuckOn.empty() ? "-" : "still on the field: " + o.stuckOn;
  std::string closest = o.closest >= 0 ? std::to_string(o.closest) : "-";
  std::snprintf(buf, sizeof buf, "%-14s %-4c %-6s %7d  %5d  %6d  %10d  %7s  %s", nameOf(o.at).c_str(), o.variant,
                o.end.c_str(), o.seconds, o.money, o.killed, o.cropsLost, closest.c_str(), broke.c_str());
  return buf;
}

namespace {

// --- where things are ------------------------------------------------------------------

TWorld& W() { return battleWorld; }

// The live elements of a list, held by plain pointers for one decision (no
// frame runs meanwhile): a walk that copies no shared pointer.
template <class T>
std::vector<T*> items(const TList<T>& list) {
  std::vector<T*> out;
  list.findFirst([&](T& o) {
    out.push_back(&o);
    return false;
  });
  return out;
}

// The pointer's spot of a field cell: the dispatcher finds column k between
// arrColX[k] + 20 and arrColX[k + 1] + 20, rows 4 pixels lower.
int cellX(int column) { return (arrColX[column] + arrColX[column + 1]) / 2 + 20; }
int cellY(int row) { return (arrRowY[row] + arrRowY[row + 1]) / 2 + 4; }

// A pixel the game's hit test counts: imgPixel packs RGBA, alpha lowest.
bool solidAt(int image, int frame, int x, int y) { return (imgPixel(image, frame, x, y) & 0xff) >= 128; }

// An opaque pixel of frame `frame` of `image` drawn at (x, y), near its
// middle; false when the picture shows nothing there.
bool spotOn(int image, int frame, float x, float y, int& sx, int& sy, float scale = 1) {
  if (!imgValid(image)) return false;
  const int w = imgWidth(image), h = imgHeight(image);
  const float hx = imgHandleX(image), hy = imgHandleY(image);
  const int cx = w / 2, cy = h / 2;
  for (int r = 0; r <= std::max(w, h) / 2; r += 2)
    for (int dy = -r; dy <= r; dy += std::max(1, r))
      for (int dx = -r; dx <= r; dx += std::max(1, r)) {
        int px = cx + dx, py = cy + dy;
        if (px < 1 || py < 1 || px >= w - 1 || py >= h - 1) continue;
        bool solid = true;
        for (int k = -1; k <= 1 && solid; ++k)
          solid = solidAt(image, frame, px + k, py) && solidAt(image, frame, px, py + k);
        if (!solid) continue;
        sx = static_cast<int>(x + (static_cast<float>(px) - hx) * scale);
        sy = static_cast<int>(y + (static_cast<float>(py) - hy) * scale);
        return true;
      }
  return false;
}

// A spot of an obstacle's picture inside its own cell: the hover there hands
// over its tool and a click there puts the tool to work.
bool clearSpot(const TObstacleTanam& o, int& sx, int& sy) {
  const int img = o.image;
  if (!imgValid(img) || o.noKolom < 0 || o.noKolom > 10 || o.noBaris < 0 || o.noBaris >= GRID_ROWS) return false;
  const int x0 = arrColX[o.noKolom] + 21, x1 = arrColX[o.noKolom + 1] + 19;
  const int y0 = arrRowY[o.noBaris] + 5, y1 = arrRowY[o.noBaris + 1] + 3;
  const float hx = imgHandleX(img), hy = imgHandleY(img);
  for (int y = y1; y >= y0; y -= 3)
    for (int x = x0; x <= x1; x += 3) {
      const int px = x - static_cast<int>(o.x - hx), py = y - static_cast<int>(o.y - hy);
      if (px < 1 || py < 1 || px >= imgWidth(img) - 1 || py >= imgHeight(img) - 1) continue;
      if (!solidAt(img, o.currFrame, px, py)) continue;
      sx = x;
      sy = y;
      return true;
    }
  return false;
}

fieldrules::FieldLevel levelPlayed() { return playedFieldLevel(); }
bool plays(gamerules::Piece p) { return playingRow().piece == p; }

bool fightRuns() { return isBattleStop == 0 && isBattlePrepare == 0; }
bool lost() { return isBattleStop == 1 && isBattlePrepare == 0; }

// --- what the player knows of the weapons ------------------------------------------------

enum class Role { SHOOTER, WALL, TRAP, NONE };
struct WeaponUse {
  int bag;
  Role role;
  bool reachesAir;   // its shots also hit what straight shots pass through
};
// Shooters first, the strongest first; the weapons that strike what comes
// close after them, walls last; what needs a hand of its own (the Ginseng,
// the Banana Cannon's aim) never.
constexpr WeaponUse kWeaponUses[] = {
    {591, Role::SHOOTER, false}, {585, Role::SHOOTER, false}, {581, Role::SHOOTER, true},
    {589, Role::SHOOTER, false}, {586, Role::SHOOTER, false}, {592, Role::SHOOTER, true},
    {541, Role::SHOOTER, false}, {511, Role::SHOOTER, false}, {587, Role::SHOOTER, false},
    {593, Role::TRAP, false},    {582, Role::TRAP, false},    {561, Role::TRAP, false},
    {588, Role::TRAP, false},    {571, Role::TRAP, false},    {583, Role::TRAP, false},
    {531, Role::TRAP, false},    {594, Role::TRAP, false},    {596, Role::TRAP, false},
    {595, Role::TRAP, false},    {521, Role::TRAP, false},    {584, Role::WALL, false},
    {551, Role::WALL, false},    {590, Role::NONE, false},    {597, Role::NONE, false},
};
int weaponRank(int bag) {
  for (size_t i = 0; i < std::size(kWeaponUses); ++i)
    if (kWeaponUses[i].bag == bag) return static_cast<int>(i);
  return 1000;
}
const WeaponUse* useOf(int bag) {
  for (const auto& u : kWeaponUses)
    if (u.bag == bag) return &u;
  return nullptr;
}
Role roleOf(int bag) {
  const WeaponUse* u = useOf(bag);
  return u ? u->role : Role::NONE;
}
bool reachesAir(int bag) {
  const WeaponUse* u = useOf(bag);
  return u && u->reachesAir;
}
// What straight shots pass through: the riders high on their vehicles and
// the boss.
constexpr int kAirKinds[] = {352, 362, 372, 391, 398};
bool isAirKind(int kind) { return std::find(std::begin(kAirKinds), std::end(kAirKinds), kind) != std::end(kAirKinds); }
// How hard a boar is to stop, as a player ranks them: the riders, who jump
// the weapons, first; then the armoured and the heavy; the plain walkers last.
constexpr int kBoarStrength[] = {311, 321, 313, 331, 334, 323, 381, 361, 371, 375, 378, 342, 351, 388, 390,
                                 341, 332, 322, 376, 379, 383, 384, 387, 392, 389, 393, 394, 395, 397,
                                 362, 372, 333, 382, 391, 352};
int boarStrength(int kind) {
  for (size_t i = 0; i < std::size(kBoarStrength); ++i)
    if (kBoarStrength[i] == kind) return static_cast<int>(i);
  return 0;
}
// The riders a Cactus Holder or a Radish Pole takes the vehicle from.
constexpr int kStoppableRiders[] = {333, 382, 352, 391};
bool isStoppableRider(int kind) {
  return std::find(std::begin(kStoppableRiders), std::end(kStoppableRiders), kind) != std::end(kStoppableRiders);
}
Role roleOfWeapon(int weaponCode) { return roleOf(weaponCode + 300); }

// --- the tutorial as the player reads its hints ---------------------------------------------

enum class Do {
  NOTHING, TAKE_SEED, PLANT, TAKE_WATER_CAN, TOOL_ON_CROP, HARVEST, TAKE_WEAPON, PLACE_WEAPON, TAKE_POWER,
  NET_BOAR, PICK_DROP, TAKE_TOOL, TOOL_ON_CELL, CLICK_HINT, GUIDE, JACKPOT, HAMMER_BOAR, CHEST,
};
struct TutorStep {
  int mode, game, season, level;
  int step;
  Do what;
  int code, row, column;
};
constexpr TutorStep kTutorSteps[] = {
    {MODE_BATTLE, 0, 1, 1, 1, Do::TAKE_SEED, 411, -1, -1},
    {MODE_BATTLE, 0, 1, 1, 2, Do::PLANT, 411, 0, 0},
    {MODE_BATTLE, 0, 1, 1, 4, Do::TAKE_WATER_CAN, 671, -1, -1},
    {MODE_BATTLE, 0, 1, 1, 5, Do::TOOL_ON_CROP, 671, 0, 0},
    {MODE_BATTLE, 0, 1, 1, 7, Do::HARVEST, 0, 0, 0},
    {MODE_BATTLE, 0, 1, 2, 1, Do::GUIDE, 0, -1, -1},
    {MODE_BATTLE, 0, 1, 2, 3, Do::TAKE_WEAPON, 511, -1, -1},
    {MODE_BATTLE, 0, 1, 2, 4, Do::PLACE_WEAPON, 511, 2, 3},
    {MODE_BATTLE, 0, 1, 3, 2, Do::PICK_DROP, 711, -1, -1},
    {MODE_BATTLE, 0, 1, 3, 5, Do::TAKE_POWER, 711, -1, -1},
    {MODE_BATTLE, 0, 1, 3, 6, Do::NET_BOAR, 711, 3, -1},
    {MODE_BATTLE, 0, 1, 7, 1, Do::TAKE_TOOL, 661, -1, -1},
    {MODE_BATTLE, 0, 1, 7, 2, Do::TOOL_ON_CELL, 661, 1, 1},
    {MODE_BATTLE, 0, 1, 7, 3, Do::TAKE_TOOL, 661, -1, -1},
    {MODE_BATTLE, 0, 1, 7, 4, Do::TOOL_ON_CELL, 661, 3, 4},
    {MODE_BATTLE, 0, 2, 1, 1, Do::CLICK_HINT, 0, -1, -1},
    {MODE_BATTLE, 0, 3, 1, 1, Do::CLICK_HINT, 0, -1, -1},
    {MODE_BATTLE, 0, 4, 1, 1, Do::CLICK_HINT, 0, -1, -1},
    {MODE_BATTLE, 0, 5, 1, 1, Do::CLICK_HINT, 0, -1, -1},
    {MODE_BATTLE, 0, 5, 5, 1, Do::TAKE_TOOL, 687, -1, -1},
    {MODE_BATTLE, 0, 5, 5, 2, Do::TOOL_ON_CELL, 687, 0, 0},
    {MODE_BATTLE, 0, 5, 5, 3, Do::TAKE_SEED, 482, -1, -1},
    {MODE_BATTLE, 0, 5, 5, 4, Do::PLANT, 482, 0, 0},
    {MODE_EXTRAGAMES, 1, 0, 0, 3, Do::JACKPOT, 0, -1, -1},
    {MODE_EXTRAGAMES, 3, 0, 0, 2, Do::HAMMER_BOAR, 326, 0, -1},
    {MODE_EXTRAGAMES, 10, 0, 0, 1, Do::CHEST, 0, 0, 10},
};
const TutorStep* tutorStepNow() {
  const fieldrules::FieldLevel at = levelPlayed();
  for (const auto& s : kTutorSteps) {
    if (s.mode != at.mode || s.game != at.game || s.step != tutorStep) continue;
    if (s.mode == MODE_BATTLE && (s.season != at.season || s.level != at.level)) continue;
    return &s;
  }
  return nullptr;
}

// --- the player ---------------------------------------------------------------------------

int screenMiddleX() { return wideOffsetX() + 512; }

int gTraceEvery = 0;

bool isRipe(const TPlantAnim& p) { return p.state == 4 && p.currFrameKilau2 >= p.maxFrameKilau2 - 1; }
bool liveBoar(const TEnemyAnim& e) {
  return e.isDraw == 1 && e.hp > 0 && e.state != 0 && e.state != 7 && e.state != 8 && e.tipe != 398;
}
// A boar still to come or on the field.
bool boarLeft(const TEnemyAnim& e) { return e.hp > 0 && e.state != 7 && e.state != 8 && e.tipe != 398; }

// May a weapon bag be taken: the games that give their weapons free or
// counted take no money; the hammer game's bags are never taken.
bool bagTakable(const TBagTrap& b) {
  if (b.isDraw != 1 || b.isAvaiable != 1 || b.tipe == WEAPON_BAG_EMPTY || b.isAnimSlide == 1) return false;
  using gamerules::Bags;
  const Bags bags = playingRow().bags;
  if (plays(gamerules::Piece::HAMMER)) return false;
  if (gamerules::bagsOfTheGame(bags) && bags != Bags::HARVESTS) return true;
  return moneyLevel - b.hargaBeli >= 0;
}

// What a row needs next: damage against what walks (ground), against what
// straight shots pass through (air), or a weapon that takes a rider's
// vehicle (stopper).
enum class Need { NONE, GROUND, AIR, STOPPER };

bool isClearingTool(int code) { return code == 631 || code == 621 || code == 641 || code == 651; }

// The field's cells the held code may use, by the game's own rules.
bool cellTakes(int row, int column, int code) {
  const fieldrules::FieldLevel at = levelPlayed();
  bool catapult = false;
  for (auto* c : items(catapult_List))
    if (c->noBaris == row) catapult = true;
  return !fieldrules::columnTakenAway(at, row, column, code, catapult) &&
         !fieldrules::bossHeadCovers(at, column, code);
}

class Player {
 public:
  Player(ff::Harness& h, Style style) : h_(h), style_(style) {}

  // Plays the level entered (or reached) until it ends.
  Outcome playLevel(const Level& at, char variant, int maxPasses);
  // After a won level of a chain: through the panels to the next level.
  bool toNextLevel(int maxPasses);

 private:
  // Input: one gesture at a time, scheduled for the next frame; a new one
  // only once the game has seen the last.
  bool inputFree() const { return hl::frame() >= readyAt_; }
  void moveTo(int x, int y) {
    hl::mouseMoveAt(hl::frame() + 1, x, y);
    px_ = x;
    py_ = y;
    readyAt_ = hl::frame() + 2;
  }
  void clickAt(int x, int y, int button = MOUSE_LEFT) {
    hl::clickAt(hl::frame() + 1, x, y, button);
    px_ = x;
    py_ = y;
    readyAt_ = hl::frame() + 3;
  }
  void clickAt(float x, float y) { clickAt(static_cast<int>(x), static_cast<int>(y)); }
  void clickCell(int row, int column) { clickAt(cellX(column), cellY(row)); }
  bool clickPicture(int image, int frame, float x, float y) {
    int sx, sy;
    if (!spotOn(image, frame, x, y, sx, sy)) return false;
    clickAt(sx, sy);
    return true;
  }
  void key(int vk) {
    hl::keyAt(hl::frame() + 1, vk);
    readyAt_ = hl::frame() + 3;
  }
  void dropHeld() { clickAt(px_, py_, MOUSE_RIGHT); }
  // Takes `code` from the widget at (x, y) for the cell (row, column).
  void take(int code, float x, float y, int row, int column) {
    clickAt(x, y);
    intentCode_ = code;
    intentRow_ = row;
    intentColumn_ = column;
    heldSince_ = hl::frame();
  }

  void observe();
  void trace(int pass) const;
  void decide();
  bool panels();
  void weaponChoice();
  void fight();
  bool tutorial();
  bool useHeld();
  bool emergency();
  bool pickDrops();
  bool harvest();
  bool tendCrops();
  bool placeWeapon();
  bool plant();
  bool clearObstacles();
  bool modeActions();
  bool hireDwarf();

  Need rowNeedingWeapon(int& row) const;
  int freeWeaponColumn(int row, int bag) const;

  ff::Harness& h_;
  Style style_;
  int readyAt_ = 0;
  int px_ = 512, py_ = 384;
  // What the hand was taken for: the cell the held item goes to.
  int intentRow_ = -1, intentColumn_ = -1, intentCode_ = 0;
  int heldSince_ = 0;
  int lastSent_ = -1000;   // boar mania: the frame the last boar was taken

  Outcome out_;
  float lastClock_ = -1;
  int lastMoney_ = 0;
  std::map<int, std::pair<int, int>> crops_;   // id -> last hp, max hp
  std::set<int> met_;                          // boar kinds seen
};

// One line of what the player sees, for a designer looking into a level.
void Player::trace(int pass) const {
  std::string boars, weapons;
  for (auto* e : items(W().enemyAnim_List))
    if (liveBoar(*e))
      boars += " " + std::to_string(e->tipe) + "@" + std::to_string(e->noBaris) + "," + std::to_string(e->noKolom) +
               ":" + std::to_string(e->hp);
  int perRow[GRID_ROWS] = {};
  for (auto* t : items(W().trapAnim_List))
    if (t->noBaris >= 0 && t->noBaris < GRID_ROWS) ++perRow[t->noBaris];
  for (int r = 0; r < GRID_ROWS; ++r) weapons += (r ? "," : "") + std::to_string(perRow[r]);
  std::fprintf(stderr, "%s pass %d second %d money %d held %d tutorial %d/%d crops %d weapons by row %s boars%s\n",
               nameOf(out_.at).c_str(), pass, out_.seconds, moneyLevel, farmerAnim.tipeBag, tutorStep, tutorStepCount,
               W().plantAnim_List.count(), weapons.c_str(), boars.c_str());
}

void Player::observe() {
  if (currLevelName != LEV_UTAMA) return;
  if (moneyLevel > lastMoney_) out_.earned += moneyLevel - lastMoney_;
  lastMoney_ = moneyLevel;
  if (fightRuns()) {
    if (lastClock_ >= 0 && W().waktuGame != lastClock_) ++out_.seconds;
    lastClock_ = W().waktuGame;
  }
  for (auto* e : items(W().enemyAnim_List)) {
    if (e->tipe > 0) met_.insert(e->tipe);
    if (!liveBoar(*e)) continue;
    if (e->noKolom >= 0 && e->noKolom <= 12 && (out_.closest < 0 || e->noKolom < out_.closest))
      out_.closest = e->noKolom;
  }
  std::set<int> seen;
  for (auto* p : items(W().plantAnim_List)) {
    seen.insert(p->id);
    crops_[p->id] = {p->hp, p->maxhp};
  }
  for (auto it = crops_.begin(); it != crops_.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    if (it->second.first < it->second.second) ++out_.cropsLost;
    it = crops_.erase(it);
  }
}

// --- panels and the preparation ----------------------------------------------------------------

bool Player::panels() {
  if (cutScene.isMuncul == 1 || (cutScene.isAdaTeaser == 1 && cutScene.isTeaserPlay == 1)) {
    // A card, a banner or the recorded battle: a click passes it.
    clickAt(screenMiddleX(), 384);
    return true;
  }
  if (newItem.isDraw == 1) {
    if (newItem.stepAnim == 0 && newItem.speed == 0) {
      if (!clickPicture(newItem.imageCahaya, newItem.currFrameCahaya, newItem.xCahaya, newItem.yCahaya))
        clickAt(newItem.xCahaya, newItem.yCahaya);
    } else if (newItem.stepAnim == 2 && bgPanelNewItem.isMuncul == 1) {
      for (auto* b : items(btnPanelNewItem_List)) {
        clickAt(b->x, b->y);
        break;
      }
    }
    return true;
  }
  if (bgStatistik.isMuncul == 1 || bgPanelGameOver.isMuncul == 1) return true;
  if (bgGuideBook.isMuncul == 1) {
    // The tutorial opened it to show it; it closes again.
    for (auto* b : items(guideBook_BtnNavigasi_List)) {
      clickAt(b->x, b->y);
      break;
    }
    return true;
  }
  if (bgPanelPilihSenjata.isMuncul == 1) {
    weaponChoice();
    return true;
  }
  if (bgPanelInGame.isMuncul == 1) {
    key(VK_TAB);
    return true;
  }
  return false;
}

void Player::weaponChoice() {
  if (bgPanelPilihSenjata.isAllowClick != 1) return;
  const int have = W().bagTrap_List.count();
  if (have < totalBagTrapSlot) {
    // What the level sends: what straight shots pass through, riders a
    // stopper unseats.
    bool air = false, riders = false;
    for (auto* e : items(W().enemyAnim_List)) {
      air |= isAirKind(e->tipe);
      riders |= isStoppableRider(e->tipe);
    }
    bool haveAir = false, haveStopper = false, haveShooter = false;
    for (auto* b : items(W().bagTrap_List)) {
      haveAir |= reachesAir(b->tipe);
      haveStopper |= b->tipe == 571 || b->tipe == 584;
      haveShooter |= roleOf(b->tipe) == Role::SHOOTER;
    }
    auto wanted = [&](int bag) {
      if (haveShooter && air && !haveAir) return reachesAir(bag);
      if (haveShooter && riders && !haveStopper) return bag == 571 || bag == 584;
      return roleOf(bag) != Role::NONE;
    };
    TBtnPanelPilihSenjata* best = nullptr, *any = nullptr;
    for (auto* b : items(btnPanelPilihSenjata_List)) {
      if (b->noUrut > 24 || b->isAvaible != 1 || !b->isShown()) continue;
      if (!any || weaponRank(b->tipe) < weaponRank(any->tipe)) any = b;
      if (!wanted(b->tipe)) continue;
      if (!best || weaponRank(b->tipe) < weaponRank(best->tipe)) best = b;
    }
    if (!best) best = any;
    if (best) {
      float x, y, sc;
      best->placement(x, y, sc);
      int sx, sy;
      if (spotOn(best->image, best->currFrame, x, y, sx, sy, sc)) clickAt(sx, sy);
      else clickAt(best->x, best->y);
    }
    return;
  }
  for (auto* b : items(btnPanelPilihSenjata_List))
    if (b->tipe == BTN_PILIH_START && b->isShown()) {
      clickAt(b->x, b->y);
      return;
    }
}

// --- the fight ---------------------------------------------------------------------------

void Player::decide() {
  if (!inputFree()) return;
  if (panels()) return;
  if (!fightRuns() || animTextPlay.isPlaying == 1 || isPaused == 1) return;
  fight();
}

void Player::fight() {
  if (tutorial()) return;
  if (style_ == Style::Idle) return;
  if (farmerAnim.tipeBag != 0) {
    if (useHeld()) return;
    intentCode_ = 0;
    dropHeld();
    return;
  }
  if (style_ == Style::Play && emergency()) return;
  if (style_ == Style::Play && hireDwarf()) return;
  if (pickDrops()) return;
  // In boar mania the crops are what the boars are sent for.
  if (currGameMode == MODE_BOARMANIA) {
    if (style_ == Style::Play) modeActions();
    return;
  }
  if (harvest()) return;
  if (tendCrops()) return;
  if (modeActions()) return;
  // A tutorial still running shows the weapons' first moves itself.
  const bool scriptRuns = tutorStepCount > 0 && tutorStep >= 1 && tutorStep < tutorStepCount;
  if (style_ == Style::Play && !scriptRuns && placeWeapon()) return;
  if (plant()) return;
  if (clearObstacles()) return;
}

bool Player::tutorial() {
  if (isTutorActive != 1) return false;
  const TutorStep* s = tutorStepNow();
  // A step that waits for an event: the field plays on where the gate lets it.
  if (!s) return style_ == Style::Idle;
  switch (s->what) {
    case Do::TAKE_SEED:
      if (farmerAnim.tipeBag == s->code) return true;
      for (auto* b : items(W().bagPlant_List))
        if (b->tipe == s->code && b->isDraw == 1) {
          clickAt(b->x, b->y);
          return true;
        }
      return true;
    case Do::PLANT:
    case Do::PLACE_WEAPON:
    case Do::TOOL_ON_CROP:
    case Do::TOOL_ON_CELL:
      if (farmerAnim.tipeBag != s->code) return true;
      clickCell(s->row, s->column);
      return true;
    case Do::HARVEST: moveTo(cellX(s->column), cellY(s->row)); return true;
    case Do::TAKE_WATER_CAN: clickAt(btnWaterCan.x, btnWaterCan.y); return true;
    case Do::TAKE_WEAPON:
      if (farmerAnim.tipeBag == s->code) return true;
      for (auto* b : items(W().bagTrap_List))
        if (b->tipe == s->code) {
          clickAt(b->x, b->y);
          return true;
        }
      return true;
    case Do::TAKE_POWER:
      if (farmerAnim.tipeBag == s->code) return true;
      for (auto* b : items(W().btnPower_List))
        if (b->tipe == s->code) {
          clickAt(b->x, b->y);
          return true;
        }
      return true;
    case Do::NET_BOAR:
      if (farmerAnim.tipeBag != s->code) return true;
      for (auto* e : items(W().enemyAnim_List))
        if (e->noBaris == s->row && e->isDraw == 1 && e->hp > 0) {
          clickCell(s->row, std::clamp(e->noKolom, 0, 2));
          return true;
        }
      return true;
    case Do::PICK_DROP:
      for (auto* d : items(W().itemDrop_List))
        if (d->tipe == s->code && d->playAnim == 0) {
          if (!clickPicture(d->image, d->currFrame, d->x, d->y)) clickAt(d->x, d->y);
          return true;
        }
      return true;
    case Do::TAKE_TOOL:
      if (farmerAnim.tipeBag == s->code) return true;
      for (auto* t : items(W().farmTool_List))
        if (t->tipe == s->code) {
          clickAt(t->x, t->y);
          return true;
        }
      return true;
    case Do::CLICK_HINT:
      if (!clickPicture(tutor_AnimPanah.image, 0, tutor_AnimPanah.x, tutor_AnimPanah.y))
        clickAt(tutor_AnimPanah.x, tutor_AnimPanah.y + 20);
      return true;
    case Do::GUIDE: {
      // The button's face, not its handle: the handle may stand on a clear part.
      int sx = 0, sy = 0;
      if (spotOn(btnGuide.image, btnGuide.currFrame, btnGuide.x, btnGuide.y, sx, sy)) clickAt(sx, sy);
      else clickAt(btnGuide.x, btnGuide.y);
      return true;
    }
    case Do::JACKPOT: clickAt(bgPanelJackpot.xBtnJackpot, bgPanelJackpot.yBtnJackpot); return true;
    case Do::HAMMER_BOAR:
      for (auto* e : items(W().enemyAnim_List))
        if (e->noBaris == s->row && e->tipe == s->code && e->isDraw == 1) {
          if (!clickPicture(e->image, static_cast<int>(e->currFrame), e->x, e->y)) clickAt(e->x, e->y - 30);
          return true;
        }
      return true;
    case Do::CHEST:
      for (auto* c : items(treasureChest_List))
        if (c->noBaris == s->row && c->noKolom == s->column) {
          if (farmerAnim.tipeBag == 690) clickCell(s->row, s->column);
          else if (!clickPicture(c->image, c->currFrame, c->x, c->y)) moveTo(static_cast<int>(c->x), static_cast<int>(c->y) - 20);
          return true;
        }
      return true;
    case Do::NOTHING: return false;
  }
  return false;
}

// What the hand holds goes where it was taken for; false drops it.
bool Player::useHeld() {
  const int code = farmerAnim.tipeBag;
  if (isClearingTool(code)) {
    // The hover over an obstacle handed it over: it goes to work there.
    for (auto* o : items(W().obstacleTanam_List)) {
      int x, y;
      if (o->tipeTool != code || o->isDitebang != 0 || !cellTakes(o->noBaris, o->noKolom, code) ||
          !clearSpot(*o, x, y))
        continue;
      clickAt(x, y);
      return true;
    }
    return false;
  }
  if (code != intentCode_ || intentRow_ < 0) return false;
  // A hand the cell keeps refusing is given up.
  if (hl::frame() - heldSince_ > 12) return false;
  int column = intentColumn_;
  if (code == 711) {
    // The net catches the boar on the cell clicked: where it stands now.
    column = -1;
    for (auto* e : items(W().enemyAnim_List))
      if (liveBoar(*e) && e->noBaris == intentRow_ && e->noKolom <= 2 && (column < 0 || e->noKolom < column))
        column = std::max(0, e->noKolom);
    if (column < 0) return false;
  }
  clickCell(intentRow_, column);
  return true;
}

// A boar at the farmhouse's door that the row's defender cannot take: a power.
bool Player::emergency() {
  for (int row = 0; row < GRID_ROWS; ++row) {
    int near = 0;
    for (auto* e : items(W().enemyAnim_List))
      if (liveBoar(*e) && e->noBaris == row && e->noKolom <= 2) ++near;
    if (near == 0) continue;
    bool defenderReady = false;
    for (auto* d : items(W().defender_List))
      if (d->noBaris == row && d->loadingCounter <= 0 && d->state == 0) defenderReady = true;
    if (defenderReady && near == 1) continue;
    for (int code : {731, 721, 711})
      for (auto* b : items(W().btnPower_List))
        if (b->tipe == code && b->isDraw == 1 && b->jmlItem > 0) {
          take(code, b->x, b->y, row, code == 731 ? 0 : 1);
          return true;
        }
  }
  return false;
}

bool Player::pickDrops() {
  for (auto* d : items(W().itemDrop_List)) {
    if (d->playAnim != 0) continue;
    if (d->isAdaKarung == 1) {
      if (W().bagTrap_List.count() >= totalBagTrapSlot) continue;
      int sx, sy;
      if (spotOn(d->imageCahaya, d->currFrameCahaya, d->xCahaya, d->yCahaya, sx, sy)) moveTo(sx, sy);
      else moveTo(static_cast<int>(d->xCahaya), static_cast<int>(d->yCahaya));
      return true;
    }
    if (!clickPicture(d->image, d->currFrame, d->x, d->y)) clickAt(d->x, d->y);
    return true;
  }
  return false;
}

bool Player::harvest() {
  if (!playingRow().harvests || playingRow().harvestDrops) return false;
  for (auto* p : items(W().plantAnim_List))
    if (isRipe(*p) && cellTakes(p->noBaris, p->noKolom, 0)) {
      moveTo(cellX(p->noKolom), cellY(p->noBaris));
      return true;
    }
  return false;
}

bool Player::tendCrops() {
  for (auto* p : items(W().plantAnim_List)) {
    if (p->state != 1 || !cellTakes(p->noBaris, p->noKolom, p->toolDibutuhkan)) continue;
    const int tool = p->toolDibutuhkan;
    if (tool == 671) {
      if (btnWaterCan.isDraw != 1) continue;
      take(671, btnWaterCan.x, btnWaterCan.y, p->noBaris, p->noKolom);
      return true;
    }
    for (auto* t : items(W().farmTool_List))
      if (t->tipe == tool && t->isDraw == 1) {
        take(tool, t->x, t->y, p->noBaris, p->noKolom);
        return true;
      }
  }
  return false;
}

// Damage a weapon deals a second (its attack over its interval); what does
// not hit counts for nothing.
double damageRate(const TTrapAnim& t) {
  if (t.hp <= 0 || roleOfWeapon(t.tipe) == Role::WALL || roleOfWeapon(t.tipe) == Role::NONE) return 0;
  const double interval = std::max(0.2, t.tembakTime / 30.0);
  return std::max(t.att, 1) / interval;
}

// The row whose boars (those on the field and those still to come, the
// nearest counting most) the weapons standing in it stop least.
Need Player::rowNeedingWeapon(int& row) const {
  double ground[GRID_ROWS] = {}, air[GRID_ROWS] = {}, powerGround[GRID_ROWS] = {}, powerAir[GRID_ROWS] = {};
  bool riders[GRID_ROWS] = {}, stoppers[GRID_ROWS] = {};
  for (auto* e : items(W().enemyAnim_List)) {
    if (e->hp <= 0 || e->state == 7 || e->state == 8 || e->noBaris < 0 || e->noBaris >= GRID_ROWS) continue;
    const double weight = e->isDraw == 1 ? 1.0 : e->munculCounter <= 30 ? 0.8 : e->munculCounter <= 90 ? 0.4 : 0.15;
    const double hp = std::max(e->hp, 4);
    if (e->tipe == 398) {
      // The boss is hit from rows 1-3 (it stands a row below those of 2 and 3).
      for (int r = 1; r <= 3; ++r) air[r] += hp / 3;
      continue;
    }
    if (isAirKind(e->tipe)) {
      air[e->noBaris] += weight * hp;
      ground[e->noBaris] += weight * std::max(e->awalhp, 4);
    } else {
      ground[e->noBaris] += weight * hp;
    }
    if (isStoppableRider(e->tipe)) riders[e->noBaris] = true;
  }
  for (auto* t : items(W().trapAnim_List)) {
    if (t->noBaris < 0 || t->noBaris >= GRID_ROWS) continue;
    powerGround[t->noBaris] += damageRate(*t);
    if (reachesAir(t->tipe + 300)) powerAir[t->noBaris] += damageRate(*t);
    if (t->tipe == 271 || t->tipe == 284) stoppers[t->noBaris] = true;
  }
  // A loaded catapult throws at its row.
  for (auto* c : items(catapult_List))
    if (c->state != 7 && c->tipePeluru[0] != 0) powerGround[c->noBaris] += 1.5;
  // Only a need some bag can meet now counts.
  bool airBag = false, stopBag = false;
  for (auto* b : items(W().bagTrap_List)) {
    if (!bagTakable(*b)) continue;
    airBag |= reachesAir(b->tipe);
    stopBag |= b->tipe == 571 || b->tipe == 584;
  }
  Need best = Need::NONE;
  double bestShort = 0;
  for (int r = 0; r < GRID_ROWS; ++r) {
    if (riders[r] && !stoppers[r] && stopBag) {
      row = r;
      return Need::STOPPER;
    }
    // One point of damage a second for every 15 of the health coming.
    const double g = ground[r] / 15.0 - powerGround[r];
    const double a = airBag ? air[r] / 15.0 - powerAir[r] : 0;
    if (g > bestShort) {
      bestShort = g;
      best = Need::GROUND;
      row = r;
    }
    if (a > bestShort) {
      bestShort = a;
      best = Need::AIR;
      row = r;
    }
  }
  return best;
}

// The leftmost free cell of the row left of its nearest boar: a weapon put
// down where a boar already stands is only fed to it.
int Player::freeWeaponColumn(int row, int bag) const {
  int front = fieldrules::LAST_POINTED_COLUMN + 1;
  for (auto* e : items(W().enemyAnim_List))
    if (liveBoar(*e) && e->noBaris == row) front = std::min(front, e->noKolom);
  for (int c = fieldrules::FIRST_WEAPON_COLUMN; c <= fieldrules::LAST_POINTED_COLUMN && c < front; ++c)
    if (W().cell(row, c) == 0 && cellTakes(row, c, bag)) return c;
  return -1;
}

bool Player::placeWeapon() {
  int row = -1;
  const Need need = rowNeedingWeapon(row);
  if (need == Need::NONE) return false;
  TBagTrap* best = nullptr;
  for (auto* b : items(W().bagTrap_List)) {
    if (!bagTakable(*b)) continue;
    const Role r = roleOf(b->tipe);
    if (need == Need::STOPPER ? b->tipe != 584 && b->tipe != 571 : r == Role::NONE || r == Role::WALL) continue;
    if (need == Need::AIR && !reachesAir(b->tipe)) continue;
    if (freeWeaponColumn(row, b->tipe) < 0) continue;
    if (!best || weaponRank(b->tipe) < weaponRank(best->tipe)) best = b;
  }
  if (!best) return false;
  // A stopper stands far right: the rider it unseats walks on into the fire.
  int column = freeWeaponColumn(row, best->tipe);
  if (need == Need::STOPPER)
    for (int c = fieldrules::LAST_POINTED_COLUMN; c >= fieldrules::FIRST_WEAPON_COLUMN; --c)
      if (W().cell(row, c) == 0 && cellTakes(row, c, best->tipe)) {
        column = c;
        break;
      }
  take(best->tipe, best->x, best->y, row, column);
  return true;
}

bool potOn(int row, int column) {
  for (auto* t : items(W().animFarmTool_List))
    if (t->tipe == 687 && t->noBaris == row && t->noKolom == column) return true;
  return false;
}
// A boar standing in the planting columns of a row eats what is planted there.
bool boarAtCrops(int row) {
  for (auto* e : items(W().enemyAnim_List))
    if (liveBoar(*e) && e->noBaris == row && e->noKolom <= 3) return true;
  return false;
}

bool Player::plant() {
  const int lastColumn = currGameMode == MODE_HARVEST ? 5 : 2;
  // On 5-5 seeds grow only in planting pots.
  const bool pots = (currGameMode == MODE_BATTLE || currGameMode == MODE_MORE_BATTLE) && currLevel == 5 &&
                    currSublevel == 5;
  const int crops = W().plantAnim_List.count();
  bool wantsCell = false;
  for (auto* b : items(W().bagPlant_List)) {
    if (b->isDraw != 1 || b->isDipakai != 1 || b->isAvaiable != 1) continue;
    const int slot = b->noUrut;
    const bool targetLeft = slot >= 1 && slot <= 4 && arrHarvestTarget[slot - 1] > 0;
    // Past the targets a few more crops pay for weapons; in the harvest
    // mode only the targets count.
    if (!targetLeft && (crops >= 9 || currGameMode == MODE_HARVEST)) continue;
    for (int column = 0; column <= lastColumn; ++column)
      for (int row = 0; row < GRID_ROWS; ++row) {
        if (W().cell(row, column) != 0 || !cellTakes(row, column, b->tipe) || boarAtCrops(row)) continue;
        if (pots && !potOn(row, column)) {
          wantsCell = true;
          continue;
        }
        take(b->tipe, b->x, b->y, row, column);
        return true;
      }
    // No cell left for a target: a crop whose target is met makes room.
    if (targetLeft && currGameMode == MODE_HARVEST)
      for (auto* p : items(W().plantAnim_List)) {
        const int s2 = p->noUrut;
        if (s2 < 1 || s2 > 4 || arrHarvestTarget[s2 - 1] > 0 || p->state == 5 || p->tipeTool == 661) continue;
        for (auto* t : items(W().farmTool_List))
          if (t->tipe == 661 && t->isDraw == 1) {
            take(661, t->x, t->y, p->noBaris, p->noKolom);
            return true;
          }
      }
  }
  if (!pots || !wantsCell) return false;
  for (auto* t : items(W().farmTool_List))
    if (t->tipe == 687 && t->isDraw == 1)
      for (int column = 0; column <= 2; ++column)
        for (int row = 0; row < GRID_ROWS; ++row)
          if (W().cell(row, column) == 0 && !potOn(row, column) && !boarAtCrops(row)) {
            take(687, t->x, t->y, row, column);
            return true;
          }
  return false;
}

bool Player::clearObstacles() {
  for (auto* o : items(W().obstacleTanam_List)) {
    if (o->isDraw != 1 || o->isDitebang != 0 || o->tipeTool != 600) continue;
    // Only where the field lets the pointer work.
    if (!cellTakes(o->noBaris, o->noKolom, 631)) continue;
    int x, y;
    if (!clearSpot(*o, x, y)) continue;
    moveTo(x, y);
    return true;
  }
  return false;
}

bool Player::modeActions() {
  TWorld& w = W();
  // The slot machine sells a weapon bag for 100.
  if (plays(gamerules::Piece::JACKPOT) && bgPanelJackpot.counterRandom == -1 && moneyLevel >= 100 &&
      w.bagTrap_List.count() < totalBagTrapSlot) {
    clickAt(bgPanelJackpot.xBtnJackpot, bgPanelJackpot.yBtnJackpot);
    return true;
  }
  // The hammer on the boar nearest the farmhouse.
  if (plays(gamerules::Piece::HAMMER) && style_ == Style::Play) {
    TEnemyAnim* target = nullptr;
    for (auto* e : items(w.enemyAnim_List))
      if (liveBoar(*e) && e->noKolom <= 10 && (!target || e->x < target->x)) target = e;
    if (target && clickPicture(target->image, static_cast<int>(target->currFrame), target->x, target->y)) return true;
  }
  // Every chest opened, the pot clicked home.
  if (plays(gamerules::Piece::CHESTS)) {
    for (auto* c : items(treasureChest_List))
      if (c->isiPeti == 687 && c->isDrawPot == 1 && c->isPlayAnimPot == 0 &&
          clickPicture(c->imageCahaya, c->currFrameCahaya, c->xCahaya, c->yCahaya))
        return true;
    // One chest at a time: what comes out of one is dealt with first.
    bool boarsOut = false;
    for (auto* e : items(w.enemyAnim_List)) boarsOut |= liveBoar(*e);
    for (auto* c : items(treasureChest_List))
      if (!boarsOut && c->tipeTool == 0 && c->isDraw == 1 && clickPicture(c->image, c->currFrame, c->x, c->y))
        return true;
  }
  // Prickly grass over every outline of columns 7-9.
  if (plays(gamerules::Piece::OUTLINES))
    for (auto* b : items(w.bagTrap_List))
      if (b->tipe == 588 && bagTakable(*b))
        for (int column = 7; column <= 9; ++column)
          for (int row = 0; row < GRID_ROWS; ++row)
            if (w.cell(row, column) == 0) {
              take(588, b->x, b->y, row, column);
              return true;
            }
  // Catapult defence: ammunition for the catapults of the rows with boars.
  if (currGameMode == MODE_CATAPULT && style_ == Style::Play) {
    TBtnLumbung* barn = nullptr;
    for (auto* b : items(w.btnLumbung_List))
      if (b->isDipakai == 1 && b->isDraw == 1 && b->jmlItem > 0 && (!barn || b->jmlItem > barn->jmlItem)) barn = b;
    if (barn) {
      int bestRow = -1, bestThreat = 0;
      for (auto* c : items(catapult_List)) {
        if (c->state == 7 || c->tipePeluru[CATAPULT_SLOTS - 1] != 0) continue;
        int threat = 0;
        for (auto* e : items(w.enemyAnim_List))
          if (boarLeft(*e) && e->noBaris == c->noBaris) threat += e->isDraw == 1 ? 3 : 1;
        if (threat > bestThreat) {
          bestThreat = threat;
          bestRow = c->noBaris;
        }
      }
      if (bestRow >= 0) {
        take(barn->tipe, barn->x, barn->y, bestRow, 3);
        return true;
      }
    }
  }
  // Boar mania: the boars go into the rows that still have crops, the least
  // guarded first, three at a time for each weapon of the row, and one more:
  // the weakest into an open row, the strongest (riders jump the weapons)
  // into a guarded one.
  // One boar a game second or so: a crowd sent at once is one blast's prey.
  int walkingAll = 0;
  for (auto* e : items(w.enemyAnim_List)) walkingAll += boarLeft(*e) ? 1 : 0;
  if (currGameMode == MODE_BOARMANIA && style_ == Style::Play && hl::frame() - lastSent_ >= 40 && walkingAll < 6) {
    int bestRow = -1, bestGuard = 1000;
    for (int r = 0; r < GRID_ROWS; ++r) {
      int crops = 0, guard = 0, walking = 0;
      for (auto* p : items(w.plantAnim_List)) crops += p->noBaris == r ? 1 : 0;
      for (auto* t : items(w.trapAnim_List)) guard += t->noBaris == r && t->hp > 0 && roleOfWeapon(t->tipe) != Role::WALL ? 1 : 0;
      for (auto* e : items(w.enemyAnim_List)) walking += boarLeft(*e) && e->noBaris == r ? 1 : 0;
      if (crops == 0 || walking > 3 * guard) continue;
      if (guard < bestGuard) {
        bestGuard = guard;
        bestRow = r;
      }
    }
    TBtnBoar* button = nullptr;
    for (auto* b : items(w.btnBoar_List)) {
      if (b->isDraw != 1 || b->jmlItem < 1 || b->isAvaiable != 1) continue;
      if (!button || (bestGuard == 0 ? boarStrength(b->tipe) < boarStrength(button->tipe)
                                     : boarStrength(b->tipe) > boarStrength(button->tipe)))
        button = b;
    }
    if (button && bestRow >= 0) {
      take(button->tipe, button->x, button->y, bestRow, 10);
      lastSent_ = hl::frame();
      return true;
    }
  }
  return false;
}

// A boar nearing the farmhouse keeps the hands busy: the dwarf harvests.
bool Player::hireDwarf() {
  if (btnKurcaci.isDraw != 1 || btnKurcaci.loadingCounter != 0 || btnKurcaci.isAvaiable != 1) return false;
  bool near = false;
  for (auto* e : items(W().enemyAnim_List)) near |= liveBoar(*e) && e->noKolom <= 3;
  int ripe = 0;
  for (auto* p : items(W().plantAnim_List)) ripe += isRipe(*p) ? 1 : 0;
  if (!near || ripe < 2) return false;
  clickAt(btnKurcaci.x, btnKurcaci.y);
  return true;
}

Outcome Player::playLevel(const Level& at, char variant, int maxPasses) {
  out_ = Outcome{};
  out_.at = at;
  out_.variant = variant;
  crops_.clear();
  lastClock_ = -1;
  lastMoney_ = moneyLevel;
  for (int pass = 0; pass < maxPasses; ++pass) {
    // A level that has not ended within its own time twice over (a
    // player who does nothing: once over), and some, is stuck.
    const float allowed = lamaGame * (style_ == Style::Idle ? 1.0f : 2.0f) + 300.0f;
    if (out_.seconds > allowed) break;
    observe();
    if (currLevelName == LEV_UTAMA && isLevelWon()) {
      out_.won = true;
      out_.end = "won";
      break;
    }
    if (currLevelName == LEV_UTAMA && lost()) {
      out_.end = "lost";
      for (auto* e : items(W().enemyAnim_List))
        if (e->delayFrozenTimeTomato == ENEMY_AT_FARMHOUSE) {
          out_.brokeRow = e->noBaris;
          out_.brokeKind = e->tipe;
        }
      break;
    }
    decide();
    if (gTraceEvery > 0 && pass % gTraceEvery == 0) trace(pass);
    ++out_.passes;
    if (!h_.step()) break;
  }
  if (out_.end.empty()) {
    out_.end = "stuck";
    // What keeps it from ending: the boars still on the field.
    for (auto* e : items(W().enemyAnim_List))
      if (liveBoar(*e) && out_.stuckOn.size() < 60)
        out_.stuckOn += (out_.stuckOn.empty() ? "" : " ") + std::to_string(e->tipe) + "@" + std::to_string(e->noBaris) +
                        "," + std::to_string(e->noKolom);
  }
  out_.money = moneyLevel;
  out_.killed = totalEnemyKilled;
  for (auto* b : items(W().bagTrap_List)) met_.insert(b->tipe);
  for (auto* b : items(W().bagPlant_List)) met_.insert(b->tipe);
  out_.met.assign(met_.begin(), met_.end());
  return out_;
}

bool Player::toNextLevel(int maxPasses) {
  const int from = currSublevel;
  bool clicked = false;
  for (int pass = 0; pass < maxPasses; ++pass) {
    if (currLevelName == LEV_UTAMA && currSublevel != from && !isLevelWon()) return true;
    if (inputFree() && currLevelName == LEV_UTAMA) {
      if (bgStatistik.isMuncul == 1) {
        if (bgStatistik.playAnim == 1) {
          clickAt(screenMiddleX(), 384);   // the tally is skipped
        } else if (!clicked || bgStatistik.isMuncul == 1) {
          for (auto* b : items(btnStatistik_List))
            if (b->tipe == 2) {
              clickAt(static_cast<float>(b->x), static_cast<float>(b->y));
              clicked = true;
            }
        }
      } else {
        panels();
      }
    }
    if (!h_.step()) return false;
  }
  return false;
}

}  // namespace

namespace {
std::string gSetting, gVariantLine;
}

// The wave-variant file, read and written only while it is a plain file:
// a FIFO put in its place would hold the player for good at the open, and a
// link would be written through (the game names such a file and picks the
// waves at random).
bool variantFileIsPlain() {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(gSetting + "/musuh_wave/pilihan_wave.txt", ec));
}

void prepare(ff::Harness& h) {
  hl::recordDraws(false);   // the player reads the game's state, never what it drew
  // Most strips a level loads meet shots: their solid pixels found at the
  // check, once, and shared by every child with the check itself.
  imgFindSolidWhenChecking(true);
  ff::toMainMenuWithProfile(h, "Player");
  gSetting = h.privateSetting();
  gVariantLine = variantFileIsPlain() ? h.readFile(gSetting + "/musuh_wave/pilihan_wave.txt") : std::string();
}

bool replaceInSetting(ff::Harness& h, const std::string& rel, const std::string& source) {
  namespace stdfs = std::filesystem;
  if (gSetting.empty() || rel.empty() || rel[0] == '/' || rel.find("..") != std::string::npos) return false;
  const stdfs::path at = stdfs::path(gSetting) / rel;
  std::error_code ec;
  const auto type = stdfs::status(source, ec).type();
  if (ec) return false;
  stdfs::remove_all(at, ec);
  stdfs::create_directories(at.parent_path(), ec);
  switch (type) {
    case stdfs::file_type::directory: return stdfs::create_directory(at, ec);
    case stdfs::file_type::fifo: return ::mkfifo(at.c_str(), 0644) == 0;
    case stdfs::file_type::regular:
      h.writeFile(at.string(), h.readFile(source));
      return true;
    default: return false;
  }
}

void setTrace(int every) { gTraceEvery = every; }

void setVariant(ff::Harness& h, char variant) {
  if (!variantFileIsPlain()) {
    std::fprintf(stderr, "ff_refplayer: setting/musuh_wave/pilihan_wave.txt is no plain file; the game picks the waves\n");
    return;
  }
  const std::string line = variant == 'a' ? "1\r\n" : variant == 'b' ? "2\r\n" : gVariantLine;
  h.writeFile(gSetting + "/musuh_wave/pilihan_wave.txt", line);
}

namespace {
// This process's time on the processor so far, user and system.
double processorSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
}  // namespace

std::vector<Outcome> play(ff::Harness& h, const Level& at, Style style, char variant) {
  std::vector<Outcome> outs;
  double from = processorSeconds();
  Player player(h, style);
  Level first = at;
  if (chained(at)) first.level = 1;
  if (at.mode == MODE_MORE_BATTLE) currMoreBattle = at.round == 2 ? MODE_MORE_BATTLE_2 : MODE_MORE_BATTLE_1;
  ff::enterLevel({at.mode, first.season, first.level, at.game});
  // A bound on the passes whatever the clock does (it stands in preparation
  // and while a tutorial step waits).
  constexpr int kMaxPasses = 19 * 60 * 40;
  for (Level cur = first;; ++cur.level) {
    Outcome o = player.playLevel(cur, variant, kMaxPasses);
    const double to = processorSeconds();
    o.cpu = to - from;
    from = to;
    outs.push_back(o);
    if (!o.won || cur.level >= at.level) break;
    if (!player.toNextLevel(2000)) {
      Outcome stuck;
      stuck.at = cur;
      ++stuck.at.level;
      stuck.variant = variant;
      stuck.end = "stuck";
      outs.push_back(stuck);
      break;
    }
  }
  return outs;
}

namespace {

// An outcome as one line through the pipe from the child that played it.
std::string encode(const Outcome& o) {
  std::ostringstream out;
  out << o.at.mode << ' ' << o.at.round << ' ' << o.at.season << ' ' << o.at.level << ' ' << o.at.game << ' '
      << o.variant << ' ' << o.won << ' ' << o.end << ' ' << o.seconds << ' ' << o.money << ' ' << o.killed << ' '
      << o.cropsLost << ' ' << o.closest << ' ' << o.brokeRow << ' ' << o.brokeKind << ' ' << o.passes << ' '
      << o.earned << ' ' << o.cpu << ' ' << o.met.size();
  for (int code : o.met) out << ' ' << code;
  out << ' ' << o.stuckOn;
  return out.str();
}
bool decode(const std::string& line, Outcome& o) {
  std::istringstream in(line);
  in >> o.at.mode >> o.at.round >> o.at.season >> o.at.level >> o.at.game >> o.variant >> o.won >> o.end >>
      o.seconds >> o.money >> o.killed >> o.cropsLost >> o.closest >> o.brokeRow >> o.brokeKind >> o.passes >>
      o.earned >> o.cpu;
  size_t met = 0;
  in >> met;
  if (!in || met > 4096) return false;
  o.met.resize(met);
  for (int& code : o.met) in >> code;
  if (!in) return false;
  std::getline(in >> std::ws, o.stuckOn);
  return true;
}

}  // namespace

namespace {
// The files of what earlier levels brought, and every picture file an
// earlier child checked, checked once here: each child finds them checked
// (and their solid pixels found) instead of checking them again at its load.
std::set<int> gChecked;
std::set<std::string> gCheckedFiles;
constexpr const char* kCheckedLine = "checked ";
void checkAhead(const std::vector<Outcome>& outs, const std::vector<std::string>& files) {
  for (const auto& o : outs)
    for (int code : o.met)
      if (gChecked.insert(code).second) prepareItemAssets(code);
  for (const auto& f : files)
    if (gCheckedFiles.insert(f).second) imgPrepareImage(f);
}
}  // namespace

std::vector<Outcome> playApart(ff::Harness& h, const Level& at, Style style, char variant) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    hl::echoToStdout(false);
    std::string text;
    for (const auto& o : play(h, at, style, variant)) text += encode(o) + "\n";
    for (const auto& f : imgCheckedFiles())
      if (!gCheckedFiles.count(f) && f.find('\n') == std::string::npos) text += kCheckedLine + f + "\n";
    for (size_t done = 0; done < text.size();) {
      const ssize_t n = write(fds[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(fds[1]);
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  std::vector<Outcome> outs;
  std::vector<std::string> files;
  std::istringstream lines(got);
  for (std::string line; std::getline(lines, line);) {
    Outcome o;
    if (line.rfind(kCheckedLine, 0) == 0) files.push_back(line.substr(std::string(kCheckedLine).size()));
    else if (decode(line, o)) outs.push_back(o);
  }
  checkAhead(outs, files);
  // A child that died before it had played its level leaves that said.
  if (pid <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || outs.empty()) {
    Outcome o;
    o.at = at;
    o.variant = variant;
    o.end = "crashed";
    outs.push_back(o);
  }
  return outs;
}

}  // namespace refplayer
