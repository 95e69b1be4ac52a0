// Boar list; the boars' behaviour comes with the battle.
#include "battle/boars/enemy_anim.h"

#include "battle/boars/enemy_kinds.h"
#include "platform/gfx.h"
#include "shell/pending.h"

TList<TEnemyAnim> enemyAnim_List;

std::shared_ptr<TEnemyAnim> TEnemyAnim::GenerateEnemy(int row, int kind, int itemDrop, int wave,
                                                     int appearDelay, int listCode, TWorld& world) {
  PENDING("boar construction: kind, pictures, place");
  auto e = std::make_shared<TEnemyAnim>();
  e->world = &world;
  e->noBaris = row;
  e->tipe = kind;
  e->itemDrop = itemDrop;
  e->noWave = wave;
  e->munculCounter = appearDelay;
  if (listCode == 0) world.enemyAnim_List.addLast(e);
  else if (listCode == ENEMY_LIST_PREVIEW) world.enemyAnimPreview_List.addLast(e);
  return e;
}

int TEnemyAnim::getID(const std::string& name) { return enemyCodeOfName(name); }

std::string TEnemyAnim::getName(int code) {
  for (const auto& d : kEnemyDropNames)
    if (d.code == code && code != 0) return std::string(d.name);
  if (code == 0) return "None";
  const EnemyKindInfo* k = enemyKindOf(code);
  return k ? std::string(k->settingName) : std::string();
}

void TEnemyAnim::stopKanalSFX() { PENDING("boar sounds"); }
void TEnemyAnim::cekMouseEvent(const TMouseTester&) { PENDING("boar bio-book click"); }
void TEnemyAnim::cekMouseEvent2(const TMouseTester&) { PENDING("hammer game: the boar hands over the hammer"); }
void TEnemyAnim::update() {
  PENDING("boar behaviour");
  draw();
}
void TEnemyAnim::draw() {
  PENDING("boar drawing");
  if (isDraw == 1) gfxDrawImage(image, x, y, currFrame);
}
TList<TEnemyAnim> enemyAnimSort_List;
void TEnemyAnim::updateVolumeSFX(int) { PENDING("boar sounds"); }
void TEnemyAnim::hapus() { PENDING("boar removal"); }
void TEnemyAnim::showToolTip(float, float, const std::string&, int) { PENDING("boar tooltip"); }
int TEnemyAnim::aturFrameSlow() { return 1; }
void TEnemyAnim::slowPumkin_CountDown() {}
void TEnemyAnim::frozenWaterMelon_CountDown() {}
void TEnemyAnim::cekItemDrop() {}
void TEnemyAnim::update_musuh_1() {}
int TEnemyAnim::dist(float, float, float, float) { return 0; }
void TEnemyAnim::gantiJenis(int, int) {}
void TEnemyAnim::updateNomorKolom() {}
void TEnemyAnim::updateNomorBaris() {}
void TEnemyAnim::kena(int) {}
void TEnemyAnim::tambahBioCounter() {}
std::shared_ptr<TEnemyAnim> TEnemyAnim::loadFileSetting(const std::string&) { return std::make_shared<TEnemyAnim>(); }
int TEnemyAnim::getNoIndex(int) { return 0; }
int TEnemyAnim::getIdPasangan(int) { return 0; }
