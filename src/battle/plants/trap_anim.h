// Weapon plants standing on the battle field.
#pragma once
#include <memory>
#include <string>

#include "platform/lst.h"

struct TTrapAnim {
  int id = 0;
  int idPowerUp = 0;
  int tipe = 0;
  int noBaris = 0, noKolom = 0, noUrut = 0;
  int hp = 0, maxhp = 0, hp_powerup = 0, isPowerUp = 0;

  void draw();

  // A weapon from bag code `bagCode` on (row, column), slot `slot`.
  static std::shared_ptr<TTrapAnim> Generate(int row, int column, int bagCode, int slot);
  // The power-up plant (bag code 590) on a weapon's cell.
  static std::shared_ptr<TTrapAnim> GenerateGinseng(int row, int column, int bagCode, int slot);
  // Weapon name to weapon code (getID) or to its bag code (getID2, what
  // Generate takes); 0 when unknown.
  static int getID(const std::string& name);
  static int getID2(const std::string& name);
};
extern TList<TTrapAnim> trapAnim_List;
