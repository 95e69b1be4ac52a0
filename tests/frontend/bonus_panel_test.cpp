// The bonus wallpapers and the credits on the headless harness: the board
// the menu opens, the preview that grows out of a thumbnail and flies back,
// the get and close buttons, and the credits over the options panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/bonus_panel.h"
#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "frontend/options_panel.h"
#include "frontend/options_panel_frame.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/game_state.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;

namespace {

std::shared_ptr<TBtnBonusPanel> thumbnail(int n) {
  for (auto b : btnBonusPanel_List)
    if (b->tipe == n) return b;
  return nullptr;
}

std::shared_ptr<TBonusPanel_BtnNavigasi> navButton(int tipe) {
  for (auto b : bonusPanel_BtnNavigasi_List)
    if (b->tipe == tipe) return b;
  return nullptr;
}

void openBonus(Harness& h) {
  ff::toWideMenuReady(h);
  if (testing::Test::HasFatalFailure()) return;
  auto b = ff::menuButton(20);
  ASSERT_TRUE(b);
  ff::clickAt(h, b->x, b->y);
  ASSERT_EQ(bgBonusPanel.isMuncul, 1);
  h.step();
}

// A click at (x, y) one frame ahead; the frame that reads it is frame 1 of
// what it starts. Each frame's preview after it is passed to `seen`.
struct PreviewFrame {
  float x, y, scale;
  int shown;
  std::string anim;
};
std::vector<PreviewFrame> clickAndWatch(Harness& h, float x, float y, int frames) {
  hl::clickAt(hl::frame() + 1, static_cast<int>(x), static_cast<int>(y));
  std::vector<PreviewFrame> out;
  for (int i = 0; i < frames; ++i) {
    h.step();
    const TBgBonusPanel& p = bgBonusPanel;
    out.push_back({p.xPreview, p.yPreview, p.scalePreview, p.isTampilPreview, p.animPreview});
  }
  return out;
}

}  // namespace

TEST(BonusPanel, TheBoardTheMenuOpens) {
  Harness h;
  openBonus(h);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmPanel);
  EXPECT_NE(bgmPanel, 0);
  EXPECT_EQ(imageBGCurrent, bgBonusPanel.image);
  ASSERT_EQ(btnBonusPanel_List.count(), 6);
  const float xs[3] = {383, 676, 969}, ys[2] = {258, 464};
  for (int n = 1; n <= 6; ++n) {
    auto t = thumbnail(n);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->x, xs[(n - 1) % 3]) << n;
    EXPECT_EQ(t->y, ys[(n - 1) / 3]) << n;
    EXPECT_EQ(t->currFrame, n - 1);
  }
  EXPECT_EQ(ff::drawsOf("bonusWallpaper_btnSelect.png").size(), 6u);
  auto close = navButton(1), get = navButton(2);
  ASSERT_TRUE(close && get);
  EXPECT_EQ(close->x, 680);
  EXPECT_EQ(close->y, 768 - 46);
  EXPECT_EQ(get->y, 768 - 117);
  // The menu behind takes nothing.
  auto exitBtn = ff::menuButton(10);
  ff::clickAt(h, exitBtn->x, exitBtn->y);
  EXPECT_EQ(quitRequested, 0);
}

// Counted from the frame that reads the click (frame 0): the preview
// reaches the middle on the 10th frame and stops growing on the 11th; a
// second thumbnail meanwhile does nothing; a click on the board sends it
// back into thumbnail 1, hidden on the 11th frame.
TEST(BonusPanel, ThePreviewGrowsOutOfItsThumbnailAndFliesBack) {
  Harness h;
  openBonus(h);
  auto t1 = thumbnail(1), t5 = thumbnail(5);
  ASSERT_TRUE(t1 && t5);
  auto open = clickAndWatch(h, t1->x, t1->y, 14);
  size_t k = 0;
  while (k < open.size() && open[k].shown == 0) ++k;
  ASSERT_LT(k + 11, open.size()) << "the preview never showed";
  EXPECT_EQ(open[k].anim, "BUKA");
  EXPECT_EQ(open[k].x, 383);
  EXPECT_EQ(open[k].y, 258);
  EXPECT_NE(open[k + 9].x, 680);
  EXPECT_EQ(open[k + 10].x, 680);
  EXPECT_EQ(open[k + 10].y, 384);
  EXPECT_GE(open[k + 10].scale, 1.0f);
  EXPECT_EQ(open[k + 10].anim, "BUKA");
  EXPECT_EQ(open[k + 11].anim, "NONE");
  EXPECT_EQ(open[k + 11].scale, open[k + 10].scale);
  EXPECT_EQ(bgBonusPanel.noPreviewSelect, 1);
  auto preview = ff::drawsOf("wallpaper1_wide.jpg");
  ASSERT_EQ(preview.size(), 1u);
  EXPECT_EQ(preview[0].x, 680);
  EXPECT_GE(preview[0].sx, 1.0f);

  // Thumbnail 5 under the open preview: the board takes it and closes.
  auto back = clickAndWatch(h, t5->x, t5->y, 14);
  k = 0;
  while (k < back.size() && back[k].anim != "TUTUP") ++k;
  ASSERT_LT(k + 11, back.size()) << "the preview never closed";
  EXPECT_EQ(bgBonusPanel.noPreviewSelect, 1);
  EXPECT_EQ(back[k + 10].shown, 1);
  EXPECT_EQ(back[k + 10].x, 383);
  EXPECT_EQ(back[k + 10].y, 258);
  EXPECT_EQ(back[k + 11].shown, 0);
  EXPECT_EQ(back[k + 11].anim, "NONE");
  h.step();
  EXPECT_TRUE(ff::drawsOf("wallpaper1_wide.jpg").empty());
}

// Grown, the preview stands whole above the get button, and the board
// under it (its thumbnails round the preview) steps back behind a shade.
TEST(BonusPanel, TheGrownPreviewStandsClearOfTheButtonsOverAShadedBoard) {
  Harness h;
  openBonus(h);
  auto t3 = thumbnail(3);
  auto get = navButton(2);
  ASSERT_TRUE(t3 && get);
  clickAndWatch(h, t3->x, t3->y, 14);
  ASSERT_EQ(bgBonusPanel.animPreview, "NONE");
  ASSERT_TRUE(h.step());
  const auto& f = hl::lastFlipped();
  int previewAt = -1, shadeAt = -1, getAt = -1;
  for (size_t i = 0; i < f.size(); ++i) {
    if (f[i].kind == hl::Draw::Image && f[i].path.find("wallpaper3_wide.jpg") != std::string::npos)
      previewAt = static_cast<int>(i);
    if (f[i].kind == hl::Draw::Image && f[i].image == get->image) getAt = static_cast<int>(i);
    if (f[i].kind == hl::Draw::Rect && f[i].r + f[i].g + f[i].b == 0 && f[i].w >= 1360 && f[i].h >= 768 &&
        f[i].alpha > 0.2f && f[i].alpha < 0.8f)
      shadeAt = static_cast<int>(i);
  }
  ASSERT_GE(previewAt, 0);
  EXPECT_GT(shadeAt, getAt) << "the buttons are not shaded with the board";
  EXPECT_LT(shadeAt, previewAt);
  const auto& p = f[static_cast<size_t>(previewAt)];
  const float bottom = p.y + static_cast<float>(imgHeight(p.image)) * p.sy / 2.0f;
  const float getTop = get->y - static_cast<float>(imgHeight(get->image)) / 2.0f;
  EXPECT_LE(bottom + 12.0f, getTop) << "the preview crowds the get button";
  EXPECT_GE(p.y - static_cast<float>(imgHeight(p.image)) * p.sy / 2.0f, bgBonusPanel.yTitle + 36.0f)
      << "the preview runs into the title";
}

TEST(BonusPanel, ASecondThumbnailWhileThePreviewGrowsDoesNothing) {
  Harness h;
  openBonus(h);
  auto t2 = thumbnail(2), t6 = thumbnail(6);
  ASSERT_TRUE(t2 && t6);
  clickAndWatch(h, t2->x, t2->y, 4);
  ASSERT_EQ(bgBonusPanel.animPreview, "BUKA");
  // Thumbnail 6 lies outside the growing preview (800x450 at scale < 0.5).
  clickAndWatch(h, t6->x, t6->y, 4);
  EXPECT_EQ(bgBonusPanel.noPreviewSelect, 2);
  EXPECT_EQ(bgBonusPanel.animPreview, "BUKA");
  EXPECT_EQ(bgBonusPanel.xPreview_Tujuan, 680);
  EXPECT_EQ(ff::drawsOf("wallpaper6_wide.jpg").size(), 0u);
}

TEST(BonusPanel, GetOpensTheWallpaperFolderAndCloseGivesTheMenuBack) {
  Harness h;
  openBonus(h);
  auto get = navButton(2);
  ASSERT_TRUE(get);
  ff::clickAt(h, get->x, get->y);
  ASSERT_EQ(hl::openedFolders().size(), 1u);
  EXPECT_EQ(hl::openedFolders()[0], "./images//bonus/wallpaper/");
  EXPECT_EQ(bgBonusPanel.isMuncul, 1);
  auto close = navButton(1);
  ASSERT_TRUE(close);
  ff::clickAt(h, close->x, close->y);
  EXPECT_EQ(bgBonusPanel.isMuncul, 0);
  EXPECT_EQ(bgBonusPanel.isBonusPanelAktif, 0);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmMain);
  EXPECT_EQ(bgBonusPanel.image, 0);
  EXPECT_EQ(bgBonusPanel.imagePreview, 0);
  EXPECT_EQ(bgmPanel, 0);
  EXPECT_EQ(btnBonusPanel_List.count(), 0);
  EXPECT_EQ(bonusPanel_BtnNavigasi_List.count(), 0);
  EXPECT_EQ(assetSlotValue("bonusWallpaper_btnSelect"), 0);
  EXPECT_EQ(imageBGCurrent, imageMenuUtamaBG);
  // The menu takes the mouse again.
  auto exitBtn = ff::menuButton(10);
  ff::clickAt(h, exitBtn->x, exitBtn->y);
  EXPECT_EQ(quitRequested, 1);
}

TEST(BonusPanel, OnlyTheSixWallpapersArePreviewed) {
  Harness h;
  openBonus(h);
  const int before = bgBonusPanel.imagePreview;
  for (int n : {0, 7, -1}) {
    TBgBonusPanel::ImageKontrol(n, TBgBonusPanel::Command::LoadPreview);
    EXPECT_EQ(bgBonusPanel.imagePreview, before) << n;
  }
}

// The credits, from the options' credits button, over the options; any
// click closes them and the options take the mouse again.
TEST(CreditsPanel, OverTheOptionsAndClosedByAnyClick) {
  Harness h;
  ff::toWideMenuReady(h);
  auto options = ff::menuButton(9);
  ASSERT_TRUE(options);
  ff::clickAt(h, options->x, options->y);
  ASSERT_EQ(bgPanelMenuOption.isMuncul, 1);
  ff::clickAt(h, 680, 509);   // credits
  ASSERT_EQ(bgPanelCredit.isMuncul, 1);
  ASSERT_EQ(bgPanelCredit.isPanelCreditAktif, 1);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmPanel);
  h.step();
  // Drawn after the options panel, so over it.
  const auto& draws = hl::lastFlipped();
  int options_at = -1, credits_at = -1;
  for (size_t i = 0; i < draws.size(); ++i) {
    if (draws[i].path.find("ButtonSet1.png") != std::string::npos) options_at = static_cast<int>(i);
    if (draws[i].path.find("panelCredit_bg_tengah1.jpg") != std::string::npos) credits_at = static_cast<int>(i);
  }
  ASSERT_GE(options_at, 0);
  ASSERT_GE(credits_at, 0);
  EXPECT_GT(credits_at, options_at);
  EXPECT_EQ(ff::drawsOf("panelCredit_bg_kiri1.jpg").size(), 1u);
  EXPECT_EQ(ff::drawsOf("panelCredit_bg_kanan1.jpg").size(), 1u);

  ff::clickAt(h, 300, 200);
  EXPECT_EQ(bgPanelCredit.isMuncul, 0);
  EXPECT_EQ(bgPanelCredit.isPanelCreditAktif, 0);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmMain);
  EXPECT_EQ(bgPanelCredit.image, 0);
  EXPECT_EQ(assetSlotValue("panelCredit_bg_tengah1"), 0);
  EXPECT_EQ(bgPanelMenuOption.isMuncul, 1);
  h.step();
  EXPECT_TRUE(ff::drawsOf("panelCredit_bg_tengah1.jpg").empty());
  // The options take the mouse: cancel closes them.
  ff::clickAt(h, 760, 559);
  EXPECT_EQ(bgPanelMenuOption.isMuncul, 0);
}
