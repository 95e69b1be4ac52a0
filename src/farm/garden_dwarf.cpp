// The garden dwarf and his hire button.
#include <algorithm>

#include "farm/garden_day.h"
#include "farm/garden_scene.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/inp.h"
#include "platform/sys.h"
#include "shell/item_names.h"
#include "shell/mouse_tester.h"
#include "shell/pending.h"

TGarden_BtnKurcaci garden_BtnKurcaci;
TGarden_AnimKurcaci garden_AnimKurcaci;

namespace garden_dwarf {
constexpr int kDwarfCode = 3000;
}  // namespace garden_dwarf

void TGarden_AnimKurcaci::kePosAwal() {
  PENDING("garden dwarf walk and harvest");
  state = 0;
  currFrame = 0;
}

TGarden_AnimKurcaci TGarden_AnimKurcaci::Generate(float px, float py) {
  TGarden_AnimKurcaci d;
  d.x = px;
  d.y = py;
  d.isDraw = 0;
  d.tipe = garden_dwarf::kDwarfCode;
  return d;
}

void TGarden_BtnKurcaci::setPosition(float px, float py) {
  x = px;
  y = py;
}

void TGarden_BtnKurcaci::Generate(float px, float py) {
  TGarden_BtnKurcaci b;
  b.setPosition(px, py);
  b.tahunAwal = b.tahunBaru = sysCurrentDate();
  garden_BtnKurcaci = b;
  garden_AnimKurcaci = TGarden_AnimKurcaci::Generate(px, py);
}

void TGarden_BtnKurcaci::update() {
  if (loadingCounter <= 0) {
    isAvaiable = moneygame >= hargaPakai ? 1 : 0;
    currFrame = isAvaiable == 1 ? maxFrame - 1 : 0;
  } else if (dayRuleOver(static_cast<int>(loadingCounter), static_cast<int>(loadingTime), selisih, tahunAwal,
                         tahunBaru)) {
    loadingCounter = 0;
    currFrame = maxFrame - 1;
    garden_AnimKurcaci.isDraw = 0;
  } else {
    const int perFrame = static_cast<int>(loadingTime) / maxFrame;
    currFrame = std::clamp(selisih / perFrame - 1, 0, maxFrame - 1);
  }
  draw();
}

void TGarden_BtnKurcaci::draw() {
  if (isDraw == 1 && image != 0) gfxDrawImage(image, x, y, currFrame);
}

void TGarden_BtnKurcaci::hire() {
  if (loadingCounter > 0 || isAvaiable != 1 || moneygame < hargaPakai) return;
  // 0 means "not hired", so a hire at midnight is stamped one second later.
  loadingCounter = static_cast<float>(std::max(1, daySecondsNow()));
  tahunAwal = tahunBaru = sysCurrentDate();
  garden_AnimKurcaci.x = x;
  garden_AnimKurcaci.y = y - 20;
  garden_AnimKurcaci.isDraw = 1;
  garden_AnimKurcaci.activeCounter = loadingTime;
  garden_AnimKurcaci.kePosAwal();
  moneygame -= hargaPakai;
  currFrame = 0;
}

void TGarden_BtnKurcaci::cekMouseEvent(const TMouseTester& probe) {
  if (isDraw != 1 || image == 0) return;
  if (!probe.hits(image, x, y, currFrame)) {
    isDiklik = 0;
    return;
  }
  showItemToolTip(static_cast<int>(probe.x), static_cast<int>(probe.y), "", garden_dwarf::kDwarfCode);
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    isDiklik = 0;
    hire();
  }
}
