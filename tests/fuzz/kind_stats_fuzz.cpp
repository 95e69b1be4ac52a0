// Fuzzes the kinds' statistics files: a boar's, the boss's timeline, a
// crop's and a weapon's. Whatever the file holds, the kind made from it has
// figures within what the game can play, and the fight goes on with it
// through the real loop: boars walk, the boss acts on its times, a crop is
// harvested and pays, a weapon shoots at a boar in its row.
//
// The first byte picks the family, the second the kind; the rest is the
// file, written in the kind's place in a copy of the level data and put
// back after. The corpus folder given first is seeded with every kind's
// built file, and with the same file holding values no kind can have.
#include <sys/stat.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/boss_boar.h"
#include "battle/boars/enemy_anim.h"
#include "battle/control/battle_frame.h"
#include "battle/control/world.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "fuzz/fuzz_files.h"
#include "fuzz/fuzz_game.h"
#include "kinds/boars.h"
#include "kinds/crops.h"
#include "kinds/weapons.h"
#include "persist/level_design.h"
#include "platform/txt.h"
#include "shell/game_ids.h"
#include "shell/grid.h"

namespace {

enum Family { kBoar, kBoss, kCrop, kWeapon, kFamilies };

// A kind's file under the game folder and the code the fight makes it by
// (a boar's kind, a seed bag's or a weapon bag's).
struct StatFile {
  std::string path;
  int code;
};

bool builtFileExists(const std::string& path) {
  struct stat st {};
  return stat((std::string(FF_GAME_DIR) + "/" + path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Every kind whose file the build has, family by family, in the kind
// tables' order (a setting name two boars share is one file).
const std::vector<StatFile>& kinds(int family) {
  static const std::vector<std::vector<StatFile>> all = [] {
    std::vector<std::vector<StatFile>> out(kFamilies);
    std::set<std::string> seen;
    for (const auto& k : kBoarKinds) {
      const std::string path = "setting/musuh/" + std::string(k.settingName) + ".txt";
      if (!k.settingName.empty() && seen.insert(path).second && builtFileExists(path))
        out[kBoar].push_back({path, k.code});
    }
    out[kBoss].push_back({"setting/musuh_wave/boss_5.10.txt", BOAR_BOSS});
    for (const auto& k : kCropKinds) {
      const std::string path = "setting/plant/" + std::string(k.name) + ".txt";
      if (builtFileExists(path)) out[kCrop].push_back({path, k.bagCode});
    }
    for (const auto& w : kWeaponKinds) {
      const std::string path = "setting/senjata_trap/" + std::string(w.name) + ".txt";
      if (w.panel && builtFileExists(path)) out[kWeapon].push_back({path, w.bagCode});
    }
    for (const auto& f : out)
      if (f.empty()) std::abort();
    return out;
  }();
  return all[family];
}

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool finite(float v) { return std::isfinite(v); }
bool within(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// The field keeps to the grid and its figures stay numbers.
void checkField() {
  using fuzzfiles::check;
  TWorld& w = battleWorld;
  for (auto e : w.enemyAnim_List)
    check(e->noBaris >= 0 && e->noBaris < GRID_ROWS && finite(e->x) && finite(e->y) && finite(e->vx) &&
          e->maxhp >= 0 && e->maxhp <= 99999);
  for (auto t : w.trapAnim_List)
    check(t->noBaris >= 0 && t->noBaris < GRID_ROWS && finite(t->loadingCounter) && finite(t->tembakCounter));
  for (auto p : w.plantAnim_List) check(finite(p->growCounter) && p->hargaJual >= 0 && p->hargaJual <= LEVEL_MONEY_CAP);
  for (auto b : w.bagPlant_List) check(finite(b->loadingTime) && b->loadingTime >= 0);
  for (auto b : w.bagTrap_List) check(finite(b->loadingTime) && b->loadingTime >= 0 && b->hargaBeli >= 0);
  check(moneyLevel >= 0 && moneyLevel <= LEVEL_MONEY_CAP);
}

// Where the kinds fight: a story level with boars, crops and weapons, and
// the boss's own.
constexpr fuzzgame::Level kField = {MODE_BATTLE, 1, 3, 0};
constexpr fuzzgame::Level kBossLevel = {MODE_BATTLE, 5, 10, 0};

void enter(const fuzzgame::Level& at) {
  fuzzgame::choose(at);
  fuzzgame::enterLevel();
}

float columnMiddle(int column) {
  return (static_cast<float>(arrColX[column + 1]) + static_cast<float>(arrColX[column + 2])) / 2;
}

void fightBoss();

void fightBoar(int kind) {
  using fuzzfiles::check;
  // The boss's own figures are read where it fights.
  if (kind == BOAR_BOSS) return fightBoss();
  enter(kField);
  auto e = ff::walker(2, kind, columnMiddle(6));
  check(e->maxhp >= 0 && e->maxhp <= 99999 && e->att >= 0 && e->att <= 99999 && e->awalhp >= 0 &&
        e->awalhp <= 99999 && within(e->vx, 0, 20) && within(e->vx2, 0, 20) && within(e->tembakTime, 0, 9999 * 30));
  // Health and pace within what the kind's design figure allows: a boar
  // that comes, and that a weapon can beat.
  const std::vector<std::string> own = builtinSettingLines("./setting/musuh/" + TEnemyAnim::getName(kind) + ".txt");
  if (own.size() >= 6) {
    const float hp = txtToFloat(own[1]), speed = txtToFloat(own[5]);
    check(e->maxhp >= 1 && e->maxhp <= hp * 100 && e->vx >= speed * 0.1f - 1e-6f);
  }
  // A crop and a weapon in its way: it bites, it is shot at.
  TPlantAnim::Generate(2, 1, kCropKinds[0].bagCode, 1);
  TTrapAnim::Generate(2, 3, kWeaponKinds[0].bagCode, 1);
  fuzzgame::play(45);
}

void fightBoss() {
  using fuzzfiles::check;
  enter(kBossLevel);
  TWorld& w = battleWorld;
  std::shared_ptr<TEnemyAnim> boss;
  for (auto e : w.enemyAnim_List)
    if (e->tipe == BOAR_BOSS) boss = e;
  check(boss != nullptr);
  for (int a = 0; a < BOSS_ACTIONS; ++a) {
    const int count = boss->Boss_TotalWaktuAction[a];
    check(count >= 0 && count <= BOSS_ACTION_TIMES);
    for (int i = 0; i < BOSS_ACTION_TIMES; ++i) {
      const int t = (boss.get()->*kBossActions[a].times)[i];
      check(t >= 0 && t <= MOST_LEVEL_SECONDS && (i < count || t == 0));
    }
  }
  // Each action at its first time within the level: the clock is set to
  // the second before, and the boss acts as the second comes.
  boss->isDraw = 1;
  for (int a = 0; a < BOSS_ACTIONS; ++a) {
    if (boss->Boss_TotalWaktuAction[a] == 0) continue;
    const int t = (boss.get()->*kBossActions[a].times)[0];
    if (t < 1 || t >= w.lamaGame) continue;
    w.waktuGame = w.lamaGame - static_cast<float>(t);
    boss->currWaktuGame = w.waktuGame + 1;
    fuzzgame::play(12);
    if (currLevelName != LEV_UTAMA) return;
  }
  fuzzgame::play(12);
}

void fightCrop(int bagCode) {
  using fuzzfiles::check;
  enter(kField);
  auto bag = TBagPlant::Generate(bagCode, 1);
  check(within(bag->loadingTime, 0, 9999));
  auto p = TPlantAnim::Generate(1, 2, bagCode, 1);
  check(p->hargaJual >= 0 && p->hargaJual <= LEVEL_MONEY_CAP && within(p->growTime, 0, MOST_LEVEL_SECONDS) &&
        within(p->reHarvestTime, 0, MOST_LEVEL_SECONDS));
  fuzzgame::play(20);
  // Ripe and picked: the harvest pays, within the level's money.
  if (p->state != 6) {
    const int before = moneyLevel;
    p->needMoreWater = 0;
    p->stepTumbuh = 2;
    p->changeState(4);
    check(moneyLevel >= before && moneyLevel <= LEVEL_MONEY_CAP);
  }
  fuzzgame::play(20);
}

void fightWeapon(int bagCode) {
  using fuzzfiles::check;
  enter(kField);
  auto bag = TBagTrap::Generate(bagCode, 1);
  check(within(bag->loadingTime, 0, 9999) && bag->hargaBeli >= 0 && bag->hargaBeli <= 99999);
  auto t = TTrapAnim::Generate(2, 2, bagCode, 1);
  check(t->maxhp >= 0 && t->att >= 0 && within(t->tembakTime, 0, 9999 * 30) && finite(t->kecepatanPeluru) &&
        finite(t->loadingTime));
  ff::walker(2, kBoarKinds[0].code, columnMiddle(5));
  fuzzgame::play(45);
  for (auto w : battleWorld.trapAnim_List) check(w->hp <= w->maxhp + w->hp_powerup);
}

// A kind's file with every value line replaced by one no kind can have,
// in turn: the figures past the ends the game holds them to, at once.
std::string withValuesNoKindHas(const std::string& text) {
  static const char* const kValues[] = {"-7", "nan", "-1e30", "2147483647", "inf", "-0.5", "99999999999"};
  std::string out, line;
  size_t n = 0;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    const char c = line.empty() ? ' ' : line[0];
    if ((c >= '0' && c <= '9') || c == '-' || c == '.')
      line = line.find(',') != std::string::npos ? "-3,nan,2147483647,1e30,,7" : kValues[n++ % std::size(kValues)];
    out += line + "\r\n";
  }
  return out;
}

}  // namespace

// The corpus folder given first gets every kind's built file, and the same
// file with values no kind can have.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  std::string corpus;
  for (int i = 1; i < *argc; ++i) {
    const char* a = (*argv)[i];
    struct stat st {};
    if (a[0] != '-' && stat(a, &st) == 0 && S_ISDIR(st.st_mode)) {
      corpus = a;
      break;
    }
  }
  if (corpus.empty()) return 0;
  for (int f = 0; f < kFamilies; ++f) {
    const auto& list = kinds(f);
    for (size_t k = 0; k < list.size(); ++k) {
      const std::string built = readWhole(std::string(FF_GAME_DIR) + "/" + list[k].path);
      const std::string head = {static_cast<char>(f), static_cast<char>(k)};
      const std::string name = corpus + "/built-" + std::to_string(f) + "-" + std::to_string(k);
      std::ofstream(name, std::ios::binary) << head + built;
      std::ofstream(name + "-bad", std::ios::binary) << head + withValuesNoKindHas(built);
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzfiles::InScratch here;
  static const bool once = [] {
    fuzzgame::start(fuzzgame::Setting::Copied);
    hl::echoToStdout(false);
    return true;
  }();
  (void)once;
  if (size < 2) return 0;
  const int family = data[0] % kFamilies;
  const auto& list = kinds(family);
  const StatFile& kind = list[data[1] % list.size()];
  // The kind's own file comes back after the input, whatever it did.
  static std::map<std::string, std::string> originals;
  if (!originals.count(kind.path)) originals[kind.path] = readWhole(kind.path);
  const std::string& original = originals[kind.path];
  fuzzfiles::put(kind.path, data + 2, size - 2);

  switch (family) {
    case kBoar: fightBoar(kind.code); break;
    case kBoss: fightBoss(); break;
    case kCrop: fightCrop(kind.code); break;
    case kWeapon: fightWeapon(kind.code); break;
  }
  if (currLevelName == LEV_UTAMA) checkField();

  fuzzfiles::put(kind.path, reinterpret_cast<const uint8_t*>(original.data()), original.size());
  return 0;
}
