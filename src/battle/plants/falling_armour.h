// Armour and accessories that fall off a boar.
#pragma once
#include <memory>
#include <string>

struct TAnimAtributEnemy {
  float x = 0, y = 0;
  std::string tipe;   // "MUSUH_6_TAMENG_LEPAS", "MUSUH_4_TOPI_LEPAS", ...
  // A piece falling from (x, y).
  static std::shared_ptr<TAnimAtributEnemy> Generate(float x, float y, const std::string& kind);
};
