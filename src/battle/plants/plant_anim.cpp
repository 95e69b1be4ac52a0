// Crops growing on the battle field.
#include "battle/plants/plant_anim.h"

#include "platform/gfx.h"
#include "shell/pending.h"

TList<TPlantAnim> plantAnim_List;

std::shared_ptr<TPlantAnim> TPlantAnim::Generate(int row, int column, int seedCode, int slot, TWorld& world) {
  PENDING("crop construction: kind, pictures and growth");
  auto p = std::make_shared<TPlantAnim>();
  p->world = &world;
  p->tipe = seedCode - 300;
  p->noBaris = row;
  p->noKolom = column;
  p->noUrut = slot;
  if (row >= 0 && row < GRID_ROWS && column >= 0 && column < GRID_COLS) {
    p->x = static_cast<float>(world.arrColX[column + 1] - 20);
    p->y = static_cast<float>(world.arrRowY[row + 1]);
  }
  world.plantAnim_List.addLast(p);
  world.setCell(row, column, p->tipe);
  return p;
}

void TPlantAnim::changeState(int s) {
  PENDING("crop states: watering and harvest");
  state = s == 4 ? 3 : s;
}
void TPlantAnim::tambahBioCounter() { PENDING("crop harvest counters"); }

void TPlantAnim::update() {
  PENDING("crops");
  draw();
}
void TPlantAnim::draw() {
  if (isDraw == 1) gfxDrawImage(image, x, y, currFrame);
}
