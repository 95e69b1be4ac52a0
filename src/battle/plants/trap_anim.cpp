// Weapon plants standing on the battle field.
#include "battle/plants/trap_anim.h"

#include "battle/plants/weapon_kinds.h"
#include "shell/pending.h"

TList<TTrapAnim> trapAnim_List;

std::shared_ptr<TTrapAnim> TTrapAnim::Generate(int, int, int, int) {
  PENDING("weapon plant construction");
  return nullptr;
}

std::shared_ptr<TTrapAnim> TTrapAnim::GenerateGinseng(int, int, int, int) {
  PENDING("power-up plant construction");
  return nullptr;
}

int TTrapAnim::getID(const std::string& name) {
  const WeaponKindInfo* w = weaponKindOfName(name);
  return w ? w->weaponCode : 0;
}

int TTrapAnim::getID2(const std::string& name) {
  const WeaponKindInfo* w = weaponKindOfName(name);
  return w ? w->bagCode : 0;
}

void TTrapAnim::draw() { PENDING("weapon plant drawing"); }
