// The boar entity and its list.
#pragma once
#include <memory>
#include <string>

#include "platform/lst.h"

struct TEnemyAnim {
  int tipe = 0;
  int noBaris = 0;
  int state = 0;
  int isDraw = 0;
  float x = 0, y = 0;
  float hp = 0;

  void update();
  void draw();

  // Builds a boar: list code 0 the battle list (hidden until its appear
  // delay runs out), 2525 the pre-battle line-up, anything else no list.
  static std::shared_ptr<TEnemyAnim> GenerateEnemy(int row, int kind, int itemDrop, int wave,
                                                   int appearDelay, int listCode);
  // Setting names and item-drop names to codes and back; 0 / "" unknown.
  static int getID(const std::string& name);
  static std::string getName(int code);
};
extern TList<TEnemyAnim> enemyAnim_List;
