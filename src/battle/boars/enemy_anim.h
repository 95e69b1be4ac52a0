// The boar entity and its list.
#pragma once
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"

struct TMouseTester;

struct TEnemyAnim {
  TWorld* world = &battleWorld;
  int id = 0;
  int tipe = 0;
  int noBaris = 0, noKolom = 0;
  int itemDrop = 0;
  int noWave = 0;
  int munculCounter = 0;          // appear delay
  int state = 0;
  int isDraw = 1;
  float x = 0, y = 0;
  float xAwal = 0;                // line-up place, from the field's left edge
  int image = 0;
  int currFrame = 0, lastFrame = 0;
  float hp = 0;
  float delayFrozenTimeTomato = 0;
  float delayFrozenCounterTomato = 0;
  int isFrozenTomato = 0;
  int isDiklik = 0;

  // Drawn by update too.
  void update();
  void draw();
  void stopKanalSFX();
  // The bio-book click on a boar, and the hammer game's (which hands over the hammer).
  void cekMouseEvent(const TMouseTester& probe);
  void cekMouseEvent2(const TMouseTester& probe);

  // Builds a boar: list code 0 the battle list (hidden until its appear
  // delay runs out), 2525 the pre-battle line-up, anything else no list.
  static std::shared_ptr<TEnemyAnim> GenerateEnemy(int row, int kind, int itemDrop, int wave,
                                                   int appearDelay, int listCode,
                                                   TWorld& world = battleWorld);
  // Setting names and item-drop names to codes and back; 0 / "" unknown.
  static int getID(const std::string& name);
  static std::string getName(int code);
};
extern TList<TEnemyAnim> enemyAnim_List;

// The list code of the pre-battle line-up.
constexpr int ENEMY_LIST_PREVIEW = 2525;
