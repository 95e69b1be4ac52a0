// Which cells of the battle field the held item may use, by mode and level.
// Header only and free of the game's globals: the mouse dispatcher asks it
// with the level being played, and the level-design generator asks it with
// the level it writes, so the rows its boars take are rows the field defends.
#pragma once
#include "kinds/weapons.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"

namespace fieldrules {

// A level as the rules see it: the mode, the extra or special game (its
// number, 0 for the other modes), the season or card and the level.
struct FieldLevel {
  int mode = MODE_BATTLE;
  int game = 0;
  int season = 1, level = 1;
};

// The mode or level a row of the column table names; at most one applies.
enum class Names : unsigned char {
  CATAPULT, BOAR_MANIA, DEFENCE_LINE, OUTLINES, STORY_1_1_TO_2, STORY_1_3, HARVEST, OTHER,
};
enum class Holding : unsigned char { ANY, PRICKLY_GRASS, SEED, WEAPON_BAG };
enum class Unless : unsigned char { NOTHING, OBSTACLE_ITEM, POWER };

constexpr unsigned short columns(int from, int to) {
  unsigned short bits = 0;
  for (int k = from; k <= to; ++k) bits = static_cast<unsigned short>(bits | (1u << k));
  return bits;
}
constexpr unsigned char ALL_ROWS = 0x3F, ROWS_0_1_4_5 = 0x33, ROWS_0_5 = 0x21;

struct ColumnRule {
  Names where;
  Holding holding;
  Unless unless;
  unsigned short noCell;   // bit k: column k is no cell
  unsigned char rows = ALL_ROWS;
  bool needsCatapultInRow = false;
};

// The "every other mode" rows apply only where no row above names the mode
// or level: a named mode keeps its own rule alone.
inline constexpr ColumnRule kColumnRules[] = {
    {Names::CATAPULT, Holding::ANY, Unless::OBSTACLE_ITEM, columns(3, 4), ALL_ROWS, true},
    {Names::BOAR_MANIA, Holding::ANY, Unless::NOTHING, columns(3, 9)},
    {Names::DEFENCE_LINE, Holding::ANY, Unless::POWER, columns(0, 2)},
    {Names::OUTLINES, Holding::PRICKLY_GRASS, Unless::NOTHING, columns(0, 6) | columns(10, 10)},
    {Names::STORY_1_1_TO_2, Holding::ANY, Unless::NOTHING, columns(3, 10), ROWS_0_1_4_5},
    {Names::STORY_1_3, Holding::ANY, Unless::NOTHING, columns(3, 10), ROWS_0_5},
    {Names::HARVEST, Holding::ANY, Unless::NOTHING, columns(6, 10)},
    {Names::OTHER, Holding::SEED, Unless::NOTHING, columns(3, 10)},
    {Names::OTHER, Holding::WEAPON_BAG, Unless::NOTHING, columns(0, 2)},
};

constexpr bool isStoryLevel(const FieldLevel& at, int season, int level) {
  return at.mode == MODE_BATTLE && at.season == season && at.level == level;
}
constexpr Names namedRowOf(const FieldLevel& at) {
  const gamerules::GameRow& row = gamerules::rowOf(at.mode, at.game);
  if (at.mode == MODE_CATAPULT) return Names::CATAPULT;
  if (at.mode == MODE_BOARMANIA) return Names::BOAR_MANIA;
  // The games that keep a defence line over columns 0-2.
  if (row.defenceLine) return Names::DEFENCE_LINE;
  if (row.piece == gamerules::Piece::OUTLINES) return Names::OUTLINES;
  if (isStoryLevel(at, 1, 1) || isStoryLevel(at, 1, 2)) return Names::STORY_1_1_TO_2;
  if (isStoryLevel(at, 1, 3)) return Names::STORY_1_3;
  if (at.mode == MODE_HARVEST) return Names::HARVEST;
  return Names::OTHER;
}

constexpr bool isBattleSeed(int code) { return code >= 411 && code <= 489; }
constexpr bool isPower(int code) { return code == 711 || code == 721 || code == 731; }
constexpr bool isObstacleItem(int code) { return code >= 811 && code <= 841; }

constexpr bool holds(Holding h, int code) {
  switch (h) {
    case Holding::ANY: return true;
    case Holding::PRICKLY_GRASS: return code == BAG_PRICKLY_GRASS;
    case Holding::SEED: return isBattleSeed(code);
    case Holding::WEAPON_BAG: return isWeaponBag(code);
  }
  return false;
}
constexpr bool excepted(Unless u, int code) {
  switch (u) {
    case Unless::NOTHING: return false;
    case Unless::OBSTACLE_ITEM: return isObstacleItem(code);
    case Unless::POWER: return isPower(code);
  }
  return false;
}

// Does a rule of the table take column `column` of row `row` away from the
// held code? catapultInRow: a catapult stands in that row.
constexpr bool columnTakenAway(const FieldLevel& at, int row, int column, int code, bool catapultInRow) {
  const Names named = namedRowOf(at);
  for (const auto& r : kColumnRules) {
    if (r.where != named || !holds(r.holding, code) || excepted(r.unless, code)) continue;
    if (row < 0 || !(r.rows & (1u << row))) continue;
    if (r.needsCatapultInRow && !catapultInRow) continue;
    if (column >= 0 && (r.noCell & (1u << column))) return true;
  }
  return false;
}

// On the final level the boss ship's head covers columns 8-10, except for
// the aim of a Banana Cannon (its held code 297).
constexpr bool isFinalBossLevel(const FieldLevel& at) {
  return gamerules::rowOf(at.mode).story && at.season == 5 && at.level == 10;
}
constexpr bool bossHeadCovers(const FieldLevel& at, int column, int code) {
  return isFinalBossLevel(at) && code != WEAPON_BANANA_CANNON && column >= 8 && column <= 10;
}

// Columns 0-10 are the ones the pointer can reach; weapons never stand in 0-2.
constexpr int FIRST_WEAPON_COLUMN = 3, LAST_POINTED_COLUMN = 10;

// Can a weapon from bag `bagCode` be put down in row `row`: some column of
// it is a cell for the bag (a catapult stands in every row of catapult
// defence).
constexpr bool rowTakesWeapon(const FieldLevel& at, int row, int bagCode = 511) {
  for (int c = FIRST_WEAPON_COLUMN; c <= LAST_POINTED_COLUMN; ++c)
    if (!columnTakenAway(at, row, c, bagCode, at.mode == MODE_CATAPULT) && !bossHeadCovers(at, c, bagCode))
      return true;
  return false;
}
// Bit r: row r takes a weapon.
constexpr unsigned weaponRows(const FieldLevel& at, int bagCode = 511) {
  unsigned bits = 0;
  for (int r = 0; r < GRID_ROWS; ++r)
    if (rowTakesWeapon(at, r, bagCode)) bits |= 1u << r;
  return bits;
}

}  // namespace fieldrules
