// Boar list; the boars' behaviour comes with the battle.
#include "battle/boars/enemy_anim.h"

#include "battle/boars/enemy_kinds.h"
#include "shell/pending.h"

TList<TEnemyAnim> enemyAnim_List;

std::shared_ptr<TEnemyAnim> TEnemyAnim::GenerateEnemy(int, int, int, int, int, int) {
  PENDING("boar construction");
  return nullptr;
}

int TEnemyAnim::getID(const std::string& name) { return enemyCodeOfName(name); }

std::string TEnemyAnim::getName(int code) {
  for (const auto& d : kEnemyDropNames)
    if (d.code == code && code != 0) return std::string(d.name);
  if (code == 0) return "None";
  const EnemyKindInfo* k = enemyKindOf(code);
  return k ? std::string(k->settingName) : std::string();
}

void TEnemyAnim::update() { PENDING("boar behaviour"); }
void TEnemyAnim::draw() { PENDING("boar drawing"); }
