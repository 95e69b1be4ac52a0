// Weapon plants standing on the battle field.
#pragma once
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TTrapAnim {
  TWorld* world = &battleWorld;
  int id = 0;
  int idPowerUp = 0;
  int tipe = 0;                  // weapon code 211-299
  int noBaris = 0, noKolom = 0, noUrut = 0;
  int hp = 0, maxhp = 0, hp_powerup = 0, isPowerUp = 0;
  int tipeTool = 600;            // a tool set on the weapon (600 none)
  float tembakCounter = 0;       // frames until it may act again
  int sfxkanal1 = 0;             // its own sound channel
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0;
  int state = 0;
  int isDraw = 1;
  float transparanLevel = 1.0f;

  // Drawn by update too.
  void update();
  void draw();

  // A weapon from bag code `bagCode` on (row, column), slot `slot`.
  static std::shared_ptr<TTrapAnim> Generate(int row, int column, int bagCode, int slot,
                                             TWorld& world = battleWorld);
  // The power-up plant (bag code 590) on a weapon's cell.
  static std::shared_ptr<TTrapAnim> GenerateGinseng(int row, int column, int bagCode, int slot);
  // Weapon name to weapon code (getID) or to its bag code (getID2, what
  // Generate takes); 0 when unknown.
  static int getID(const std::string& name);
  static int getID2(const std::string& name);
};
extern TList<TTrapAnim> trapAnim_List;

// Sounds of weapon kinds the mouse dispatcher plays; each names the asset
// slot the kind's loader fills.
inline int& soundGinsengPower = assetSlot("ginsengPower");
inline int& soundBananaKlik = assetSlot("bananaKlik");
