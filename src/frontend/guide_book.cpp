// The guide book of the story battles.
#include "frontend/guide_book.h"

#include <algorithm>
#include <cmath>

#include "battle/panels/pause_panel.h"
#include "battle/panels/tutorial.h"
#include "battle/panels/weapon_choice.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/txt.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/common_sounds.h"
#include "shell/cursor.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/mouse_tester.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

// Runs the battles' guide book: a window showing one scrollable advice page per level and
// sublevel, a season list that opens strips of level buttons, and a scroll bar with two arrows.
// generateGuideBook loads the pictures through TBgGuideBook::ImageKontrol, places the book, builds
// the season and level buttons, the bar, its arrows and the close button, and then marks the
// current level's button. tampilGuideBook pauses the battle and its sounds while the book shows,
// and plays the book's own tune on a channel of its own. The scroll state lives in bgGuideBook:
// the wheel, the arrows and a drag on the bar each write tickYContent and isHoverContent, and
// TBgGuideBook::update applies the tick once, clamped between the page's top and bottom.
// loadContent swaps the page, resets the scroll and the bar, and sets the level digits.
TBgGuideBook bgGuideBook;
TList<TGuideNoLevel_BtnSeason> guideNoLevel_BtnSeason_List;
TList<TGuideNoLevel_BtnLevel> guideNoLevel_BtnLevel_List;
TGuide_Slider_Bar guide_Slider_Bar;
TList<TGuide_Slider_Arrow> guide_Slider_Arrow_List;
TList<TGuideBook_BtnNavigasi> guideBook_BtnNavigasi_List;

namespace {

constexpr AssetRow kGuideBook{"./images//guide/guide_bg_tengah1.png", "guide_bg_tengah1", 0, 0, 0, IMG_FILTERED};
constexpr AssetRow kGuideLeft{"./images//guide/guide_bg_kiri1.jpg", "guide_bg_kiri1", 0, 0, 0, IMG_FILTERED};
constexpr AssetRow kGuideRight{"./images//guide/guide_bg_kanan1.jpg", "guide_bg_kanan1", 0, 0, 0, IMG_FILTERED};
constexpr AssetRow kGuideClose{"./images//guide/guide_btnClose.png", "guide_btnClose", 50, 51, 2, IMG_FILTERED};
constexpr AssetRow kGuideListBG{"./images//guide/guide_noLevel_bg.png", "guide_noLevel_bg", 0, 0, 0, IMG_FILTERED};
// Ten frames: an up cell and an over cell for each of the five seasons.
constexpr AssetRow kGuideSeasons{"./images//guide/guide_noLevel_btnSeason.png", "guide_noLevel_btnSeason", 178, 47, 10,
                                 IMG_FILTERED};
// The level strips of seasons 1-5 (season 1 has no button for level 1).
constexpr AssetRow kGuideLevels[5] = {
    {"./images//guide/guide_noLevel_lv1.png", "guide_noLevel_lv1", 74, 28, 18, IMG_FILTERED},
    {"./images//guide/guide_noLevel_lv2.png", "guide_noLevel_lv2", 74, 28, 20, IMG_FILTERED},
    {"./images//guide/guide_noLevel_lv3.png", "guide_noLevel_lv3", 74, 28, 20, IMG_FILTERED},
    {"./images//guide/guide_noLevel_lv4.png", "guide_noLevel_lv4", 74, 28, 20, IMG_FILTERED},
    {"./images//guide/guide_noLevel_lv5.png", "guide_noLevel_lv5", 74, 28, 20, IMG_FILTERED},
};
constexpr AssetRow kGuideSliderBG{"./images//guide/guide_slider_bg.png", "guide_slider_bg", 0, 0, 0, IMG_FILTERED};
constexpr AssetRow kGuideBar{"./images//guide/guide_slider_bar.png", "guide_slider_bar", 25, 303, 2, IMG_FILTERED};
constexpr AssetRow kGuideArrow{"./images//guide/guide_slider_arrow.png", "guide_slider_arrow", 24, 28, 2,
                               IMG_FILTERED};
// Ten digit frames, 0-9, so level and sublevel numbers 1-10 show as frames 0-9.
constexpr AssetRow kGuideDigits{"./images//guide/guide_textNoLevel.png", "guide_textNoLevel", 32, 24, 10,
                                IMG_FILTERED};
// Drawn from their top left.
constexpr AssetRow kGuideCornerPictures[] = {kGuideBook, kGuideLeft, kGuideRight, kGuideDigits};
// Handle at the centre.
constexpr AssetRow kGuideCentredPictures[] = {kGuideClose,  kGuideSeasons, kGuideLevels[0], kGuideLevels[1],
                                              kGuideLevels[2], kGuideLevels[3], kGuideLevels[4], kGuideSliderBG,
                                              kGuideBar,    kGuideArrow};
constexpr const char* kGuideMusic = "./sounds//bgm/backsound_guide.ogg";

// The window of the book shows this much of a page.
constexpr float kGuideWindowHeight = 627.0f;
// Five seasons of ten levels each. Pages outside this grid are not loaded.
constexpr int kGuideSeasonCount = 5, kGuideLevelCount = 10;

// The tune the book put into bgmPanel, 0 when none.
int guideTune = 0;

int guideSlot(const AssetRow& r) { return assetSlotValue(std::string(r.slot)); }
// Gives 2 for the wide layout and 1 otherwise.
int guideLayout() { return isWideScreen == 1 ? 2 : 1; }
float widthOf(int image) { return static_cast<float>(imgWidth(image)); }
float heightOf(int image) { return static_cast<float>(imgHeight(image)); }

float seasonButtonX() { return bgGuideBook.x + 128.0f; }
// Season buttons stack 53 px apart, starting 121 px below the book's top. Season 3 sits at y +
// 227.
float seasonButtonY(int season) { return bgGuideBook.y + 121.0f + 53.0f * static_cast<float>(season - 1); }

// Levels up to the one being played can be opened.
bool reachable(int level, int sublevel) {
  // With currLevel 2 and currSublevel 4, every sublevel of level 1 is reachable, and sublevels 1-4
  // of level 2.
  return level < currLevel || (level == currLevel && sublevel <= currSublevel);
}

void playButtonSound() { sndPlaySound(soundButton1, sfxChannelCommon); }

// Button k of a strip of up and over cells: up 2(k - 1), over 2k - 1.
template <class B>
void stripCells(B& b, int k) {
  // For k = 3 the up cell is frame 4 and the over cell is frame 5.
  b.upFrame = 2 * (k - 1);
  b.overFrame = 2 * k - 1;
  b.currFrame = b.upFrame;
}

template <class B>
void drawShown(const B& b) {
  if (b.isDraw == 1) gfxDrawImage(b.image, b.x, b.y, b.currFrame);
}

// Frame `frame` of an image drawn mirrored top to bottom.
void drawMirrored(int image, float x, float y, int frame) {
  // A scale of -1 on y flips the picture, so the down arrow reuses the up arrow's picture.
  gfxSetScale(1.0f, -1.0f);
  gfxDrawImage(image, x, y, frame);
  gfxSetScale(1.0f, 1.0f);
}

}  // namespace

std::string guidePagePath(int level, int sublevel) {
  // Level 2, sublevel 7 gives folder guide2 and file guide_2_7.jpg.
  const std::string l = txtFromInt(level);
  return "./images//guide/guide" + l + "/guide_" + l + "_" + txtFromInt(sublevel) + ".jpg";
}

// --- the book ---------------------------------------------------------------------------

void TBgGuideBook::ImageKontrol(int layout, AssetAction command) {
  TBgGuideBook& b = bgGuideBook;
  if (command == AssetAction::Load) {
    loadAssetRowIfEmpty(kGuideBook);
    loadAssetRowIfEmpty(kGuideDigits);
    if (layout == 2) {
      loadAssetRowIfEmpty(kGuideLeft);
      loadAssetRowIfEmpty(kGuideRight);
    }
    for (const auto& r : kGuideCentredPictures)
      if (int h = loadAssetRowIfEmpty(r)) imgMidHandle(h);
    // The list background's handle is at its top middle, so it hangs down from the point it is
    // placed at.
    if (int h = loadAssetRowIfEmpty(kGuideListBG)) imgSetHandle(h, widthOf(h) / 2.0f, 0.0f);
    // The book plays its own tune, whatever another panel left there.
    if (bgmPanel == 0 || bgmPanel != guideTune) {
      if (bgmPanel != 0) rtReleaseHandle(bgmPanel);
      // Both are set to the same handle, so Unload can later tell whether bgmPanel still holds the
      // book's tune.
      bgmPanel = guideTune = sndLoadSound(kGuideMusic, SND_LOOP);
    }
    return;
  }
  // The buttons are dropped before their pictures are released.
  hapusGuideBook();
  // The channel is stopped before the tune playing on it is released.
  if (b.bgmkanal != 0) sndStopChannel(b.bgmkanal);
  for (const auto& r : kGuideCornerPictures) releaseAssetRow(r);
  for (const auto& r : kGuideCentredPictures) releaseAssetRow(r);
  releaseAssetRow(kGuideListBG);
  if (b.imageContent != 0) rtReleaseHandle(b.imageContent);
  // Only the book's own tune: another panel's stays with that panel.
  if (guideTune != 0) {
    // bgmPanel is cleared only if it still holds the book's tune, so it is not left with a
    // released handle.
    if (bgmPanel == guideTune) bgmPanel = 0;
    rtReleaseHandle(guideTune);
    guideTune = 0;
  }
  b.image = b.imageWSKiri = b.imageWSKanan = b.imageContent = 0;
  b.imageBtnNoLvl_BG = b.imageSlider_BG = b.imageNoLevel = 0;
  b.isMuncul = b.isGuideBookAktif = 0;
  b.isHoverContent = b.isHoverSlider = 0;
  b.tickYContent = 0;
  // A zero bar image makes the bar's cekMouseEvent return at once.
  guide_Slider_Bar.image = 0;
  rtCollectGarbage();
}

void TBgGuideBook::init(float px, float py) {
  TBgGuideBook& b = bgGuideBook;
  // The channel is allocated once and kept across rebuilds.
  if (b.bgmkanal == 0) b.bgmkanal = sndAllocChannel();
  sndSetChannelVolume(b.bgmkanal, volumeBGM);
  // Loads before the slot values are read on the following lines.
  ImageKontrol(guideLayout(), AssetAction::Load);
  b.x = px;
  b.y = py;
  b.image = guideSlot(kGuideBook);
  b.imageWSKiri = isWideScreen == 1 ? guideSlot(kGuideLeft) : 0;
  b.imageWSKanan = isWideScreen == 1 ? guideSlot(kGuideRight) : 0;
  b.isMuncul = b.isGuideBookAktif = 0;
  const float w = widthOf(b.image), h = heightOf(b.image);
  // The page's handle is at its top middle (set in loadContent), so this is the page's horizontal
  // centre.
  b.xContent = px + w / 2.0f + 76.0f;
  // yAwalContent is the scrolled-to-top position and the upper limit of the clamp in update.
  b.yAwalContent = b.yContent = b.yTujuanContent = py + 99.0f;
  b.isHoverContent = 0;
  b.tickYContent = 0;
  b.imageBtnNoLvl_BG = guideSlot(kGuideListBG);
  b.isDrawBtnNoLvl_BG = 0;
  b.tipeBtnSeasonDiklik = 0;
  b.imageSlider_BG = guideSlot(kGuideSliderBG);
  b.xSlider_BG = px + w - 73.0f;
  b.ySlider_BG = py + h / 2.0f + 28.0f;
  b.isDrawSlider_BG = 1;
  // The step for one arrow press. The wheel moves this amount plus 30, which is 50 px.
  b.amountSlider_Arrow = 20.0f;
  b.isHoverSlider = 0;
  b.imageNoLevel = guideSlot(kGuideDigits);
  b.xNoLevel = px + w - 220.0f;
  b.yNoLevel = py + 67.0f;
  b.xNoSubLevel = b.xNoLevel + 27.0f;
  b.yNoSubLevel = b.yNoLevel;
  // Clamped to the digit frames 0-9 even when currLevel lies outside 1-10.
  b.currFrameNoLevel = std::clamp(currLevel - 1, 0, 9);
  b.currFrameNoSubLevel = std::clamp(currSublevel - 1, 0, 9);
  // If the page fails to load, imageContent stays 0 and cekMouseEvent ignores the page.
  b.loadContent(currLevel, currSublevel);
}

void TBgGuideBook::loadContent(int level, int sublevel) {
  if (level < 1 || level > kGuideSeasonCount || sublevel < 1 || sublevel > kGuideLevelCount) return;
  const int page = loadPicture(guidePagePath(level, sublevel), 0, 0, 0, IMG_FILTERED);
  // On a failed load the old page and its scroll are kept.
  if (page == 0) return;
  if (imageContent != 0) rtReleaseHandle(imageContent);
  imageContent = page;
  imgSetHandle(page, widthOf(page) / 2.0f, 0.0f);
  // Each new page starts at its top. With yAwalContent 99, a 1000 px page may scroll up to 99 -
  // 373 = -274.
  yContent = yAwalContent;
  // A page no taller than the window stands still.
  yTujuanContent = yAwalContent - std::max(0.0f, heightOf(page) - kGuideWindowHeight);
  tickYContent = 0;
  isHoverContent = 0;
  currFrameNoLevel = level - 1;
  currFrameNoSubLevel = sublevel - 1;
  // The bar goes back to the top of its track along with the page.
  guide_Slider_Bar.y = guide_Slider_Bar.batasY_Atas;
  isHoverSlider = 0;
  setBtnNoLevel(level, sublevel);
}

void TBgGuideBook::setBtnNoLevel(int level, int sublevel) {
  for (auto b : guideNoLevel_BtnLevel_List) {
    // Only the shown page's button is pressed. It sits on its over frame, and its isDiklik makes
    // its cekMouseEvent ignore the mouse.
    const bool shown = b->lev == level && b->sublev == sublevel;
    b->isDiklik = shown ? 1 : 0;
    b->currFrame = shown ? b->overFrame : b->upFrame;
  }
}

void TBgGuideBook::setPanelBtnNoLevel(int season) {
  if (season < 1 || season > kGuideSeasonCount) return;
  // Clicking the open season closes its list; clicking any other season opens that one.
  const bool close = tipeBtnSeasonDiklik == season;
  tipeBtnSeasonDiklik = close ? 0 : season;
  isDrawBtnNoLvl_BG = close ? 0 : 1;
  for (auto s : guideNoLevel_BtnSeason_List) {
    // Seasons below the open one move down to yPindah to make room for the list. All others return
    // to their first place.
    s->y = !close && s->tipe > season ? s->yPindah : s->yAwal;
    if (!close && s->tipe == season) {
      // The list background sits 2 px right of and 7 px below the open season's button.
      xBtnNoLvl_BG = s->x + 2.0f;
      yBtnNoLvl_BG = s->y + 7.0f;
    }
  }
  for (auto l : guideNoLevel_BtnLevel_List) l->isDraw = !close && l->lev == season ? 1 : 0;
}

void TBgGuideBook::update() {
  // The tick is applied once and then cleared, so each scroll event moves the page once. With
  // yAwalContent 99 and yContent 80, a tick of +50 gives 130, which is clamped to 99.
  if (tickYContent != 0 && isHoverContent == 1) {
    yContent = std::clamp(yContent + tickYContent, yTujuanContent, yAwalContent);
    tickYContent = 0;
  }
  draw();
}

void TBgGuideBook::draw() {
  // The page is drawn first and the book over it, so the book covers the page outside its window.
  gfxDrawImage(imageContent, xContent, yContent, 0);
  if (isDrawSlider_BG == 1) gfxDrawImage(imageSlider_BG, xSlider_BG, ySlider_BG, 0);
  gfxDrawImage(image, x, y, 0);
  gfxDrawImage(imageNoLevel, xNoLevel, yNoLevel, currFrameNoLevel);
  gfxDrawImage(imageNoLevel, xNoSubLevel, yNoSubLevel, currFrameNoSubLevel);
  if (isDrawBtnNoLvl_BG == 1) gfxDrawImage(imageBtnNoLvl_BG, xBtnNoLvl_BG, yBtnNoLvl_BG, 0);
  if (isWideScreen == 1) {
    gfxDrawImage(imageWSKiri, 0, 0, 0);
    gfxDrawImage(imageWSKanan, static_cast<float>(wideRightX()), 0, 0);
  }
}

void TBgGuideBook::cekMouseEvent(const TMouseTester& probe) {
  // When the pointer is off the page, any pending tick and the hover are cleared.
  if (imageContent == 0 || !probe.hits(imageContent, xContent, yContent, 0)) {
    tickYContent = 0;
    isHoverContent = 0;
    return;
  }
  isHoverContent = 1;
  if (!canScroll()) return;
  // One notch or many, the page moves one step.
  const int wheel = inpMouseWheelDelta();
  // A positive wheel delta gives a positive tick, which moves the page down toward its top, and
  // moves the bar up (direction 1).
  const float step = amountSlider_Arrow + 30.0f;
  if (wheel > 0) {
    tickYContent = step;
    guide_Slider_Bar.ubahPos_byArrow(1, step);
  } else if (wheel < 0) {
    tickYContent = -step;
    guide_Slider_Bar.ubahPos_byArrow(2, step);
  }
}

// --- the season list --------------------------------------------------------------------

std::shared_ptr<TGuideNoLevel_BtnSeason> TGuideNoLevel_BtnSeason::Generate(int season) {
  if (season < 1 || season > kGuideSeasonCount) return nullptr;
  auto s = std::make_shared<TGuideNoLevel_BtnSeason>();
  s->tipe = season;
  s->image = guideSlot(kGuideSeasons);
  stripCells(*s, season);
  s->x = seasonButtonX();
  s->y = s->yAwal = seasonButtonY(season);
  // Seasons 2-5 drop by the list background's height minus 10 px. Season 1 has no season above it
  // to open, so it keeps its place.
  s->yPindah = season == 1 ? s->yAwal : s->yAwal + heightOf(guideSlot(kGuideListBG)) - 10.0f;
  guideNoLevel_BtnSeason_List.addLast(s);
  return s;
}

void TGuideNoLevel_BtnSeason::update() { draw(); }

void TGuideNoLevel_BtnSeason::draw() { drawShown(*this); }

void TGuideNoLevel_BtnSeason::cekMouseEvent(const TMouseTester& probe) {
  // Seasons past the current level stay locked.
  if (isDraw != 1 || tipe > currLevel) return;
  if (buttonClicked(*this, probe, x, y)) bgGuideBook.setPanelBtnNoLevel(tipe);
}

std::shared_ptr<TGuideNoLevel_BtnLevel> TGuideNoLevel_BtnLevel::Generate(int level, int sublevel) {
  if (level < 1 || level > kGuideSeasonCount || sublevel < 1 || sublevel > kGuideLevelCount) return nullptr;
  if (level == 1 && sublevel == 1) return nullptr;   // the first level has no advice
  // Level 1's strip has no cell for sublevel 1, so its buttons shift by one: sublevel 2 uses cells
  // k = 1. Other levels use k = sublevel.
  const int k = level == 1 ? sublevel - 1 : sublevel;
  auto l = std::make_shared<TGuideNoLevel_BtnLevel>();
  l->lev = level;
  l->sublev = sublevel;
  l->image = guideSlot(kGuideLevels[level - 1]);
  stripCells(*l, k);
  l->x = seasonButtonX() + 3.0f;
  // The first level button sits 70 px below its season button, and the rest follow 31 px apart.
  // Level 2, sublevel 3 is at seasonButtonY(2) + 70 + 62.
  l->y = seasonButtonY(level) + 70.0f + 31.0f * static_cast<float>(k - 1);
  l->isDraw = 0;
  guideNoLevel_BtnLevel_List.addLast(l);
  return l;
}

void TGuideNoLevel_BtnLevel::update() { draw(); }

void TGuideNoLevel_BtnLevel::draw() { drawShown(*this); }

void TGuideNoLevel_BtnLevel::cekMouseEvent(const TMouseTester& probe) {
  // The pressed button and unreachable levels ignore the mouse.
  if (isDraw != 1 || isDiklik == 1 || !reachable(lev, sublev)) return;
  if (!probe.hits(image, x, y, currFrame)) {
    currFrame = upFrame;
    return;
  }
  currFrame = overFrame;
  if (inpMouseHit(MOUSE_LEFT)) {
    playButtonSound();
    bgGuideBook.loadContent(lev, sublev);
  }
}

// --- the scroll bar and its arrows --------------------------------------------------------

void TGuide_Slider_Bar::Init() {
  TGuide_Slider_Bar& b = guide_Slider_Bar;
  b.image = guideSlot(kGuideBar);
  b.upFrame = 0;
  b.overFrame = 1;
  b.currFrame = b.upFrame;
  b.isDiklik = 0;
  b.posY_Klik = 0;
  b.batasY_Atas = bgGuideBook.ySlider_BG - 75.0f;
  // The bar travels 158 px, starting 75 px above the centre of the scroll background.
  b.batasY_Bawah = b.batasY_Atas + 158.0f;
  b.x = bgGuideBook.xSlider_BG - 1.0f;
  b.y = b.batasY_Atas;
}

void TGuide_Slider_Bar::ubahPos_byArrow(int direction, float amount) {
  const float run = bgGuideBook.yAwalContent - bgGuideBook.yTujuanContent;
  if (run <= 0.0f || amount <= 0.0f) return;
  // The step makes ceil(run / amount) presses cover the bar's whole travel. With a run of 373 and
  // an amount of 20, that is 19 presses of about 8.3 px each.
  const float step = (batasY_Bawah - batasY_Atas) / std::ceil(run / amount);
  if (direction == 1) y = std::max(batasY_Atas, y - step);
  else if (direction == 2) y = std::min(batasY_Bawah, y + step);
}

void TGuide_Slider_Bar::moveSlider(float pointerY) {
  TBgGuideBook& book = bgGuideBook;
  // d is the pointer's movement since the last frame.
  const float d = pointerY - posY_Klik;
  // The drag scrolls the page as the arrows do: it counts as hover.
  if (d > 0 && y < batasY_Bawah) {
    // The page moves against the drag by the same number of pixels. Dragging the bar 10 px down
    // gives a tick of -10, which moves the page 10 px up.
    book.tickYContent = -d;
    book.isHoverContent = 1;
    y = std::min(batasY_Bawah, y + d);
  } else if (d < 0 && y > batasY_Atas) {
    book.tickYContent = -d;
    book.isHoverContent = 1;
    y = std::max(batasY_Atas, y + d);
  }
  // Stored each frame so that d stays a per-frame movement.
  posY_Klik = pointerY;
}

void TGuide_Slider_Bar::cekMouseEvent(const TMouseTester& probe) {
  TBgGuideBook& book = bgGuideBook;
  if (book.isDrawSlider_BG != 1 || image == 0) return;
  const bool on = probe.hits(image, x, y, currFrame);
  // The bar keeps its over frame for the whole drag, even when the pointer leaves it.
  currFrame = on || book.isHoverSlider == 1 ? overFrame : upFrame;
  if (book.isHoverSlider == 1) {
    // Let go anywhere, the drag is over.
    if (inpMouseDown(MOUSE_LEFT) == 0) {
      book.isHoverSlider = 0;
      isDiklik = 0;
      return;
    }
    moveSlider(probe.y);
    return;
  }
  // A drag starts only with a press over the bar while the page can scroll.
  if (on && inpMouseDown(MOUSE_LEFT) && book.canScroll()) {
    posY_Klik = probe.y;
    book.isHoverSlider = 1;
    isDiklik = 1;
  }
}

void TGuide_Slider_Bar::update() { draw(); }

void TGuide_Slider_Bar::draw() { gfxDrawImage(image, x, y, currFrame); }

std::shared_ptr<TGuide_Slider_Arrow> TGuide_Slider_Arrow::Generate(int t) {
  if (t != 1 && t != 2) return nullptr;
  auto a = std::make_shared<TGuide_Slider_Arrow>();
  a->tipe = t;
  a->image = guideSlot(kGuideArrow);
  a->upFrame = 0;
  a->overFrame = 1;
  a->currFrame = a->upFrame;
  // At the two ends of the scroll background.
  const float reach = heightOf(bgGuideBook.imageSlider_BG) / 2.0f - heightOf(a->image) / 2.0f;
  a->x = bgGuideBook.xSlider_BG;
  a->y = bgGuideBook.ySlider_BG + (t == 1 ? -reach : reach);
  guide_Slider_Arrow_List.addLast(a);
  return a;
}

void TGuide_Slider_Arrow::tombolDiTekan() {
  TBgGuideBook& book = bgGuideBook;
  if (!book.canScroll()) return;
  // Arrow 1 moves the page down toward its top; arrow 2 moves it up.
  book.tickYContent = tipe == 1 ? book.amountSlider_Arrow : -book.amountSlider_Arrow;
  book.isHoverContent = 1;
  guide_Slider_Bar.ubahPos_byArrow(tipe, book.amountSlider_Arrow);
}

void TGuide_Slider_Arrow::cekMouseEvent(const TMouseTester& probe) {
  if (bgGuideBook.isDrawSlider_BG != 1) return;
  // The down arrow is drawn flipped, so its hit test runs under the same flip to match the drawn
  // picture.
  if (tipe == 2) gfxSetScale(1.0f, -1.0f);
  const bool on = probe.hits(image, x, y, currFrame);
  if (tipe == 2) gfxSetScale(1.0f, 1.0f);
  if (!on) {
    currFrame = upFrame;
    isDiklik = 0;
    return;
  }
  currFrame = overFrame;
  // Scrolls on every frame in which inpMouseDown reports the button, not once per click.
  if (inpMouseDown(MOUSE_LEFT)) {
    isDiklik = 1;
    tombolDiTekan();
  }
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) playButtonSound();
}

void TGuide_Slider_Arrow::update() { draw(); }

void TGuide_Slider_Arrow::draw() {
  if (tipe == 2) drawMirrored(image, x, y, currFrame);
  else gfxDrawImage(image, x, y, currFrame);
}

// --- the close button ---------------------------------------------------------------------

std::shared_ptr<TGuideBook_BtnNavigasi> TGuideBook_BtnNavigasi::Generate(int t) {
  if (t != 1) return nullptr;
  auto b = std::make_shared<TGuideBook_BtnNavigasi>();
  b->tipe = t;
  // The close button sits 55 px in from the book's right edge and 50 px down.
  b->place(guideSlot(kGuideClose), bgGuideBook.x + widthOf(bgGuideBook.image) - 55.0f, bgGuideBook.y + 50.0f);
  guideBook_BtnNavigasi_List.addLast(b);
  return b;
}

void TGuideBook_BtnNavigasi::cekMouseEvent(const TMouseTester& probe) {
  if (!clickedBy(probe)) return;
  // The book is hidden, restoring the pause and the sound state, before its pictures are unloaded.
  tampilGuideBook(2);
  TBgGuideBook::ImageKontrol(guideLayout(), AssetAction::Unload);
  // The second lesson reminds the player again a little later.
  if (currGameMode == MODE_BATTLE && currLevel == 1 && currSublevel == 2 && tutorStep == 2)
    counterTampilTutor2 = 100;
}

// --- the book's life -------------------------------------------------------------------------

void hapusGuideBook() {
  guideNoLevel_BtnSeason_List.clear();
  guideNoLevel_BtnLevel_List.clear();
  guide_Slider_Arrow_List.clear();
  guideBook_BtnNavigasi_List.clear();
}

void generateGuideBook() {
  hapusGuideBook();
  TBgGuideBook::init(static_cast<float>(wideOffsetX()), 0.0f);
  for (int s = 1; s <= kGuideSeasonCount; ++s) TGuideNoLevel_BtnSeason::Generate(s);
  for (int s = 1; s <= kGuideSeasonCount; ++s)
    for (int l = 1; l <= kGuideLevelCount; ++l) TGuideNoLevel_BtnLevel::Generate(s, l);
  TGuide_Slider_Bar::Init();
  TGuide_Slider_Arrow::Generate(1);
  TGuide_Slider_Arrow::Generate(2);
  TGuideBook_BtnNavigasi::Generate(1);
  // Marks the current level's button as the page shown.
  bgGuideBook.setBtnNoLevel(currLevel, currSublevel);
}

void tampilGuideBook(int mode) {
  TBgGuideBook& b = bgGuideBook;
  if (mode == 1) {
    b.isMuncul = b.isGuideBookAktif = 1;
    // This toggles, so a list of the current season left open closes. A currLevel outside 1-5
    // leaves the list as it was.
    b.setPanelBtnNoLevel(currLevel);
    isPaused = 1;
    pauseAllSound(1, 1);
    cursorObjek.isDraw = 0;
    // Plays only once init has allocated the channel.
    if (b.bgmkanal != 0) sndPlaySound(bgmPanel, b.bgmkanal);
  } else if (mode == 2) {
    b.isMuncul = b.isGuideBookAktif = 0;
    if (b.bgmkanal != 0) sndStopChannel(b.bgmkanal);
    // A pause panel opened over the book, or the weapon choice under it,
    // keeps the battle stopped; the pause panel keeps the sounds paused.
    const bool pausePanel = bgPanelInGame.isMuncul == 1;
    isPaused = pausePanel || bgPanelPilihSenjata.isMuncul == 1 ? 1 : 0;
    if (!pausePanel) pauseAllSound(0, 0);
    // The cursor comes back only when it has a type.
    if (cursorObjek.tipe != 0) cursorObjek.isDraw = 1;
  }
}

void updateGuideBook() {
  TBgGuideBook& b = bgGuideBook;
  if (b.isMuncul != 1) return;
  b.update();
  // The bar and arrows update only while the scroll background shows.
  if (b.isDrawSlider_BG == 1) {
    guide_Slider_Bar.update();
    for (auto a : guide_Slider_Arrow_List) a->update();
  }
  for (auto s : guideNoLevel_BtnSeason_List) s->update();
  for (auto l : guideNoLevel_BtnLevel_List) l->update();
  for (auto c : guideBook_BtnNavigasi_List) c->update();
}

void ImageKontrolGuideBook(AssetAction mode) {
  TBgGuideBook::ImageKontrol(guideLayout(), mode);
  // The button stays on the field while the book comes and goes; it goes
  // with the scene.
  if (mode == AssetAction::Unload) TBtnGuide::release();
}
