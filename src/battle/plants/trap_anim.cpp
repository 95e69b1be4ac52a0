// Weapon plants standing on the battle field.
#include "battle/plants/trap_anim.h"

#include "battle/plants/weapon_kinds.h"
#include "platform/gfx.h"
#include "shell/pending.h"

TList<TTrapAnim> trapAnim_List;

namespace {
// Second forms and rolling shells that stand on no cell of their own.
bool keepsCellFree(int tipe) {
  return tipe == 219 || tipe == 229 || tipe == 295 || tipe == 298 || tipe == 299;
}
}  // namespace

std::shared_ptr<TTrapAnim> TTrapAnim::Generate(int row, int column, int bagCode, int slot, TWorld& world) {
  PENDING("weapon plant construction: kind, pictures, payment");
  auto t = std::make_shared<TTrapAnim>();
  t->world = &world;
  t->tipe = bagCode - 300;
  t->noBaris = row;
  t->noKolom = column;
  t->noUrut = slot;
  t->id = row * 11 + column + 1;
  if (row >= 0 && row < GRID_ROWS && column >= 0 && column < GRID_COLS) {
    t->x = static_cast<float>(world.arrColX[column + 1] + 6);
    t->y = static_cast<float>(world.arrRowY[row + 1] - 15);
  }
  world.trapAnim_List.addLast(t);
  if (!keepsCellFree(t->tipe)) world.setCell(row, column, t->tipe);
  return t;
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

void TTrapAnim::update() {
  PENDING("weapon plant behaviour");
  draw();
}
void TTrapAnim::draw() {
  PENDING("weapon plant drawing");
  if (isDraw == 1) gfxDrawImage(image, x, y, currFrame);
}
