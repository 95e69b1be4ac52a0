// The guide book on the real battle loop: the guide button, the book a
// story level opens, its season list and level buttons, scrolling by wheel,
// arrows and bar, closing it, and the faults of short pages, the dragged
// bar and a pause panel opened over the book.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assetgen/assetgen.h"
#include "battle/level_fixture.h"
#include "battle/panels/pause_panel.h"
#include "battle/panels/tutorial.h"
#include "battle/panels/weapon_choice.h"
#include "battle/panels/weapon_choice_fixture.h"
#include "frontend/guide_book.h"
#include "frontend/menu_fixture.h"
#include "platform/headless/headless.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "support/harness.h"

using ff::Harness;
namespace fs = std::filesystem;

namespace {

// Places on the wide screen with the stand-in book (1024x768 at x 168).
constexpr float kPageX = 756, kPageTop = 99;
constexpr float kBarX = 1118, kBarTop = 337, kBarBottom = 495;
constexpr float kCloseX = 1137, kCloseY = 50;
constexpr float kUpArrowY = 276, kDownArrowY = 548;   // the ends of a 300-px groove round y 412

float seasonY(int n) { return 121.0f + 53.0f * static_cast<float>(n - 1); }

// The guide folder made private (the rest of the art stays linked), so a
// test may rewrite its pages. Call it before start-up.
fs::path privateGuideFolder(const Harness& h) {
  const fs::path images = fs::path(h.workDir()) / "images";
  const fs::path built = fs::path(ff::gameDir()) / "images";
  fs::remove(images);
  fs::create_directory(images);
  for (const auto& e : fs::directory_iterator(built))
    if (e.path().filename() != "guide") fs::create_directory_symlink(e.path(), images / e.path().filename());
  fs::copy(built / "guide", images / "guide", fs::copy_options::recursive);
  return images / "guide";
}

// A plain page of this height in place of a built one.
void writePage(const fs::path& file, int height) {
  assetgen::Picture p;
  p.width = 560;
  p.height = height;
  p.rgba.assign(static_cast<size_t>(p.width) * height * 4, 200);
  std::string err;
  ASSERT_TRUE(assetgen::writeJpeg(file, p, err)) << err;
}

// The wide layout, the profile open, the story level `season`-`level`
// fighting.
void toStoryFight(Harness& h, int season, int level) {
  hl::setDesktop(1920, 1080);
  hl::setModes({{1024, 768}, {1360, 768}});
  ff::toMainMenuWithProfile(h);
  if (testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(wideOffsetX(), 168);
  ff::enterLevel({MODE_BATTLE, season, level});
  ff::startFight();
  ASSERT_TRUE(h.step(3));
}

// A click on the guide button; the book shows.
void openBook(Harness& h) {
  ff::clickAt(h, btnGuide.x, btnGuide.y - 37.0f);
  ASSERT_EQ(bgGuideBook.isMuncul, 1);
  ASSERT_TRUE(h.step());
}

std::shared_ptr<TGuideNoLevel_BtnSeason> season(int n) {
  for (auto s : guideNoLevel_BtnSeason_List)
    if (s->tipe == n) return s;
  return nullptr;
}
std::shared_ptr<TGuideNoLevel_BtnLevel> levelButton(int l, int s) {
  for (auto b : guideNoLevel_BtnLevel_List)
    if (b->lev == l && b->sublev == s) return b;
  return nullptr;
}

int drawCount(const std::string& file) { return static_cast<int>(ff::drawsOf(file).size()); }

// The wheel turned `steps` with the pointer on the page, the frame that
// reads it and the one that scrolls by it.
void wheel(Harness& h, int steps) {
  hl::mouseMoveAt(hl::frame() + 1, static_cast<int>(kPageX), 400);
  hl::wheelAt(hl::frame() + 1, steps);
  ASSERT_TRUE(h.step(3));
}

// The pointer pressed at (x, y) and held for `frames` frames, then let go.
void hold(Harness& h, float x, float y, int frames) {
  hl::pressAt(hl::frame() + 1, static_cast<int>(x), static_cast<int>(y));
  ASSERT_TRUE(h.step(frames));
  hl::releaseAt(hl::frame() + 1);
  ASSERT_TRUE(h.step(2));
}

// The bar pressed, dragged by `dy` while held, then let go.
void drag(Harness& h, float dy) {
  hl::pressAt(hl::frame() + 1, static_cast<int>(kBarX), static_cast<int>(guide_Slider_Bar.y));
  ASSERT_TRUE(h.step());
  hl::mouseMoveAt(hl::frame() + 1, static_cast<int>(kBarX), static_cast<int>(guide_Slider_Bar.y + dy));
  ASSERT_TRUE(h.step(2));
  hl::releaseAt(hl::frame() + 1);
  ASSERT_TRUE(h.step(2));
}

}  // namespace

TEST(GuideBook, TheButtonOpensTheBookOfTheLevelPlayed) {
  Harness h;
  toStoryFight(h, 3, 4);
  EXPECT_EQ(btnGuide.x, 688);
  EXPECT_EQ(btnGuide.y, 782);
  EXPECT_EQ(drawCount("guide_btnGuide.png"), 1);
  openBook(h);

  EXPECT_EQ(bgGuideBook.isGuideBookAktif, 1);
  auto page = ff::drawsOf("guide3/guide_3_4.jpg");
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0].x, kPageX);
  EXPECT_EQ(page[0].y, kPageTop);
  EXPECT_EQ(drawCount("guide_bg_tengah1.png"), 1);   // one update a frame
  // Season 3 folded out: the seasons below it moved down, its ten levels shown.
  EXPECT_EQ(bgGuideBook.tipeBtnSeasonDiklik, 3);
  EXPECT_EQ(bgGuideBook.isDrawBtnNoLvl_BG, 1);
  for (int n = 1; n <= 5; ++n) {
    auto s = season(n);
    ASSERT_TRUE(s) << n;
    EXPECT_EQ(s->x, 296) << n;
    EXPECT_EQ(s->yAwal, seasonY(n)) << n;
    EXPECT_EQ(s->y, n > 3 ? s->yPindah : s->yAwal) << n;
  }
  EXPECT_GT(season(4)->yPindah, season(4)->yAwal);
  EXPECT_EQ(guideNoLevel_BtnLevel_List.count(), 49);
  for (auto b : guideNoLevel_BtnLevel_List) EXPECT_EQ(b->isDraw, b->lev == 3 ? 1 : 0) << b->lev << "-" << b->sublev;
  auto shown = levelButton(3, 4);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->isDiklik, 1);
  EXPECT_EQ(shown->currFrame, shown->overFrame);
  EXPECT_EQ(levelButton(3, 3)->isDiklik, 0);
  EXPECT_EQ(bgGuideBook.currFrameNoLevel, 2);
  EXPECT_EQ(bgGuideBook.currFrameNoSubLevel, 3);
  // The battle and its music stand; the book's tune plays on its own channel.
  EXPECT_EQ(isPaused, 1);
  EXPECT_TRUE(sndChannelPaused(bgmChannel));
  ASSERT_NE(bgGuideBook.bgmkanal, 0);
  EXPECT_NE(bgGuideBook.bgmkanal, bgmChannel);
  EXPECT_NE(bgmPanel, 0);
  EXPECT_TRUE(sndSoundLoops(bgmPanel));
  EXPECT_EQ(sndChannelSound(bgGuideBook.bgmkanal), bgmPanel);
  EXPECT_TRUE(sndChannelPlaying(bgGuideBook.bgmkanal));
  EXPECT_FLOAT_EQ(sndChannelVolume(bgGuideBook.bgmkanal), volumeBGM);
}

TEST(GuideBook, OnlyTheLevelsReachedOpenAndTheSeasonListFolds) {
  Harness h;
  toStoryFight(h, 3, 4);
  openBook(h);
  // A later season and a later level of this season do nothing.
  ff::clickAt(h, 296, season(4)->y);
  EXPECT_EQ(bgGuideBook.tipeBtnSeasonDiklik, 3);
  ff::clickAt(h, levelButton(3, 5)->x, levelButton(3, 5)->y);
  EXPECT_EQ(levelButton(3, 4)->isDiklik, 1);
  EXPECT_EQ(drawCount("guide3/guide_3_4.jpg"), 1);

  // An earlier level shows its page from the top, the bar at its top.
  wheel(h, -2);
  ASSERT_LT(bgGuideBook.yContent, kPageTop);
  ff::clickAt(h, levelButton(3, 3)->x, levelButton(3, 3)->y);
  ASSERT_TRUE(h.step());
  EXPECT_EQ(drawCount("guide3/guide_3_3.jpg"), 1);
  EXPECT_EQ(drawCount("guide3/guide_3_4.jpg"), 0);
  EXPECT_EQ(bgGuideBook.yContent, kPageTop);
  EXPECT_EQ(guide_Slider_Bar.y, kBarTop);
  EXPECT_EQ(levelButton(3, 3)->isDiklik, 1);
  EXPECT_EQ(levelButton(3, 4)->isDiklik, 0);
  EXPECT_EQ(bgGuideBook.currFrameNoSubLevel, 2);

  // Another season moves the list to it; the open one folds it in.
  ff::clickAt(h, 296, season(2)->y);
  EXPECT_EQ(bgGuideBook.tipeBtnSeasonDiklik, 2);
  EXPECT_EQ(season(3)->y, season(3)->yPindah);
  EXPECT_EQ(levelButton(2, 10)->isDraw, 1);
  EXPECT_EQ(levelButton(3, 3)->isDraw, 0);
  ff::clickAt(h, 296, season(2)->y);
  EXPECT_EQ(bgGuideBook.tipeBtnSeasonDiklik, 0);
  EXPECT_EQ(bgGuideBook.isDrawBtnNoLvl_BG, 0);
  for (auto s : guideNoLevel_BtnSeason_List) EXPECT_EQ(s->y, s->yAwal);
  for (auto b : guideNoLevel_BtnLevel_List) EXPECT_EQ(b->isDraw, 0);
}

TEST(GuideBook, WheelArrowsAndBarScrollWithinThePage) {
  Harness h;
  toStoryFight(h, 3, 4);
  openBook(h);
  EXPECT_EQ(guide_Slider_Bar.x, kBarX);
  EXPECT_EQ(guide_Slider_Bar.batasY_Atas, kBarTop);
  EXPECT_EQ(guide_Slider_Bar.batasY_Bawah, kBarBottom);
  EXPECT_EQ(bgGuideBook.yTujuanContent, -374);   // a 1100-px page in a 627-px window

  // A notch of any size is 50 px; the bar moves by 158 / ceil(473 / 50).
  const int sizes[] = {-1, -3, -7, -1, -2, -1, -5, -1, -1, -4};
  for (int i = 0; i < 10; ++i) {
    wheel(h, sizes[i]);
    EXPECT_FLOAT_EQ(bgGuideBook.yContent, std::max(-374.0f, kPageTop - 50.0f * (i + 1))) << i;
    EXPECT_NEAR(guide_Slider_Bar.y, std::min(kBarBottom, kBarTop + 15.8f * (i + 1)), 0.01f) << i;
  }
  wheel(h, -6);
  EXPECT_FLOAT_EQ(bgGuideBook.yContent, -374);
  EXPECT_EQ(guide_Slider_Bar.y, kBarBottom);
  wheel(h, 9);
  EXPECT_FLOAT_EQ(bgGuideBook.yContent, -324);
  EXPECT_NEAR(guide_Slider_Bar.y, kBarBottom - 15.8f, 0.01f);

  // The up arrow held: 20 px a frame, never above the first line.
  hold(h, 1119, kUpArrowY, 3);
  EXPECT_FLOAT_EQ(bgGuideBook.yContent, -264);
  hold(h, 1119, kUpArrowY, 30);
  EXPECT_FLOAT_EQ(bgGuideBook.yContent, kPageTop);
  EXPECT_EQ(guide_Slider_Bar.y, kBarTop);
  hold(h, 1119, kDownArrowY, 2);
  EXPECT_FLOAT_EQ(bgGuideBook.yContent, kPageTop - 40);
  auto arrows = ff::drawsOf("guide_slider_arrow.png");
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_EQ(arrows[0].sy, 1);
  EXPECT_EQ(arrows[1].sy, -1);   // the down arrow is the up one mirrored
}

TEST(GuideBook, DraggingTheBarScrollsThePage) {
  Harness h;
  toStoryFight(h, 3, 4);
  openBook(h);
  drag(h, 30);
  EXPECT_FLOAT_EQ(bgGuideBook.yContent, kPageTop - 30);
  EXPECT_FLOAT_EQ(guide_Slider_Bar.y, kBarTop + 30);
  EXPECT_EQ(bgGuideBook.isHoverSlider, 0);   // let go
  drag(h, -10);
  EXPECT_FLOAT_EQ(bgGuideBook.yContent, kPageTop - 20);
  EXPECT_FLOAT_EQ(guide_Slider_Bar.y, kBarTop + 20);
}

TEST(GuideBook, APageThatFitsTheWindowStandsStill) {
  Harness h;
  const fs::path guide = privateGuideFolder(h);
  // Exactly the window's height, and shorter.
  writePage(guide / "guide3" / "guide_3_4.jpg", 627);
  writePage(guide / "guide3" / "guide_3_3.jpg", 500);
  toStoryFight(h, 3, 4);
  openBook(h);
  for (int sublevel : {4, 3}) {
    if (sublevel == 3) ff::clickAt(h, levelButton(3, 3)->x, levelButton(3, 3)->y);
    ASSERT_EQ(levelButton(3, sublevel)->isDiklik, 1);
    EXPECT_EQ(bgGuideBook.yTujuanContent, kPageTop) << sublevel;
    for (int action = 0; action < 4; ++action) {
      if (action == 0) wheel(h, -1);
      if (action == 1) hold(h, 1119, kDownArrowY, 3);
      if (action == 2) drag(h, 30);
      if (action == 3) wheel(h, 1);
      EXPECT_EQ(bgGuideBook.yContent, kPageTop) << sublevel << " " << action;
      EXPECT_EQ(guide_Slider_Bar.y, kBarTop) << sublevel << " " << action;
    }
  }
}

TEST(GuideBook, ClosingGivesTheBattleBack) {
  Harness h;
  toStoryFight(h, 3, 4);
  openBook(h);
  const int channel = bgGuideBook.bgmkanal;
  ff::clickAt(h, kCloseX, kCloseY);
  EXPECT_EQ(bgGuideBook.isMuncul, 0);
  EXPECT_EQ(bgGuideBook.isGuideBookAktif, 0);
  EXPECT_FALSE(sndChannelPlaying(channel));
  EXPECT_EQ(isPaused, 0);
  EXPECT_FALSE(sndChannelPaused(bgmChannel));
  EXPECT_EQ(bgGuideBook.image, 0);
  EXPECT_EQ(bgGuideBook.imageContent, 0);
  EXPECT_EQ(bgmPanel, 0);
  for (const char* stem : {"guide_bg_tengah1", "guide_bg_kiri1", "guide_btnClose", "guide_noLevel_lv3",
                           "guide_slider_bar", "guide_textNoLevel"})
    EXPECT_EQ(assetSlotValue(stem), 0) << stem;
  EXPECT_EQ(guideNoLevel_BtnSeason_List.count() + guideNoLevel_BtnLevel_List.count() +
                guide_Slider_Arrow_List.count() + guideBook_BtnNavigasi_List.count(),
            0);
  ASSERT_TRUE(h.step());
  EXPECT_EQ(drawCount("guide_bg_tengah1.png"), 0);
  EXPECT_EQ(drawCount("guide_btnGuide.png"), 1);   // the button stays on the field
  // It opens again.
  openBook(h);
  EXPECT_EQ(drawCount("guide3/guide_3_4.jpg"), 1);
}

TEST(GuideBook, ClosingInTheSecondLessonStartsTheReminder) {
  Harness h;
  toStoryFight(h, 1, 2);
  tutorStep = 2;
  counterTampilTutor2 = 0;
  openBook(h);
  EXPECT_EQ(drawCount("guide1/guide_1_2.jpg"), 1);
  EXPECT_EQ(levelButton(1, 2)->y, seasonY(1) + 70);   // season 1 starts at level 2
  ff::clickAt(h, kCloseX, kCloseY);
  EXPECT_EQ(counterTampilTutor2, 100);
}

TEST(GuideBook, APausePanelOpenedOverTheBookKeepsTheBattleStopped) {
  Harness h;
  toStoryFight(h, 3, 4);
  openBook(h);
  hl::keyAt(hl::frame() + 1, VK_TAB);
  ASSERT_TRUE(h.step(2));
  ASSERT_EQ(bgPanelInGame.isMuncul, 1);
  ff::clickAt(h, kCloseX, kCloseY);
  ASSERT_EQ(bgGuideBook.isMuncul, 0);
  EXPECT_EQ(isPaused, 1);
  EXPECT_TRUE(sndChannelPaused(bgmChannel));
  hl::keyAt(hl::frame() + 1, VK_TAB);
  ASSERT_TRUE(h.step(2));
  EXPECT_EQ(bgPanelInGame.isMuncul, 0);
  EXPECT_EQ(isPaused, 0);
}

TEST(GuideBook, FromTheWeaponChoice) {
  Harness h;
  hl::setDesktop(1920, 1080);
  hl::setModes({{1024, 768}, {1360, 768}});
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({MODE_BATTLE, 3, 4});
  ASSERT_GT(wideOffsetX(), 0) << "the wide layout, where the field is off the screen's left";
  const float home = btnGuide.x, homeY = btnGuide.y;   // where the level's start put it
  EXPECT_EQ(home, static_cast<float>(wideOffsetX()) + 512 + 8);   // 8 px right of the field's middle
  ASSERT_TRUE(ff::untilChoiceShows(h));
  ASSERT_TRUE(h.step(2));
  EXPECT_EQ(btnGuide.x, bgPanelPilihSenjata.x - 172);
  EXPECT_EQ(btnGuide.y, bgPanelPilihSenjata.y + 288);
  openBook(h);
  EXPECT_EQ(drawCount("guide_bg_tengah1.png"), 1);   // one update a frame
  wheel(h, -1);
  EXPECT_FLOAT_EQ(bgGuideBook.yContent, kPageTop - 50);
  ff::clickAt(h, kCloseX, kCloseY);
  ASSERT_EQ(bgGuideBook.isMuncul, 0);
  EXPECT_EQ(isPaused, 1);   // the choice still shows
  EXPECT_EQ(bgPanelPilihSenjata.isMuncul, 1);
  // The choice closes with the camera still at the boars: the button goes
  // back to its place under the field, not after the panned field's middle.
  const float panned = xBGBattle;
  ff::chooseAndStart(h);
  ASSERT_EQ(bgPanelPilihSenjata.isMuncul, 0);
  EXPECT_LT(panned, static_cast<float>(wideOffsetX())) << "the choice showed over the panned field";
  EXPECT_EQ(btnGuide.x, home);
  EXPECT_EQ(btnGuide.y, homeY);
}
