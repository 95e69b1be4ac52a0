// Armour and accessories that fall off a boar.
#include "battle/plants/falling_armour.h"

#include "shell/pending.h"

std::shared_ptr<TAnimAtributEnemy> TAnimAtributEnemy::Generate(float, float, const std::string&) {
  PENDING("falling armour");
  return nullptr;
}
