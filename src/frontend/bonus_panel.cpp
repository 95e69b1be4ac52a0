// The bonus wallpapers panel and the credits panel of the main menu.
#include "frontend/bonus_panel.h"

#include <cmath>
#include <string>

#include "frontend/main_menu.h"
#include "frontend/panel_widgets.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/asset_table.h"
#include "shell/common_sounds.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/lit_again.h"
#include "shell/mouse_tester.h"
#include "shell/overlays.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

// Builds, runs and tears down two main-menu panels that share one looping tune held in bgmPanel: a
// wallpaper board and a credits picture. generateBonusPanel loads the board's pictures through
// ImageKontrol, places the board, and then makes six thumbnails and two navigation buttons.
// tampilBonusPanel shows or hides the board and switches the music channel between the panel tune
// and bgmMain. Each frame, updateBonusPanel draws the board, the thumbnails and the buttons, and
// then the preview, so the preview lies over all of them. A thumbnail click starts setAnimPreview,
// which grows, fades in and flies a wallpaper from its thumbnail to the screen centre; a later
// click reverses the flight. Closing in the main menu releases every picture and the tune, and
// hands imageBGCurrent back to the menu's background.
TBgBonusPanel bgBonusPanel;
TList<TBtnBonusPanel> btnBonusPanel_List;
TList<TBonusPanel_BtnNavigasi> bonusPanel_BtnNavigasi_List;
TBgPanelCredit bgPanelCredit;

namespace {

constexpr AssetRow kBonusMiddle{"./images//selectionpanel/selectionpanel_bg_tengah2.jpg", "selectionpanel_bg_tengah2", 0, 0,
                           0, IMG_FILTERED};
constexpr AssetRow kBonusLeft{"./images//selectionpanel/selectionpanel_bg_kiri1.jpg", "selectionpanel_bg_kiri1", 0, 0, 0,
                         IMG_FILTERED};
constexpr AssetRow kBonusRight{"./images//selectionpanel/selectionpanel_bg_kanan2.jpg", "selectionpanel_bg_kanan2", 0, 0,
                          0, IMG_FILTERED};
constexpr AssetRow kBonusTitle{"./images//bonus/bonusWallpaper_title.png", "bonusWallpaper_title", 0, 0, 0, IMG_FILTERED};
constexpr AssetRow kBonusThumbs{"./images//bonus/bonusWallpaper_btnSelect.png", "bonusWallpaper_btnSelect", 267, 159, 6,
                           IMG_FILTERED};
constexpr AssetRow kBonusGet{"./images//bonus/bonusWallpaper_btnGet.png", "bonusWallpaper_btnGet", 288, 40, 2,
                        IMG_FILTERED};
constexpr AssetRow kBonusClose{"./images//shop/garden/shopgarden_btnClose.png", "shopgarden_btnClose", 125, 40, 2,
                          IMG_FILTERED};
// Unload releases every row in this set, including the two side pieces that only the wide layout
// loads.
constexpr AssetRow kBonusPictures[] = {kBonusMiddle, kBonusLeft, kBonusRight, kBonusTitle, kBonusThumbs, kBonusGet, kBonusClose};

constexpr AssetRow kCreditMiddle{"./images//credit/panelCredit_bg_tengah1.jpg", "panelCredit_bg_tengah1", 0, 0, 0,
                                 IMG_FILTERED};
constexpr AssetRow kCreditLeft{"./images//credit/panelCredit_bg_kiri1.jpg", "panelCredit_bg_kiri1", 0, 0, 0,
                               IMG_FILTERED};
constexpr AssetRow kCreditRight{"./images//credit/panelCredit_bg_kanan1.jpg", "panelCredit_bg_kanan1", 0, 0, 0,
                                IMG_FILTERED};
// The credits' rows, released together on Unload in the same way as the board's.
constexpr AssetRow kCreditPictures[] = {kCreditMiddle, kCreditLeft, kCreditRight};

constexpr const char* kBonusPanelMusic = "./sounds//bgm/backsound_menuturunan.ogg";
// Thumbnail types, preview numbers and wallpaper file numbers all run from 1 to this count.
constexpr int kBonusWallpapers = 6;
// The preview grows, fades and flies by these steps a frame.
constexpr float kBonusPreviewStep = 0.1f;
// Pixels the preview travels each frame. A preview 340 px from its goal arrives in ten frames.
constexpr float kBonusPreviewSpeed = 34.0f;

// The asset table gives back the handle the row was loaded into. Callers treat 0 as no picture.
int bonusSlot(const AssetRow& r) { return assetSlotValue(std::string(r.slot)); }
// Gives 2 for the wide layout and 1 otherwise, which is the number ImageKontrol's Load expects.
int bonusLayout() { return isWideScreen == 1 ? 2 : 1; }

// Loads the row only when it is not yet loaded, then centres its handle. Titles and buttons are
// therefore placed by their middle point.
int loadBonusCentred(const AssetRow& r) {
  loadAssetRowIfEmpty(r);
  const int h = bonusSlot(r);
  if (h) imgMidHandle(h);
  return h;
}

void loadBonusMusic() {
  // The tune is loaded only while bgmPanel is empty, so whichever panel loads it first, the other
  // panel reuses it.
  if (bgmPanel == 0) bgmPanel = sndLoadSound(kBonusPanelMusic, SND_LOOP);
}
void releaseBonusMusic() {
  // The handle is zeroed after release so that the next Load loads the tune again.
  if (bgmPanel != 0) rtReleaseHandle(bgmPanel);
  bgmPanel = 0;
}

void playBonusMusic(int sound) {
  // Stops what plays on the music channel before the given sound starts there.
  sndStopChannel(bgmChannel);
  sndPlaySound(sound, bgmChannel);
}

// The menu's own background stands behind the menu again.
void giveBackMenuBackground(int image) {
  // Checking against 0 keeps an unbuilt panel from matching a zero imageBGCurrent. A background
  // another screen has put in place is left alone.
  if (image != 0 && imageBGCurrent == image) imageBGCurrent = imageMenuUtamaBG;
}

struct BonusSize {
  float w, h;
};
// Image size as floats, for the layout sums below.
BonusSize bonusSizeOf(int image) { return {static_cast<float>(imgWidth(image)), static_cast<float>(imgHeight(image))}; }

}  // namespace

// --- the bonus board -----------------------------------------------------------------

float TBgBonusPanel::dist(float x1, float y1, float x2, float y2) {
  // Plain Euclidean distance. updatePreview uses it to tell when the preview has reached its goal.
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

void TBgBonusPanel::ImageKontrol(int layoutOrNumber, Command command) {
  TBgBonusPanel& p = bgBonusPanel;
  switch (command) {
    case Command::Load:
      // The backgrounds are drawn from their top left.
      loadAssetRowIfEmpty(kBonusMiddle);
      // Only the wide layout has side pieces.
      if (layoutOrNumber == 2) {
        loadAssetRowIfEmpty(kBonusLeft);
        loadAssetRowIfEmpty(kBonusRight);
      }
      // These rows are drawn by their centre.
      for (const AssetRow* r : {&kBonusTitle, &kBonusThumbs, &kBonusGet, &kBonusClose}) loadBonusCentred(*r);
      loadBonusMusic();
      break;
    case Command::LoadPreview: {
      // The number picks a file name: nothing outside 1-6 is ever opened.
      if (layoutOrNumber < 1 || layoutOrNumber > kBonusWallpapers) return;
      // The previous wallpaper is released before a new one is loaded, so one preview picture is
      // held at a time.
      if (p.imagePreview != 0) rtReleaseHandle(p.imagePreview);
      p.imagePreview = loadPicture("./images//bonus/wallpaper/wallpaper" + txtFromInt(layoutOrNumber) + "_wide.jpg",
                                    0, 0, 0, IMG_FILTERED);
      if (p.imagePreview) imgMidHandle(p.imagePreview);
      break;
    }
    case Command::Unload:
      // The thumbnails and buttons are dropped before the handles they were given are released.
      hapusBonusPanel();
      // This must run before p.image is zeroed, since the check compares against it.
      giveBackMenuBackground(p.image);
      for (const auto& r : kBonusPictures) releaseAssetRow(r);
      if (p.imagePreview != 0) rtReleaseHandle(p.imagePreview);
      // A zero image marks the board as unbuilt, so updateBonusPanel stops drawing it.
      p.imagePreview = p.image = p.imageWSKiri = p.imageWSKanan = p.imageTitle = 0;
      p.isTampilPreview = 0;
      releaseBonusMusic();
      rtCollectGarbage();
      break;
  }
}

void TBgBonusPanel::init(float px, float py) {
  TBgBonusPanel& p = bgBonusPanel;
  // Loads before the slot values are read on the following lines.
  ImageKontrol(bonusLayout(), Command::Load);
  p.x = px;
  p.y = py;
  p.image = bonusSlot(kBonusMiddle);
  // The board becomes the screen's current background.
  imageBGCurrent = p.image;
  p.imageWSKiri = isWideScreen == 1 ? bonusSlot(kBonusLeft) : 0;
  p.imageWSKanan = isWideScreen == 1 ? bonusSlot(kBonusRight) : 0;
  p.isMuncul = p.isBonusPanelAktif = p.isDiklik = 0;
  p.xTitle = px + 507.0f;
  p.yTitle = py + 50.0f;
  p.imageTitle = bonusSlot(kBonusTitle);
  // The preview's resting point is the screen centre, shifted down by py.
  p.xPreview_Asli = p.xPreview = static_cast<float>(screenWidth) / 2.0f;
  p.yPreview_Asli = p.yPreview = static_cast<float>(screenHeight) / 2.0f + py;
  // Wallpaper 1 is loaded ahead so that imagePreview holds a picture before any click.
  // setAnimPreview loads the chosen wallpaper again.
  ImageKontrol(1, Command::LoadPreview);
  p.isTampilPreview = 0;
  p.animPreview = "NONE";
  p.animPreview2 = "NONE";
  p.scalePreview = p.fadePreview = 0;
  p.tipeBtn = 1;
}

void TBgBonusPanel::update() { draw(); }

void TBgBonusPanel::draw() {
  gfxDrawImage(image, x, y, 0);
  if (isWideScreen == 1) {
    gfxDrawImage(imageWSKiri, 0, 0, 0);
    gfxDrawImage(imageWSKanan, static_cast<float>(wideRightX()), 0, 0);
  }
  gfxDrawImage(imageTitle, xTitle, yTitle, 0);
}

void TBgBonusPanel::setAnimPreview(int n) {
  // Opening starts from scale and fade 0 at thumbnail n and ends at the screen centre. Closing
  // goes from full size back to the thumbnail that was opened. isTampilPreview stays 1 until
  // updatePreview finishes the shrink.
  if (isTampilPreview == 0) {
    if (n < 1 || n > kBonusWallpapers) return;
    isTampilPreview = 1;
    scalePreview = fadePreview = 0;
    noPreviewSelect = n;
    animPreview = "BUKA";
    ImageKontrol(n, Command::LoadPreview);
    // The flight starts from the thumbnail whose type is n. If none matches, it starts where the
    // preview last stood.
    for (auto b : btnBonusPanel_List)
      if (b->tipe == n) {
        xPreview = b->x;
        yPreview = b->y;
      }
    xPreview_Tujuan = xPreview_Asli;
    yPreview_Tujuan = yPreview_Asli;
  } else {
    scalePreview = fadePreview = 1;
    animPreview = "TUTUP";
    for (auto b : btnBonusPanel_List)
      if (b->tipe == noPreviewSelect) {
        xPreview_Tujuan = b->x;
        yPreview_Tujuan = b->y;
      }
  }
  animPreview2 = "MOVE";
}

void TBgBonusPanel::updatePreview() {
  if (animPreview == "BUKA") {
    // Opening adds 0.1 to the scale each frame until it reaches 1, which takes about ten frames.
    // The fade stops rising on its own test.
    if (scalePreview >= 1.0f) animPreview = "NONE";
    else scalePreview += kBonusPreviewStep;
    if (fadePreview < 1.0f) fadePreview += kBonusPreviewStep;
  } else if (animPreview == "TUTUP") {
    // isTampilPreview is cleared only once the scale reaches 0, so drawPreview keeps drawing the
    // shrinking picture until then.
    if (scalePreview <= 0.0f) {
      animPreview = "NONE";
      isTampilPreview = 0;
    } else {
      scalePreview -= kBonusPreviewStep;
    }
    if (fadePreview > 0.0f) fadePreview -= kBonusPreviewStep;
  }
  if (animPreview2 == "MOVE") {
    // When the preview is within one step of its goal it snaps there instead of overshooting. From
    // 50 px away it moves 34, then snaps over the last 16.
    if (dist(xPreview, yPreview, xPreview_Tujuan, yPreview_Tujuan) <= kBonusPreviewSpeed) {
      xPreview = xPreview_Tujuan;
      yPreview = yPreview_Tujuan;
      animPreview2 = "NONE";
    } else {
      // This is the angle from the goal to the preview, so subtracting its cosine and sine moves
      // the preview toward the goal.
      const float a = std::atan2(yPreview - yPreview_Tujuan, xPreview - xPreview_Tujuan);
      xPreview -= kBonusPreviewSpeed * std::cos(a);
      yPreview -= kBonusPreviewSpeed * std::sin(a);
    }
  }
  // Drawn last in the frame, over the thumbnails and the buttons.
  drawPreview();
}

void TBgBonusPanel::drawPreview() {
  if (isTampilPreview != 1) return;
  // The board steps back behind the preview as it grows (its thumbnails
  // would peek out round it).
  shadeScreen(fadePreview);
  // The fade also serves as the preview's alpha.
  gfxSetAlpha(fadePreview);
  gfxSetScale(scalePreview, scalePreview);
  gfxDrawImage(imagePreview, xPreview, yPreview, 0);
  // Scale and alpha are reset so later drawing in the frame is unaffected.
  gfxSetScale(1.0f, 1.0f);
  gfxSetAlpha(1.0f);
}

void TBgBonusPanel::cekMouseEvent(const TMouseTester& probe) {
  // Clicks count only while the preview is fully shown and still. The hit test uses the board
  // picture, so a click anywhere on the board closes the preview.
  if (isTampilPreview != 1 || animPreview != "NONE") return;
  if (!probe.hits(image, x, y, 0)) return;
  if (inpMouseHit(MOUSE_LEFT)) {
    sndPlaySound(soundButton1, sfxChannelCommon);
    setAnimPreview(noPreviewSelect);
  }
}

// --- thumbnails -------------------------------------------------------------------------

std::shared_ptr<TBtnBonusPanel> TBtnBonusPanel::Generate(int n) {
  // No button exists outside 1-6; the caller gets nullptr.
  if (n < 1 || n > kBonusWallpapers) return nullptr;
  auto b = std::make_shared<TBtnBonusPanel>();
  b->tipe = n;
  b->image = bonusSlot(kBonusThumbs);
  // Frame n-1 of the six-frame thumbnail strip.
  b->currFrame = n - 1;
  const BonusSize s = bonusSizeOf(bgBonusPanel.image);
  // The thumbnails form a 3 by 2 grid around the board's centre, with columns 293 px apart and
  // rows 206 px apart. For n = 5, the column is (4 % 3) = 1, giving x0 + 293, and the second row
  // gives y0 + 206.
  const float x0 = bgBonusPanel.x + s.w / 2.0f - 297.0f;
  const float y0 = bgBonusPanel.y + s.h / 2.0f - 126.0f;
  b->x = x0 + 293.0f * static_cast<float>((n - 1) % 3);
  b->y = y0 + (n > 3 ? 206.0f : 0.0f);
  btnBonusPanel_List.addLast(b);
  return b;
}

void TBtnBonusPanel::update() { draw(); }

void TBtnBonusPanel::draw() {
  gfxDrawImage(image, x, y, currFrame);
  if (isHover == 1) drawLitAgain(image, x, y, currFrame);
}

void TBtnBonusPanel::cekMouseEvent(const TMouseTester& probe) {
  // Thumbnails ignore the mouse while the preview moves. When the preview stands open, a thumbnail
  // click closes it, because setAnimPreview then takes its closing branch.
  if (bgBonusPanel.animPreview != "NONE") return;
  if (!probe.hits(image, x, y, currFrame)) {
    isDiklik = 0;
    isHover = 0;
    return;
  }
  isHover = 1;
  // A press over the button arms it, and a hit while armed fires it. Leaving the button clears the
  // arming.
  if (inpMouseDown(MOUSE_LEFT)) {
    isDiklik = 1;
    isHover = 0;
  }
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    isDiklik = 0;
    isHover = 0;
    sndPlaySound(soundButton1, sfxChannelCommon);
    bgBonusPanel.setAnimPreview(tipe);
  }
}

// --- close and get ------------------------------------------------------------------------

std::shared_ptr<TBonusPanel_BtnNavigasi> TBonusPanel_BtnNavigasi::Generate(int t) {
  // Only type 1 (close) and type 2 (get) exist.
  if (t != 1 && t != 2) return nullptr;
  auto b = std::make_shared<TBonusPanel_BtnNavigasi>();
  b->tipe = t;
  const BonusSize s = bonusSizeOf(bgBonusPanel.image);
  // Both buttons are centred across the board. Close sits 46 px above the board's bottom and get
  // sits 117 px above it.
  b->place(bonusSlot(t == 1 ? kBonusClose : kBonusGet), bgBonusPanel.x + s.w / 2.0f,
           bgBonusPanel.y + s.h - (t == 1 ? 46.0f : 117.0f));
  bonusPanel_BtnNavigasi_List.addLast(b);
  return b;
}

void TBonusPanel_BtnNavigasi::cekMouseEvent(const TMouseTester& probe) {
  if (!clickedBy(probe)) return;
  if (tipe == 1) {
    // Hides the board and brings back the main music. Pictures are unloaded only in the main menu;
    // elsewhere they stay loaded.
    tampilBonusPanel(2);
    if (currLevelName == LEV_MAINMENU) TBgBonusPanel::ImageKontrol(bonusLayout(), TBgBonusPanel::Command::Unload);
  } else {
    // A fixed folder of the game, never a path built from stored data.
    sysOpenFolder(kWallpaperFolder);
  }
}

// --- the bonus panel's life ---------------------------------------------------------------

void hapusBonusPanel() {
  btnBonusPanel_List.clear();
  bonusPanel_BtnNavigasi_List.clear();
}

void generateBonusPanel() {
  // Clearing first keeps repeated builds from stacking duplicate buttons.
  hapusBonusPanel();
  TBgBonusPanel::init(static_cast<float>(wideOffsetX()), 0.0f);
  for (int n = 1; n <= kBonusWallpapers; ++n) TBtnBonusPanel::Generate(n);
  TBonusPanel_BtnNavigasi::Generate(1);
  TBonusPanel_BtnNavigasi::Generate(2);
}

void tampilBonusPanel(int mode) {
  TBgBonusPanel& p = bgBonusPanel;
  // Any mode other than 1 or 2 changes nothing.
  if (mode == 1) {
    p.isMuncul = p.isBonusPanelAktif = 1;
    playBonusMusic(bgmPanel);
  } else if (mode == 2) {
    p.isMuncul = p.isBonusPanelAktif = 0;
    playBonusMusic(bgmMain);
  }
}

void updateBonusPanel() {
  TBgBonusPanel& p = bgBonusPanel;
  // Nothing runs until the board is built and shown.
  if (p.image == 0 || p.isMuncul != 1) return;
  p.update();
  for (auto b : btnBonusPanel_List) b->update();
  for (auto b : bonusPanel_BtnNavigasi_List) b->update();
  p.updatePreview();
}

// --- credits ---------------------------------------------------------------------------------

void TBgPanelCredit::ImageKontrol(int layout, AssetAction command) {
  // Any command other than Load unloads.
  if (command == AssetAction::Load) {
    loadAssetRowIfEmpty(kCreditMiddle);
    if (layout == 2) {
      loadAssetRowIfEmpty(kCreditLeft);
      loadAssetRowIfEmpty(kCreditRight);
    }
    // The credits use the same panel tune as the board.
    loadBonusMusic();
  } else {
    TBgPanelCredit& c = bgPanelCredit;
    giveBackMenuBackground(c.image);
    for (const auto& r : kCreditPictures) releaseAssetRow(r);
    // A zero image stops updatePanelCredit from drawing the credits.
    c.image = c.imageWSKiri = c.imageWSKanan = 0;
    releaseBonusMusic();
    rtCollectGarbage();
  }
}

void TBgPanelCredit::init(float px, float py) {
  TBgPanelCredit& c = bgPanelCredit;
  ImageKontrol(bonusLayout(), AssetAction::Load);
  c.x = px;
  c.y = py;
  c.image = bonusSlot(kCreditMiddle);
  imageBGCurrent = c.image;
  c.imageWSKiri = isWideScreen == 1 ? bonusSlot(kCreditLeft) : 0;
  c.imageWSKanan = isWideScreen == 1 ? bonusSlot(kCreditRight) : 0;
  c.isMuncul = c.isPanelCreditAktif = c.isDiklik = 0;
}

void TBgPanelCredit::update() { draw(); }

void TBgPanelCredit::draw() {
  gfxDrawImage(image, x, y, 0);
  if (isWideScreen == 1) {
    gfxDrawImage(imageWSKiri, 0, 0, 0);
    gfxDrawImage(imageWSKanan, static_cast<float>(wideRightX()), 0, 0);
  }
}

void TBgPanelCredit::cekMouseEvent(const TMouseTester& probe) {
  // A click anywhere on the picture closes the credits, using the same arm-then-fire sequence as
  // the thumbnails.
  if (!probe.hits(image, x, y, 0)) return;
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    isDiklik = 0;
    sndPlaySound(soundButton1, sfxChannelCommon);
    setPanelCreditAktif(2);
    // As with the board, the credits' pictures are released only in the main menu.
    if (currLevelName == LEV_MAINMENU) ImageKontrol(bonusLayout(), AssetAction::Unload);
  }
}

void generatePanelCredit() { TBgPanelCredit::init(static_cast<float>(wideOffsetX()), 0.0f); }

void setPanelCreditAktif(int k) {
  TBgPanelCredit& c = bgPanelCredit;
  if (k == 1) {
    // Any other k changes nothing.
    c.isMuncul = c.isPanelCreditAktif = 1;
    playBonusMusic(bgmPanel);
  } else if (k == 2) {
    c.isMuncul = c.isPanelCreditAktif = 0;
    playBonusMusic(bgmMain);
  }
}

void updatePanelCredit() {
  // The credits are drawn only once built and while shown.
  if (bgPanelCredit.image != 0 && bgPanelCredit.isMuncul == 1) bgPanelCredit.update();
}
