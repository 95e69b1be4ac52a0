// The world a battle object lives in: its lists, its grid, its clock and
// its right edge.
//
// How worlds work:
// - The globals keep their own names (plantAnim_List, arrGrid, arrRowY,
//   waktuGame, timerGame, ...) in the headers of the subsystems that own
//   them. A world owns nothing: it refers to them.
// - battleWorld refers to the battle's globals. demoWorld, the new-item
//   demonstration field, is a second TWorld of the same types, bound to its
//   own lists (nitm_..._List, src/demo/new_item_demo.h), its grid
//   (arrRowYNitm / arrColXNitm, no occupancy grid), its clock
//   (nitm_TimerGame with its own seconds) and the bare background width as
//   its right edge. A list a world has no use for is bound to an empty one
//   of its own.
// - A rule that differs on the demonstration field is a column of the
//   world's rules (WorldRules); what the demonstration adds of its own (its
//   replays, its scene's steps) is told to or asked of the world's scene
//   (WorldScene), which the demonstration fills in: the battle never
//   includes it. Its own steps that stay in the battle's types ask
//   world->isDemo. No demonstration object enters, or is found from, the
//   battle's lists.
// - Every battle object is made in a world (a factory's last argument,
//   battleWorld by default), keeps a pointer to it and reaches lists, cells,
//   row and column lines, game seconds and the right edge only through it,
//   never through the globals. That is what lets the demonstration field
//   run the battle's own types instead of copies of them.
// - Code that runs a whole world (clearing it, the per-frame layering)
//   takes the world as an argument too.
#pragma once

#include "platform/lst.h"
#include "shell/game_ids.h"

struct TPlantAnim;
struct TBagPlant;
struct TTrapAnim;
struct TBagTrap;
struct TNinjaWeapon;
struct TEnemyAnim;
struct TObstacleTanam;
struct TFarmTool;
struct TAnimFarmTool;
struct TAnimPanenBuah;
struct TEffEnemy;
struct TPowerAnim;
struct TItemDrop;
struct TDefender;
struct TBallonTextPlant;
struct TTargetTanamDone;
struct TBtnBoar;
struct TBtnPower;
struct TNomorLevel;
struct TMoneyGame;
struct TNilaiLevel;
struct TPanenCounter;
struct TBtnLumbung;
struct TAnimHammerExtra;
struct TEnemyWeapon;
struct TTimerGame;
struct TAnimKurcaci;

// What a world's field keeps of the battle's rules. The battle keeps them
// all; the demonstration shows its kinds at work inside the reward's panel
// and counts nothing toward the level.
struct WorldRules {
  bool pays = true;              // prices are paid; harvests, clearings and kills pay
  bool drops = true;             // boars, crops and vines leave items to pick up
  bool counts = true;            // what happens counts toward the level, the books and the tutorial
  bool marksCells = true;        // its objects take the battle's ids and serials (a weapon's id is its cell's)
  bool usesBags = true;          // a placing takes from its bag or button; without, pictures load as it is placed
  bool movesClock = true;        // its clock is the level's: it draws, sends the waves and ends the level
  bool withers = true;           // crops wither where the level says so
  bool underPanels = false;      // it plays on under the battle's panels and after the battle stopped
  bool screenEffects = true;     // the place marker, the frost over the screen, gold tools, lifted pictures
  bool cropLayers = true;        // shots pass under the crops
  bool modePieces = true;        // the game mode's own pieces (the catapults) stand in it
  bool ownStatistics = false;    // its kinds read the demonstration's statistics files
  bool replays = false;          // what is spent, beaten or dug up hides for the scene's replay
  bool demoPace = false;         // its weapons keep the pace the demonstration shows them at
  int firstWeaponColumn = 3;     // the columns where its boars meet weapons
  int lastWeaponColumn = 11;
  // The columns its shooting boars aim at (0 for the last: the kind's own
  // reach) and the column line they shoot from.
  int shotFirstColumn = 3, shotLastColumn = 0, shotLine = 9;
  bool closeShots = true;        // they shoot at a weapon right before them too
};
inline constexpr WorldRules kBattleRules = {};

// The scene a world's field plays in, told of its objects' moments and
// asked for its own steps; the demonstration's fills every entry in. The
// battle's world has none.
struct WorldScene {
  void (*build)(int itemCode);           // the scene of a reward's item, asleep until its panel shows
  void (*frame)();                       // one frame of it, while the panel shows
  void (*clear)();
  void (*restart)();                     // the whole scene starts over
  void (*restartWeapons)();              // its weapon side starts over
  TAnimKurcaci& dwarf;                   // its dwarf, sent by its panel
  void (*boarStepped)(TEnemyAnim& e);
  void (*boarCycleEnded)(TEnemyAnim& e, bool attackCycle);
  bool (*boarDeathEnded)(TEnemyAnim& e);  // true when the boar stays in its list
  void (*boarStrikesWeapon)(TEnemyAnim& e, TTrapAnim& t);
  bool (*boarPassesOver)(const TEnemyAnim& e, const TTrapAnim& t, bool battle);
  void (*resetBoar)(TEnemyAnim& e);
};

struct TWorld {
  // Lists.
  TList<TEnemyAnim>& enemyAnimPreview_List;   // the line-up before the fight
  TList<TItemDrop>& itemDrop_List;
  TList<TAnimPanenBuah>& animPanenBuah_List;
  TList<TAnimFarmTool>& animFarmTool_List;
  TList<TObstacleTanam>& obstacleTanam_List;
  TList<TEnemyAnim>& enemyAnim_List;
  TList<TTrapAnim>& trapAnim_List;
  TList<TBtnPower>& btnPower_List;
  TList<TPlantAnim>& plantAnim_List;
  TList<TBallonTextPlant>& ballonTextPlant_List;
  TList<TBagPlant>& bagPlant_List;
  TList<TBagTrap>& bagTrap_List;
  TList<TTargetTanamDone>& targetTanamDone_List;
  TList<TFarmTool>& farmTool_List;
  TList<TPowerAnim>& powerAnim_List;
  TList<TNinjaWeapon>& ninjaWeapon_List;
  TList<TDefender>& defender_List;
  TList<TEffEnemy>& effEnemy_List;
  // The HUD's digit sprites.
  TList<TNomorLevel>& nomorLevel_List;
  TList<TMoneyGame>& moneyGame_List;
  TList<TNilaiLevel>& nilaiLevel_List;
  TList<TPanenCounter>& panenCounter_List;
  TList<TBtnLumbung>& btnLumbung_List;
  TList<TBtnBoar>& btnBoar_List;
  TList<TAnimHammerExtra>& animHammerExtra_List;
  TList<TEnemyWeapon>& enemyWeapon_List;

  // Grid: rows r lie between arrRowY[r] and arrRowY[r + 1], columns alike.
  int (&arrRowY)[GRID_ROWS + 1];
  int (&arrColX)[GRID_COLS + 1];
  // What stands in each cell; null in a world without occupancy.
  int (*arrGrid)[GRID_COLS];

  // Clock: the game seconds left, the level's full time, the silver
  // threshold and the timer that runs them.
  float& waktuGame;
  float& lamaGame;
  float& batasWaktuSilver;
  TTimerGame& timerGame;

  // The x past which nothing of the field is seen.
  float (*rightEdge)();

  // Its rules, its scene (none for the battle), and whether it is the
  // demonstration's field, for that field's own steps.
  const WorldRules& rules = kBattleRules;
  const WorldScene* scene = nullptr;
  bool isDemo = false;

  // The cell's content; 0 outside the grid or without occupancy.
  int cell(int row, int column) const;
  // Writes a cell; nothing outside the grid or without occupancy.
  void setCell(int row, int column, int value) const;
  void clearGrid() const;
};

extern TWorld battleWorld;
// Defined beside the demonstration lists it is bound to.
extern TWorld demoWorld;
