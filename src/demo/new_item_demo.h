// The new-item reward's demonstration field: a small scene of its own
// (lists, grid arrRowYNitm / arrColXNitm, clock) where the won item is seen
// at work inside the reward's panel. This is its driver: it builds the scene
// for an item code, runs one frame of it in its drawing order, replays it
// and clears it.
//
// The demonstration objects are plain records for now: they stand where the
// scene puts them with the scene's set-up, and their own behaviour (update,
// draw, reset) waits for the demonstration world's types.
#pragma once
#include <memory>

#include "platform/lst.h"

struct TBallonTextPlant;

struct TNITM_TrapAnim {
  int noBaris = 0, noKolom = 0;
  float x = 0, y = 0;
  int tipe = 0;          // weapon bag code
  int tipeTrap = 0;      // the weapon plant's kind (bag code - 300)
  int noUrut = 1;        // slot
  int isDraw = 1;
  int state = 0;
  int tipeTool = 0;      // the tool the shovel scene points at it
  float tembakCounter = 0;
  int isLuka = 0;        // starts wounded (the Ginseng scene's Radish)
  void update();
  void draw();
  void reset();
  static std::shared_ptr<TNITM_TrapAnim> Generate(int row, int column, int bagCode, int slot);
};

struct TNITM_EnemyAnim {
  int id = 0;            // 1, 2, ... in creation order
  int noBaris = 0, noKolom = 0;
  float x = 0, y = 0;
  int tipe = 0;          // boar code
  int itemDrop = 0, wave = 0;
  int delayMuncul = 0;   // appear delay (a shot delay for the Arrow and Yeti Boars)
  int isList = 0;
  int isDraw = 1;
  void update();
  void draw();
  void reset();
  static std::shared_ptr<TNITM_EnemyAnim> GenerateEnemy(int row, int column, int boarCode, int itemDrop, int wave,
                                                        int delay, int listFlag);
};

struct TNITM_PlantAnim {
  int noBaris = 0, noKolom = 0;
  float x = 0, y = 0;
  int tipe = 0;          // seed code
  int noUrut = 1;
  int isDraw = 1;
  int state = 0;
  int currFrame = 0, maxFrame = 30;
  int currFrameKilau2 = 0, maxFrameKilau2 = 0;
  int stepTumbuh = 0;
  float growCounter = 0;
  int needMoreWater = 0;
  int tipeTool = 0;
  void update();
  void draw();
  void reset();
  void changeState(int s);
  static std::shared_ptr<TNITM_PlantAnim> Generate(int row, int column, int seedCode, int slot);
};

struct TNITM_ObstacleTanam {
  int noBaris = 0, noKolom = 0;
  float x = 0, y = 0;
  int tipe = 0;          // obstacle code
  int stage = 1;
  int currFrame = 0;     // stage - 1
  int isDraw = 1;
  int tipeTool = 0;      // the tool that clears it, once pointed at
  void update();
  void draw();
  void reset();
  static std::shared_ptr<TNITM_ObstacleTanam> Generate(int row, int column, int code, int stage);
};

struct TNITM_AnimFarmTool {
  int noBaris = 0, noKolom = 0;
  float x = 0, y = 0;
  int tipe = 0;          // tool code, 687 the pot
  int isDraw = 1;
  void update();
  void draw();
  void reset();
  static std::shared_ptr<TNITM_AnimFarmTool> Generate(int row, int column, int code);
};

struct TNITM_NinjaWeapon {
  float x = 0, y = 0;
  int tipe = 0;          // the weapon kind that shot it
  int isDraw = 1;
  void update();
  void hapus();
};

struct TNITM_EnemyWeapon {
  float x = 0, y = 0;
  int tipe = 0;
  int isDraw = 1;
  void update();
  void hapus();
};

struct TNITM_EffEnemy {
  float x = 0, y = 0;
  int isDraw = 1;
  void update();
  void hapus();
};

// The demonstration clock: game seconds from 300, one each 19th frame; never drawn.
struct TNITM_TimerGame {
  float waktuGame = 300;
  float delayTimer = 1000;
  void update();
  static void Generate();
};

struct TNITM_AnimKurcaci {
  float x = 0, y = 0;
  int isDraw = 0;
  int state = 0;         // 0 waiting, 1 out at work
  void update();
  static void Generate(int x, int y);
};

extern TList<TNITM_TrapAnim> nitm_TrapAnim_List;
extern TList<TNITM_NinjaWeapon> nitm_NinjaWeapon_List;
extern TList<TNITM_PlantAnim> nitm_PlantAnim_List;
extern TList<TNITM_EnemyAnim> nitm_EnemyAnim_List;
extern TList<TNITM_EnemyWeapon> nitm_EnemyWeapon_List;
extern TList<TNITM_ObstacleTanam> nitm_ObstacleTanam_List;
extern TList<TNITM_AnimFarmTool> nitm_AnimFarmTool_List;
// The demonstration's own hint balloons and hit effects: the battle's stay
// out of it.
extern TList<TBallonTextPlant> nitm_BallonTextPlant_List;
extern TList<TNITM_EffEnemy> nitm_EffEnemy_List;
extern TNITM_TimerGame nitm_TimerGame;
extern TNITM_AnimKurcaci nitm_AnimKurcaci;

// The scene for an item code (empty for codes without one); it sleeps
// until the reward's panel shows.
void generateNewItemDemo(int itemCode);
// One frame of the panel and its field, while the panel shows.
void updateNewItemDemo();
void updateNewItemDemoWave();
void resetNewItemDemo();
void resetNewItemDemoTraps();
void hapusNewItemDemo();

// Fills the asset loaders' release checks for the demonstration lists.
void hookNewItemDemoAssets();

// A scene's table row, for the tests that walk the same tables.
struct DemoCell {
  int row, column;
};
struct DemoBoar {
  int code, row, column;
  int delay;  // 1000 "later"; a shot delay for 313 and 394
};
struct DemoWeapon {
  int code, row, column, slot;
};
struct WeaponScene {
  int item;
  DemoWeapon weapons[4];
  int weaponCount;
  DemoBoar boars[9];
  int boarCount;
  int nameFrame;
  int urutanTampil;  // 0 when the scene leaves it
};
struct ToolScene {
  int item;
  int obstacle;      // obstacle code, 0 none
  DemoCell cells[3];
  int nameFrame;
};
const WeaponScene* weaponSceneOf(int item);
const ToolScene* toolSceneOf(int item);
