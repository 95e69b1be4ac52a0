// Armour and accessories that fall off a boar.
#include "battle/plants/falling_armour.h"

#include "platform/gfx.h"
#include "platform/img.h"
#include "shell/asset_slots.h"

TList<TAnimAtributEnemy> animAtributEnemy_List;

namespace {

struct ArmourPiece {
  const char* name;
  const char* picture;
  float dx, dy;   // from the boar's standing point
  int frames;
};
constexpr ArmourPiece kArmourPieces[] = {
    {"MUSUH_6_TAMENG_LEPAS", "animMusuh_6_TamengLepas_1", 10, -44, 4},
    {"MUSUH_4_TOPI_LEPAS", "animMusuh_4_TopiLepas_1", 40, -62, 6},
};

const ArmourPiece* pieceOf(const std::string& name) {
  for (const auto& p : kArmourPieces)
    if (name == p.name) return &p;
  return nullptr;
}

}  // namespace

int armourPieceFrames(const std::string& name) {
  const ArmourPiece* p = pieceOf(name);
  return p ? p->frames : 0;
}

std::shared_ptr<TAnimAtributEnemy> TAnimAtributEnemy::Generate(float x, float y, const std::string& kind) {
  auto a = std::make_shared<TAnimAtributEnemy>();
  a->tipe = kind;
  a->x = x;
  a->y = y;
  if (const ArmourPiece* p = pieceOf(kind)) {
    a->x += p->dx;
    a->y += p->dy;
    a->maxFrame = p->frames;
  }
  a->currFrame = 0;
  animAtributEnemy_List.addLast(a);
  return a;
}

void TAnimAtributEnemy::hapus() { animAtributEnemy_List.remove(this); }

void TAnimAtributEnemy::update() {
  if (currFrame < maxFrame - 1) {
    currFrame += 1;
    draw();
  } else {
    hapus();
  }
}

void TAnimAtributEnemy::draw() {
  // The picture belongs to the boar kind's set: read from its slot each
  // time, so a set released while the piece falls draws nothing.
  const ArmourPiece* p = pieceOf(tipe);
  image = p ? assetSlotValue(p->picture) : 0;
  if (image == 0 || currFrame == 0) return;
  imgSetHandle(image, static_cast<float>(imgWidth(image) / 2), static_cast<float>(imgHeight(image)));
  gfxDrawImage(image, x, y, currFrame);
}
