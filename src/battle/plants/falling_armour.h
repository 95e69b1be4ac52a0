// Armour and accessories that fall off a boar: the shield and the hat.
#pragma once
#include <memory>
#include <string>

#include "platform/lst.h"

// One piece plays its strip once from frame 1 and goes. Pieces of every
// world fall in the battle's list.
struct TAnimAtributEnemy {
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0, maxFrame = 0;
  std::string tipe;   // "MUSUH_6_TAMENG_LEPAS", "MUSUH_4_TOPI_LEPAS"; any other falls as nothing

  void hapus();
  // One frame of the fall; it draws too. At the last frame the piece goes.
  void update();
  void draw();
  // A piece falling from a boar standing at (x, y).
  static std::shared_ptr<TAnimAtributEnemy> Generate(float x, float y, const std::string& kind);
};
extern TList<TAnimAtributEnemy> animAtributEnemy_List;

// The frames of the fall of a piece of that name; 0 when no boar drops one.
int armourPieceFrames(const std::string& name);
