// The shared sprites: probe hits, the carried picture, the marker, balloons,
// planting ticks and the frozen overlay.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/control/level_timer.h"
#include "battle/plants/frozen_effect.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/screen_mode.h"
#include "shell/sprites.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

namespace {

// A picture whose pixel (x, y) is opaque when `opaque` says so.
int makePicture(int w, int h, const std::function<bool(int, int)>& opaque, int frames = 1) {
  // Creates the picture first, then fills a w*h*4 RGBA buffer that starts all zero, so every pixel
  // the predicate rejects stays fully transparent.
  int img = imgCreateImage(w, h, frames);
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (opaque(x, y)) {
        // Row-major offset: pixel (x, y) starts at byte (y*w + x)*4, so in a 3-wide picture pixel
        // (2, 1) starts at byte 20.
        uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        p[0] = p[1] = p[2] = 200;
        // The fourth byte is alpha, and 255 is what makes the pixel count as opaque.
        p[3] = 255;
      }
  // The same buffer goes into every frame, so a multi-frame strip has identical cells.
  for (int f = 0; f < frames; ++f) imgWritePixels(img, f, px.data());
  return img;
}
// A fully opaque picture, for tests where only the size, the handle or the identity of the picture
// matters.
int solid(int w, int h, int frames = 1) {
  return makePicture(w, h, [](int, int) { return true; }, frames);
}

// Keeps only the image records from hl::current(), so tests count the pictures drawn since the
// last hl::reset().
std::vector<hl::DrawRecord> imagesDrawn() {
  std::vector<hl::DrawRecord> out;
  for (const auto& r : hl::current())
    if (r.kind == hl::Draw::Image) out.push_back(r);
  return out;
}

class SpritesTest : public ::testing::Test {
 protected:
  // hl::reset() drops earlier draw records; the globals after it put each test in the main battle
  // level, in the normal layout, with no gold tool marked.
  void SetUp() override {
    hl::reset();
    currLevelName = LEV_UTAMA;
    currGameMode = MODE_BATTLE;
    isWideScreen = 0;
    for (int& g : arrGoldTool) g = 0;
    // Set before createSharedSprites, which also empties the balloon and tick lists and resets the
    // farmer, marker, cursor and overlay, as SharedSpritesStartEmptyHanded checks.
    imageGridMarker = solid(64, 70);
    createSharedSprites();
  }
};

// --- the probe ------------------------------------------------------------

TEST_F(SpritesTest, ProbeHitsOnlyOpaquePixelsAndFollowsTheScale) {
  imageMouseProbe = solid(3, 3);
  // init reads imageMouseProbe, so that must be set first; it centres the handle at 3 / 2 = 1.5 on
  // each axis.
  TMouseTester::init();
  EXPECT_EQ(mouseTester.image, imageMouseProbe);
  EXPECT_FLOAT_EQ(imgHandleX(imageMouseProbe), 1.5f);   // handle at its centre
  EXPECT_FLOAT_EQ(imgHandleY(imageMouseProbe), 1.5f);

  // A 20x20 button whose top-left 6x6 corner is transparent.
  int button = makePicture(20, 20, [](int x, int y) { return x >= 6 || y >= 6; });
  // Each case puts the probe's centre at (px, py) and says whether it should touch an opaque pixel
  // of the button.
  struct Case {
    float px, py;
    bool hit;
    const char* what;
  } cases[] = {
      {10, 10, true, "opaque middle"},
      {2, 2, false, "transparent corner"},
      {5, 10, true, "corner's edge, probe reaching opaque pixels"},
      {21, 10, true, "probe's right half over the button's edge"},
      {23, 10, false, "beside the button"},
  };
  // With its 1.5 handle the probe covers px-1.5 to px+1.5: at x=5 it spans 3.5-6.5 and reaches
  // opaque column 6; at x=21 it spans 19.5-22.5 and overlaps column 19; at x=23 it starts at 21.5,
  // past the button's last column 19; at (2, 2) it stays inside the transparent 0-5 corner.
  for (const auto& c : cases) {
    mouseTester.x = c.px;
    mouseTester.y = c.py;
    EXPECT_EQ(mouseTester.hits(button, 0, 0, 0), c.hit) << c.what;
  }

  // Drawn twice as large, the button reaches 40 pixels.
  mouseTester.x = 30;
  mouseTester.y = 30;
  // At scale 1 the 20x20 button ends before (30, 30).
  EXPECT_FALSE(mouseTester.hits(button, 0, 0, 0));
  // hits takes the current drawing scale into account, so the same button now spans 0-40 and (30,
  // 30) lands on its opaque part.
  gfxSetScale(2, 2);
  EXPECT_TRUE(mouseTester.hits(button, 0, 0, 0));
  mouseTester.x = 6;   // scaled corner spans 0-12
  mouseTester.y = 6;
  // The probe spans 4.5-7.5 on each axis, wholly inside the doubled transparent corner.
  EXPECT_FALSE(mouseTester.hits(button, 0, 0, 0));
  // Put the scale back so nothing after this runs at double size.
  gfxSetScale(1, 1);

  // No picture, no hit.
  EXPECT_FALSE(mouseTester.hits(0, 0, 0, 0));
}

TEST(SharedSprites, StartUpGivesTheProbeAndTheMarkerTheirPictures) {
  ff::Harness h;
  // A full harness start-up loads the start-up pictures, including the probe's own picture.
  h.startup();
  ASSERT_NE(imageMouseProbe, 0);
  EXPECT_EQ(mouseTester.image, imageMouseProbe);
  // The handle is centred whatever width the start-up probe picture has.
  EXPECT_FLOAT_EQ(imgHandleX(imageMouseProbe), imgWidth(imageMouseProbe) / 2.0f);
  // The marker is made before the start-up pictures load; it still draws the grid marker.
  placeMarker.isDraw = 1;
  // Cleared just before draw so the single record checked below is the marker's.
  hl::reset();
  placeMarker.draw();
  auto drawn = imagesDrawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].image, imageGridMarker);
}

// --- the carried picture ----------------------------------------------------

TEST_F(SpritesTest, CursorShowsTheCodesPictureAndKeepsTheLastForCodesWithout) {
  int sickle = solid(40, 30);
  assetSlot("curTool_3") = sickle;
  // Code 631 takes its picture from the curTool_3 slot; setCursor shows the cursor and centres the
  // handle at 40/2 = 20 and 30/2 = 15.
  cursorObjek.setCursor(631);
  EXPECT_EQ(cursorObjek.image, sickle);
  EXPECT_EQ(cursorObjek.tipe, 631);
  EXPECT_EQ(cursorObjek.isDraw, 1);
  EXPECT_FLOAT_EQ(imgHandleX(sickle), 20);
  EXPECT_FLOAT_EQ(imgHandleY(sickle), 15);

  // Ranch fodder has no picture in the battle: the sickle stays.
  cursorObjek.setCursor(682);
  EXPECT_EQ(cursorObjek.image, sickle);
  // The kind is still updated even though the picture is kept.
  EXPECT_EQ(cursorObjek.tipe, 682);
  EXPECT_EQ(cursorObjek.isDraw, 1);

  // A hidden cursor stays hidden for a code without a picture.
  farmerAnim.reset();
  // farmerAnim.reset() just hid the cursor, and a code with no picture does not show it again.
  cursorObjek.setCursor(12345);
  EXPECT_EQ(cursorObjek.isDraw, 0);
}

TEST_F(SpritesTest, CursorPicksGoldSceneAndAmmunitionForms) {
  int plain = solid(40, 30), gold = solid(40, 30), garden = solid(40, 30);
  assetSlot("curTool_3") = plain;
  assetSlot("garden_curTool_3") = garden;
  // The frame argument is passed by reference; these checks look only at the picture returned.
  int frame = -1;
  EXPECT_EQ(cursorPictureFor(631, frame), plain);
  // With the gold mark at index 1, code 631 prefers the curTool_3_Gold slot, but falls back to the
  // plain picture while that slot is empty.
  arrGoldTool[1] = MARK_BOUGHT;
  EXPECT_EQ(cursorPictureFor(631, frame), plain) << "gold picture not loaded: the plain one";
  assetSlot("curTool_3_Gold") = gold;
  EXPECT_EQ(cursorPictureFor(631, frame), gold);
  arrGoldTool[1] = 0;
  // Gold unmarked again; the garden level makes the same code use the garden_ prefixed slot.
  currLevelName = LEV_GARDEN;
  EXPECT_EQ(cursorPictureFor(631, frame), garden);
  currLevelName = LEV_UTAMA;

  // The extra hammer: its own picture in the hammer game, the hammer's elsewhere.
  int hammer = solid(40, 40), hammerGame = solid(50, 50);
  assetSlot("curTool_4") = hammer;
  assetSlot("ext3_hammerCursor") = hammerGame;
  // In the battle mode code 689 uses the hammer slot; only the extra-games mode with extra 3
  // switches it to ext3_hammerCursor.
  EXPECT_EQ(cursorPictureFor(689, frame), hammer);
  currGameMode = MODE_EXTRAGAMES;
  currModeExtra = MODE_EXTRA_3;
  EXPECT_EQ(cursorPictureFor(689, frame), hammerGame);
  currGameMode = MODE_BATTLE;

  // Catapult ammunition: one strip, a cell per obstacle.
  int ammo = solid(48, 48, 4);
  assetSlot("animCatapult_Peluru_1") = ammo;
  // The cell does not follow the order of the codes: 821 takes cell 3 and 831 takes cell 1.
  struct { int code, frame; } ammoCases[] = {{811, 0}, {821, 3}, {831, 1}, {841, 2}};
  for (auto c : ammoCases) {
    cursorObjek.setCursor(c.code);
    EXPECT_EQ(cursorObjek.image, ammo);
    // setCursor sets currFrame as well as the picture.
    EXPECT_EQ(cursorObjek.currFrame, c.frame) << c.code;
  }
}

TEST_F(SpritesTest, CursorDrawPutsEachFamilysHandleWhereItBelongs) {
  struct Case {
    int code;
    const char* stem;
    float hx, hy;   // for a 100x80 picture
  } cases[] = {
      {582, "animSenjata_9_Idle_1", 40, 60},      // w/2 - 10, h - 20
      {584, "animSenjata_11_Idle_1", 50, 60},     // w/2, h - 20
      {589, "animSenjata_16_Attack_1", 50, 80},   // w/2, h/2 + 40
      {594, "animSenjata_21_Attack_1", 50, 100},  // w/2, h/2 + 60
      {596, "animSenjata_23_Idle_1", 55, 40},     // w/2 + 5, h - 40
      {362, "animMusuh_9b_Walk_1", 50, 30},       // boars: w/2, h - 50
      {687, "curTool_14", 50, 40},                // the pot: centre
      {671, "curWaterCan", 90, 65},               // set by setCursor: w - 10, h - 15
  };
  for (const auto& c : cases) {
    // A fresh picture each case, so every handle checked was set by this case's code alone.
    int pic = solid(100, 80);
    assetSlot(c.stem) = pic;
    cursorObjek.setCursor(c.code);
    // update moves the cursor to the pointer; the draw record must sit at that point, and the
    // handle decides where the picture lands around it.
    cursorObjek.update(300, 400);
    // Cleared after update so the records hold only what draw() produced.
    hl::reset();
    cursorObjek.draw();
    auto drawn = imagesDrawn();
    ASSERT_EQ(drawn.size(), 1u) << c.code;
    EXPECT_EQ(drawn[0].image, pic);
    EXPECT_FLOAT_EQ(drawn[0].x, 300);
    EXPECT_FLOAT_EQ(drawn[0].y, 400);
    EXPECT_FLOAT_EQ(imgHandleX(pic), c.hx) << c.code;
    EXPECT_FLOAT_EQ(imgHandleY(pic), c.hy) << c.code;
  }
}

TEST_F(SpritesTest, DroppingTheItemHidesTheCursorAndRestoresTheMarker) {
  assetSlot("curPower_2") = solid(30, 30);
  // The farmer is set up as carrying kind 721 toward row 2, with a target chosen.
  farmerAnim.tipeBag = 721;
  farmerAnim.noBaris = 2;
  farmerAnim.isTargetSelected = 1;
  cursorObjek.setCursor(721);
  cursorObjek.update(50, 60);
  EXPECT_FLOAT_EQ(cursorObjek.x, 50);

  // One reset clears the carried kind, the row and column (to -1) and the target flag, hides and
  // clears the cursor, and gives the marker its grid picture back.
  farmerAnim.reset();
  EXPECT_EQ(farmerAnim.tipeBag, 0);
  EXPECT_EQ(farmerAnim.noBaris, -1);
  EXPECT_EQ(farmerAnim.noKolom, -1);
  EXPECT_EQ(farmerAnim.isTargetSelected, 0);
  EXPECT_EQ(cursorObjek.isDraw, 0);
  EXPECT_EQ(cursorObjek.tipe, 0);
  EXPECT_EQ(placeMarker.image, imageGridMarker);
  // A hidden cursor neither follows the pointer nor draws.
  hl::reset();
  // Hidden, the cursor keeps its old x of 50 and draws nothing.
  cursorObjek.update(500, 500);
  EXPECT_FLOAT_EQ(cursorObjek.x, 50);
  EXPECT_TRUE(imagesDrawn().empty());
}

TEST(CursorArt, EverySeedWeaponAndBoarCursorIsAPictureItsLoaderFills) {
  ff::Harness h;
  currLevelName = LEV_UTAMA;
  int frame = 0;
  const int seeds[] = {411, 421, 431, 441, 451, 461, 471, 481, 482, 483, 484, 485, 486, 487, 488, 489};
  for (int code : seeds) {
    // Each seed's picture exists only after its plant loader runs with that same code.
    ImageKontrolTanaman(code, AssetAction::Load);
    EXPECT_NE(cursorPictureFor(code, frame), 0) << code;
  }
  // The first six bags load their weapon themselves when picked up.
  for (int bag : {511, 521, 531, 541, 551, 561}) {
    cursorObjek.setCursor(bag);
    EXPECT_NE(cursorObjek.image, 0) << bag;
    EXPECT_EQ(cursorObjek.isDraw, 1) << bag;
    // Cleared so the next bag's check proves setCursor loaded a picture, rather than passing on
    // one left from the previous bag.
    cursorObjek.image = 0;
  }
  for (int bag = 571; bag <= 597; ++bag) {
    // Only 571 and 581-597 are checked; 572-580 are skipped.
    if (bag > 571 && bag < 581) continue;
    // The weapon loader takes the bag code minus 300, for example 581 becomes 281.
    ImageKontrolSenjata(bag - 300, AssetAction::Load);
    EXPECT_NE(cursorPictureFor(bag, frame), 0) << bag;
  }
  const int boars[] = {311, 321, 313, 332, 331, 333, 334, 322, 323, 341, 382, 381, 362,
                       361, 372, 371, 376, 375, 379, 378, 383, 384, 385, 387, 386, 352,
                       351, 389, 388, 391, 390, 392, 393, 394, 395, 397, 398, 326, 327};
  for (int code : boars) {
    // Each boar code is loaded with its own code before its cursor picture is looked up.
    ImageKontrolMusuh(code, AssetAction::Load);
    EXPECT_NE(cursorPictureFor(code, frame), 0) << code;
  }
}

// --- the grid marker ----------------------------------------------------------

TEST_F(SpritesTest, MarkerDrawsOffsetFromItsCellUnlessAPowerIsHeld) {
  placeMarker.x = 100;
  placeMarker.y = 200;
  placeMarker.isDraw = 1;
  hl::reset();
  placeMarker.draw();
  auto drawn = imagesDrawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].image, imageGridMarker);
  EXPECT_FLOAT_EQ(drawn[0].x, 120);
  // The marker draws 20 right and 22 below its cell point: (100, 200) becomes (120, 222).
  EXPECT_FLOAT_EQ(drawn[0].y, 222);

  // With isBolehTanam at 0 the marker draws nothing.
  placeMarker.isBolehTanam = 0;
  hl::reset();
  placeMarker.draw();
  EXPECT_TRUE(imagesDrawn().empty());
  placeMarker.isBolehTanam = 1;

  assetSlot("curPower_1") = solid(30, 30);
  // Holding code 711, which has a picture in curPower_1, hides the marker.
  cursorObjek.setCursor(711);
  hl::reset();
  placeMarker.draw();
  EXPECT_TRUE(imagesDrawn().empty());
}

TEST_F(SpritesTest, MarkerCrosshairFallsBackWhenTheWeaponPictureIsGone) {
  placeMarker.isDraw = 1;
  // Code 297 asks for the crosshair; with its slot still empty the marker keeps the grid picture.
  placeMarker.gantiGambar(297);
  EXPECT_EQ(placeMarker.image, imageGridMarker) << "crosshair not loaded";

  int cross = solid(30, 30);
  // Kept as a reference so the test can empty the slot later, as the weapon loader does.
  int& slot = assetSlot("animSenjata_24_CrossHair");
  slot = cross;
  placeMarker.gantiGambar(297);
  EXPECT_EQ(placeMarker.image, cross);
  EXPECT_FLOAT_EQ(imgHandleX(cross), -6);
  EXPECT_FLOAT_EQ(imgHandleY(cross), -40);
  placeMarker.gantiGambar(555);   // other kinds change nothing
  EXPECT_EQ(placeMarker.image, cross);

  // The weapon loader releases the crosshair: the marker never draws it again.
  rtReleaseHandle(cross);
  // The slot is zeroed together with the release; draw must then fall back to the grid marker
  // instead of using the stale handle.
  slot = 0;
  hl::reset();
  placeMarker.draw();
  auto drawn = imagesDrawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].image, imageGridMarker);
  // Another kind, with the crosshair slot empty, also gives the grid marker.
  placeMarker.gantiGambar(200);
  EXPECT_EQ(placeMarker.image, imageGridMarker);
}

TEST_F(SpritesTest, SharedSpritesStartEmptyHanded) {
  // Each list gets an entry and the farmer a carried kind first, so createSharedSprites has
  // something to clear.
  ballonTextPlant_List.addLast(std::make_shared<TBallonTextPlant>());
  targetTanamDone_List.addLast(std::make_shared<TTargetTanamDone>());
  farmerAnim.tipeBag = 511;
  createSharedSprites();
  EXPECT_TRUE(ballonTextPlant_List.empty());
  EXPECT_TRUE(targetTanamDone_List.empty());
  EXPECT_EQ(farmerAnim.tipeBag, 0);
  EXPECT_EQ(farmerAnim.noBaris, -1);
  EXPECT_EQ(placeMarker.noBaris, -1);
  EXPECT_EQ(placeMarker.noKolom, -1);
  EXPECT_EQ(placeMarker.isBolehTanam, 1);
  EXPECT_EQ(placeMarker.isDraw, 0);
  EXPECT_EQ(cursorObjek.isDraw, 0);
  EXPECT_EQ(frozenMaskedEffect.isDraw, 0);
}

// --- planting ticks -------------------------------------------------------------

TEST_F(SpritesTest, PlantingTickStartsHiddenBesideItsSlot) {
  int tick = solid(26, 24);
  assetSlot("targetTanam_Done") = tick;
  // Generate places the tick 16 right and 14 below the given point, (100, 200) to (116, 214), and
  // keeps the order number.
  auto t = TTargetTanamDone::Generate(100, 200, 3);
  EXPECT_FLOAT_EQ(t->x, 116);
  EXPECT_FLOAT_EQ(t->y, 214);
  EXPECT_EQ(t->noUrut, 3);
  EXPECT_EQ(t->image, tick);
  EXPECT_FLOAT_EQ(imgHandleX(tick), 13);   // middle of the bottom edge
  EXPECT_FLOAT_EQ(imgHandleY(tick), 24);
  hl::reset();
  // A new tick is hidden: update draws nothing until isDraw is set.
  t->update();
  EXPECT_TRUE(imagesDrawn().empty());
  t->isDraw = 1;
  t->update();
  EXPECT_EQ(imagesDrawn().size(), 1u);
  // Generate also adds the tick to targetTanamDone_List; hapus takes it out again.
  EXPECT_EQ(targetTanamDone_List.count(), 1);
  t->hapus();
  EXPECT_TRUE(targetTanamDone_List.empty());
}

// --- hint balloons (with the generated art) ----------------------------------------

TEST(Balloons, HiddenInTheBattleShownInThePensAndLoopingEvery25Frames) {
  ff::Harness h;
  currLevelName = LEV_UTAMA;
  // With the harness art, kind 911 gets a 50x55 picture of 25 cells; the balloon stands 60 above
  // the given y (400 to 340).
  auto b = TBallonTextPlant::Generate(2, 1, 300, 400, 911);
  ASSERT_NE(b->image, 0) << "balloon art missing";
  EXPECT_EQ(imgWidth(b->image), 50);
  EXPECT_EQ(imgHeight(b->image), 55);
  EXPECT_EQ(imgFrames(b->image), 25);
  EXPECT_FLOAT_EQ(imgHandleX(b->image), 25);
  EXPECT_FLOAT_EQ(b->y, 340);
  // In the main battle level a new balloon starts hidden.
  EXPECT_EQ(b->isDraw, 0);
  EXPECT_EQ(b->maxframe, 25);

  // Hidden: no frames pass, nothing drawn.
  hl::reset();
  // While hidden, update neither advances the cell nor draws.
  for (int i = 0; i < 10; ++i) b->update();
  EXPECT_EQ(b->currFrame, 0);
  EXPECT_TRUE(imagesDrawn().empty());

  // Shown: one cell a frame, back to cell 0 after 25 frames.
  b->isDraw = 1;
  std::vector<int> cells;
  // 26 updates: update advances before drawing, so the first draw shows cell 1, cell 24 comes on
  // the 24th, and the 25th wraps to 0.
  for (int i = 0; i < 26; ++i) {
    hl::reset();
    b->update();
    auto drawn = imagesDrawn();
    ASSERT_EQ(drawn.size(), 1u);
    cells.push_back(drawn[0].frame);
  }
  EXPECT_EQ(cells[0], 1);
  EXPECT_EQ(cells[23], 24);
  EXPECT_EQ(cells[24], 0);
  EXPECT_EQ(cells[25], 1);

  // The same kind shares its picture; a pen balloon shows at once.
  currLevelName = LEV_RANCH_COWHOUSE;
  // The same kind reuses the loaded picture; in the cow house a balloon is shown as soon as it is
  // made.
  auto c = TBallonTextPlant::Generate(0, 0, 10, 10, 911);
  EXPECT_EQ(c->image, b->image);
  EXPECT_EQ(c->isDraw, 1);
  auto milker = TBallonTextPlant::Generate(1, 0, 10, 10, 972);
  EXPECT_NE(milker->image, 0);
  // b, c and milker are all in the list.
  EXPECT_EQ(ballonTextPlant_List.count(), 3);

  // A changed kind takes the new picture and keeps its place in the list.
  c->resetTipe(932);
  EXPECT_EQ(imgWidth(c->image), 48);
  c->hapus();
  EXPECT_EQ(ballonTextPlant_List.count(), 2);
}

TEST(Balloons, UnloadReleasesTheNineCropKindsOnceAndNothingDrawsThemAfter) {
  ff::Harness h;
  currLevelName = LEV_UTAMA;
  auto water = TBallonTextPlant::Generate(0, 0, 0, 0, 911);
  auto cutter = TBallonTextPlant::Generate(0, 1, 0, 0, 961);
  // Eight more kinds; with 911 these make the nine crop kinds, while the cutter, 961, is not one
  // of them.
  for (int kind : {912, 913, 921, 922, 931, 932, 941, 952}) TBallonTextPlant::Generate(1, 1, 0, 0, kind);
  int cutterPic = cutter->image;
  UnloadBallonText();
  // The second unload must not release anything again; rtDoubleReleases counts repeated releases.
  UnloadBallonText();
  EXPECT_EQ(rtDoubleReleases(), 0);
  EXPECT_EQ(assetSlotValue("ballontext_water"), 0);
  EXPECT_EQ(assetSlotValue("ballontext_paddy"), 0);
  // The cutter's picture is not one of the nine, so unloading leaves it loaded and valid.
  EXPECT_EQ(assetSlotValue("ballontext_cutter"), cutterPic);
  EXPECT_TRUE(imgValid(cutterPic));

  water->isDraw = 1;
  cutter->isDraw = 1;
  hl::reset();
  // The water balloon's kind was released, so it draws nothing; only the cutter is recorded.
  water->update();
  cutter->update();
  auto drawn = imagesDrawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].image, cutterPic);
  // A new balloon of a released kind loads it again.
  auto again = TBallonTextPlant::Generate(0, 0, 0, 0, 911);
  EXPECT_NE(again->image, 0);
}

// --- the frozen overlay ---------------------------------------------------------------

// One battle frame: the clock loses a game second every 19th frame.
struct OverlayFrame {
  bool drawn;
  float alpha;
};
OverlayFrame overlayFrame(int i, bool clockRuns) {
  // Game seconds are lost on frames 19, 38, 57 and so on.
  if (clockRuns && i % 19 == 0) waktuGame -= 1.0f;
  hl::reset();
  frozenMaskedEffect.update();
  auto drawn = imagesDrawn();
  // Alpha is reported as 0 when nothing was drawn.
  return {!drawn.empty(), drawn.empty() ? 0.0f : drawn[0].alpha};
}

TEST_F(SpritesTest, FrozenOverlayHoldsThreeGameSecondsThenFadesIn20Frames) {
  int mask = solid(64, 48);
  assetSlot(kFrozenMaskStem) = mask;
  waktuGame = 300.0f;
  TFrozenMaskedEffect::Generate(0, 0);
  frozenMaskedEffect.update();   // the frame it is made in sees the clock
  frozenMaskedEffect.isDraw = 1;

  int fullFrames = 0, fadeFrames = 0, goneAt = 0;
  float lastAlpha = 1.0f;
  // Runs until the first frame that draws nothing, with 200 frames as an upper bound.
  for (int i = 1; i < 200 && !goneAt; ++i) {
    OverlayFrame f = overlayFrame(i, true);
    if (!f.drawn) goneAt = i;
    else if (f.alpha == 1.0f) ++fullFrames;
    else {
      // Every fading frame must be dimmer than the one before, going 0.95, 0.90, and so on down to
      // 0.05 by frame 75.
      EXPECT_LT(f.alpha, lastAlpha);
      lastAlpha = f.alpha;
      ++fadeFrames;
    }
  }
  // Full until the third game second passes (frame 57), then 19 fading
  // frames; the 20th step of 0.05 hides it.
  EXPECT_EQ(fullFrames, 56);
  EXPECT_EQ(fadeFrames, 19);
  EXPECT_EQ(goneAt, 76);
  EXPECT_NEAR(lastAlpha, 0.05f, 1e-4f);
  EXPECT_EQ(frozenMaskedEffect.isDraw, 0);
  // After hiding, the counter stays at the three seconds and the fade goes back to 1.
  EXPECT_FLOAT_EQ(frozenMaskedEffect.delayHilangCounter, 3.0f);
  EXPECT_FLOAT_EQ(frozenMaskedEffect.fadePoint, 1.0f);
  // The overlay leaves the global drawing alpha at 1, so later draws are not dimmed.
  EXPECT_FLOAT_EQ(gfxGetAlpha(), 1.0f);
}

TEST_F(SpritesTest, FrozenOverlayWaitsWhileTheClockStands) {
  assetSlot(kFrozenMaskStem) = solid(64, 48);
  waktuGame = 120.0f;
  TFrozenMaskedEffect::Generate(0, 0);
  frozenMaskedEffect.update();
  frozenMaskedEffect.isDraw = 1;
  for (int i = 1; i <= 500; ++i) {
    // With the clock stopped, waktuGame never changes, so the three seconds never pass and alpha
    // stays at 1.
    OverlayFrame f = overlayFrame(i, false);
    ASSERT_TRUE(f.drawn) << i;
    ASSERT_FLOAT_EQ(f.alpha, 1.0f) << i;
  }
}

TEST_F(SpritesTest, FrozenOverlayCoversTheSidePiecesInTheWideLayout) {
  int mask = solid(1024, 768);
  assetSlot(kFrozenMaskStem) = mask;
  isWideScreen = 1;
  TFrozenMaskedEffect::Generate(0, 0);
  // In the wide layout the overlay sits at x 168.
  EXPECT_FLOAT_EQ(frozenMaskedEffect.x, 168);
  frozenMaskedEffect.isDraw = 1;
  hl::reset();
  frozenMaskedEffect.update();
  auto drawn = imagesDrawn();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_FLOAT_EQ(drawn[0].x, 168);
  EXPECT_FLOAT_EQ(drawn[1].x, 168 - 1024);
  // Besides the main copy at 168 there is one piece a full picture width to the left (168 - 1024)
  // and one a full width to the right (168 + 1024).
  EXPECT_FLOAT_EQ(drawn[2].x, 1192);
  // Reset by hand, since the fixture only sets it at the start of each test.
  isWideScreen = 0;
}

// The Watermelon Frozen's set is the one owner of the overlay picture.
TEST(FrozenOverlayArt, TheWeaponLoaderLoadsAndReleasesTheOverlayPicture) {
  ff::Harness h;
  isWideScreen = 0;   // one copy of the picture, no side pieces
  ImageKontrolSenjata(594, AssetAction::Load);
  ImageKontrolSenjata(294, AssetAction::Load);
  // The overlay picture is taken from its slot after the weapon loads.
  int mask = assetSlotValue(kFrozenMaskStem);
  ASSERT_NE(mask, 0) << "the weapon's set holds the overlay picture";
  TFrozenMaskedEffect::Generate(0, 0);
  frozenMaskedEffect.isDraw = 1;
  hl::reset();
  frozenMaskedEffect.update();
  auto drawn = imagesDrawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].image, mask);

  // Unloading 594 empties the slot and releases the picture.
  ImageKontrolSenjata(594, AssetAction::Unload);
  EXPECT_EQ(assetSlotValue(kFrozenMaskStem), 0);
  EXPECT_FALSE(imgValid(mask));
  hl::reset();
  frozenMaskedEffect.update();
  // With the slot empty, the overlay still set to show draws nothing.
  EXPECT_TRUE(imagesDrawn().empty());
  UnloadAllSenjata();
  // Neither the unload nor UnloadAllSenjata after it releases the picture a second time.
  EXPECT_EQ(rtDoubleReleases(), 0);
  // Hidden again so this overlay state does not carry into other tests.
  frozenMaskedEffect.isDraw = 0;
}

TEST_F(SpritesTest, FrozenOverlayNeverDrawsOrReleasesTheWeaponLoadersPicture) {
  int mask = solid(64, 48);
  int& slot = assetSlot(kFrozenMaskStem);
  slot = mask;
  TFrozenMaskedEffect::Generate(0, 0);
  frozenMaskedEffect.isDraw = 1;
  frozenMaskedEffect.update();

  // The weapon loader releases its set (scene left, weapon unused).
  rtReleaseHandle(mask);
  // The slot is emptied, as the loader does on release.
  slot = 0;
  hl::reset();
  for (int i = 0; i < 5; ++i) frozenMaskedEffect.update();
  // The overlay neither draws the released handle nor releases it again.
  EXPECT_TRUE(imagesDrawn().empty());
  EXPECT_EQ(rtDoubleReleases(), 0);

  // Loaded again under a new handle: the overlay shows the new one.
  int again = solid(64, 48);
  // The overlay reads the slot on each update, so a new handle is picked up without calling
  // Generate again.
  slot = again;
  hl::reset();
  frozenMaskedEffect.update();
  auto drawn = imagesDrawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].image, again);
}

}  // namespace
