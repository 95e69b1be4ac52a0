// The guide button: its picture, its two places and its click.
#include "battle/control/guide_button.h"

#include <string>

#include "battle/panels/tutorial.h"
#include "battle/panels/weapon_choice.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/common_sounds.h"
#include "shell/flow.h"
#include "shell/grid.h"
#include "shell/mouse_tester.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

TBtnGuide btnGuide;

namespace {
constexpr AssetRow kGuideButton{"./images//guide/guide_btnGuide.png", "guide_btnGuide", 73, 74, 2, IMG_FILTERED};
// The tutorial gate's code of the guide button.
constexpr int kGuideTutorCode = 2506;

float widthOf(int image) { return static_cast<float>(imgWidth(image)); }
float heightOf(int image) { return static_cast<float>(imgHeight(image)); }
}  // namespace

void TBtnGuide::Init() {
  TBtnGuide& b = btnGuide;
  // The picture is loaded only if its slot is still empty; release() frees the same row and clears
  // image.
  loadAssetRowIfEmpty(kGuideButton);
  b.image = assetSlotValue(std::string(kGuideButton.slot));
  // The handle sits at the picture's bottom middle, so (x, y) names the point the button stands
  // on; with no picture (0) the handle is left alone.
  if (b.image) imgSetHandle(b.image, widthOf(b.image) / 2.0f, heightOf(b.image));
  b.upFrame = 0;
  b.overFrame = 1;
  b.currFrame = b.upFrame;
  b.isDiklik = 0;
  b.isDraw = 1;
  b.setPos(1);
}

void TBtnGuide::release() {
  releaseAssetRow(kGuideButton);
  btnGuide.image = 0;
}

// Any value other than 1 or 2 leaves x and y unchanged.
void TBtnGuide::setPos(int where) {
  if (where == 1) {
    // Back where the level's start put it: the weapon choice closes while
    // the camera still looks at the boars, the field's centre panned away.
    x = static_cast<float>(wideOffsetX()) + widthOf(imageBGCurrent) / 2.0f + 8.0f;
    y = heightOf(imageBGCurrent) + 14.0f;
  } else if (where == 2) {
    // Place 2 is taken from the weapon-choice panel's position at the moment of the call, so the
    // button does not follow the panel if it moves later.
    x = bgPanelPilihSenjata.x - 172.0f;
    y = bgPanelPilihSenjata.y + 288.0f;
  }
}

void TBtnGuide::update() { draw(); }

void TBtnGuide::draw() {
  if (isDraw == 1) gfxDrawImage(image, x, y, currFrame);
}

void TBtnGuide::cekMouseEvent(const TMouseTester& probe) {
  // A hidden button or one without a picture ignores the mouse and keeps its frame.
  if (isDraw != 1 || image == 0) return;
  if (!probe.hits(image, x, y, currFrame)) {
    currFrame = upFrame;
    isDiklik = 0;
    return;
  }
  currFrame = overFrame;
  // A press over the button arms isDiklik in the same frame as the hit check below, so one click
  // opens the book; moving off the button disarms it.
  if (inpMouseDown(MOUSE_LEFT)) {
    currFrame = upFrame;
    isDiklik = 1;
  }
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    isDiklik = 0;
    // If the tutorial gate refuses, the click is still used up: isDiklik is already cleared, and
    // no sound plays.
    if (isTutorActionAllowed(-1, -1, kGuideTutorCode) != 1) return;
    sndPlaySound(soundButton1, sfxChannelCommon);
    gameFlow.openGuideBook();
  }
}
