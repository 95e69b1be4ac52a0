// The title and the main menu scene: the title animation, the harbour
// scenery, the mode and system buttons with their badges and the tooltip.
#include "frontend/main_menu.h"

#include <algorithm>
#include <string_view>

#include "battle/control/hud.h"
#include "frontend/bonus_panel.h"
#include "frontend/level_selection.h"
#include "frontend/loading_screen.h"
#include "frontend/options_panel_frame.h"
#include "frontend/panel_widgets.h"
#include "frontend/profile_menus.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/common_sounds.h"
#include "shell/flow.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/game_state.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shop/bio_book.h"
#include "shop/diary_book.h"
#include "shop/shop_main.h"
#include "shop/trophy_room.h"

// The title and the scene's timer: stepAnim drives the intro, and counterLoad is 0 at rest, counts
// down after a mode click, turns to -25 (or is set to -6 by a place box) as a request read after
// the flip, then is held at -1.
TGameTitle gameTitle;
// Filled by generateMainMenuEnt in kScenery order after a clear, so each regeneration replaces the
// scenery rather than adding to it.
TList<TMainMenuEnt> mainMenuEnt_List;
// Filled by generateBtnMenuUtama in kCreationOrder after a clear; list order is both drawing order
// and the order buttons are offered the mouse.
TList<TBtnMenuUtama> btnMenuUtama_List;
// Reset to a default value by generateToolTipsBtnMenuUtama; its next* fields are scratch output
// that getNextLevel overwrites on every tooltip.
TToolTipsBtnMenuUtama toolTipsBtnMenuUtama;

namespace {

// The two roars load with the boss's and the troop's pictures.
constexpr AssetRow kRoars[] = {
    {"./sounds//sfx/bossmenu_roar.ogg", "bossmenu_roar", 0, 0, 0, 0},
    {"./sounds//sfx/pigsmenu_roar.ogg", "pigsmenu_roar", 0, 0, 0, 0},
};

// Becomes maxFrame of the loading title strip in Init, while step 2 stops advancing at
// kTitleLastFrame.
constexpr int kTitleCells = 45;
constexpr int kTitleLastFrame = 44;
// A mode click sets counterLoad to this; step 5 takes one off per frame, so with the 55 ms delay
// per frame the request comes after at least 36 × 55 = 1980 ms.
constexpr float kTitleAnimFrames = 36;
// Sliding buttons move 50 px per frame, so the 300 px start offset takes 300 / 50 = 6 frames to
// close.
constexpr float kSlideStep = 50;
constexpr float kSlideIn = 300;

// The harbour scenery, in creation order; places from the right and bottom
// edges of the menu background.
struct SceneryKind {
  int tipe;
  std::string_view idle, act;   // picture slots; act "" for one strip
  // Added to menuRight() and menuBottom(), so negative values sit left of the right edge or above
  // the bottom, and the places follow the widescreen offset.
  float dx, dy;
  // animates advances the frame each update and wraps at maxFrame; bobs moves y by 0.2 per frame
  // within 5 px of yAwal.
  bool animates, bobs;
};
// Only the boss and troop rows have act strips, so only they change pictures when the scenery is
// switched to state 4.
constexpr SceneryKind kScenery[] = {
    {41121, "animWaterSpark", "", -926, -222, true, false},
    {41122, "animWaterSpark", "", -436, -185, true, false},
    {53053, "animSmoke", "", -592, -451, true, false},
    {13048, "animBoat", "", -746, -276, true, false},
    {13047, "MainMenu_Ship", "", -138, 40, false, true},
    {398, "animBoss_Idle_1", "animBoss_Act_1", -240, 42, true, true},
    {316, "animTroop_Idle_1", "animTroop_Act_1", -65, 33, true, true},
};

// Linear search; a tipe not in the table gives null, which makes Generate return null and the
// other scenery methods return early.
const SceneryKind* sceneryKind(int tipe) {
  for (const auto& k : kScenery)
    if (k.tipe == tipe) return &k;
  return nullptr;
}

// The two sparkle kinds are updated before the buttons are drawn and all other scenery after, so
// the sparkles end up behind the buttons.
bool isSparkle(int tipe) { return tipe == 41121 || tipe == 41122; }

// Where a button stands: the column hangs from the change-player button,
// the boxes from the title's two anchors.
enum class Anchor { Column, Box1, Box2 };
struct ButtonKind {
  int tipe;
  std::string_view picture;   // column picture slot; "" for the battle button and the boxes
  int box;                    // picture box number 1-8, 0 for the column
  Anchor at;
  // Offset from the anchor; for btnExtraGames the x is btnChangePlayer.x_Tujuan - 11 - 36.
  float dx, dy;
  // Badge offset from the button's own place, applied both to the badge and to its slide target.
  float badgeDx, badgeDy;
};
// Looked up by tipe only; which buttons exist and in what order comes from kCreationOrder.
constexpr ButtonKind kButtons[] = {
    {1, "", 0, Anchor::Column, 0, 0, 0, 0},
    {2, "btnExtraGames", 0, Anchor::Column, -36, 58, -34, -14},
    {3, "btnSpecialGames", 0, Anchor::Column, 44, 56, -31, -16},
    {4, "btnNightmare", 0, Anchor::Column, -2, 109, -62, -9},
    {5, "btnHarvest", 0, Anchor::Column, 0, 157, -62, -11},
    {6, "btnDefense", 0, Anchor::Column, 0, 205, -60, -13},
    {7, "btnCatapultDef", 0, Anchor::Column, 0, 253, -58, -10},
    {8, "btnBoarMania", 0, Anchor::Column, 2, 303, -58, -11},
    {19, "btnUnlimited", 0, Anchor::Column, 2, 351, 0, 0},
    {20, "btnBonus", 0, Anchor::Column, 2, 402, 0, 0},
    {9, "btnOption", 0, Anchor::Column, 1, 450, 0, 0},
    {10, "btnExit", 0, Anchor::Column, 0, 498, 0, 0},
    {11, "", 2, Anchor::Box1, -41, -1, 0, 0},
    {12, "", 4, Anchor::Box1, 133, -16, 0, 0},
    {13, "", 3, Anchor::Box1, 50, 4, -25, -24},
    {14, "", 5, Anchor::Box2, -135, -1, 0, 0},
    {15, "", 1, Anchor::Box1, -124, 13, 0, 0},
    {16, "", 6, Anchor::Box2, -35, 2, 0, 0},
    {17, "", 7, Anchor::Box2, 48, -1, 0, 0},
    {18, "", 8, Anchor::Box2, 132, -2, 0, 0},
};
// Creation order is the order the mouse reaches them.
constexpr int kCreationOrder[] = {11, 10, 20, 9, 19, 8, 7, 6, 5, 4, 3, 2, 1, 12, 13, 15, 14, 16, 17, 18};

// Null for a tipe outside the table, in which case Generate returns null and refresh does nothing.
const ButtonKind* buttonKind(int tipe) {
  for (const auto& k : kButtons)
    if (k.tipe == tipe) return &k;
  return nullptr;
}

// The side modes behind buttons 2-8: their unlock, their cards and the
// selection panel they open.
struct SideMode {
  int tipe;
  // Points at the mode's unlock global; the mode counts as unlocked only when it holds exactly
  // marker.
  int* unlocked;
  int marker;
  // cards and states are parallel arrays of count entries, read together by hasBadgeKind.
  int* cards;
  int* states;
  int count;
  // Passed unchanged to generateSelectionPanel when the button is clicked or the panel is
  // reopened.
  int mode, firstGame;
};
// Not constexpr, since it takes the addresses of global arrays and calls gamerules at
// initialisation; the five modes other than Extra and Special use 5 entries.
const SideMode kSideModes[] = {
    {2, &modeExtraGamesUnlocked, MARK_MODE_EXTRAGAMES, arrUnlockCard_Ext, arrResumeState_Ext,
     gamerules::gameCount(MODE_EXTRAGAMES), MODE_EXTRAGAMES, gamerules::gameCode(MODE_EXTRAGAMES, 1)},
    {3, &modeSpecialGamesUnlocked, MARK_MODE_SPECIALGAMES, arrUnlockCard_Spc, arrResumeState_Spc,
     gamerules::gameCount(MODE_SPECIALGAMES), MODE_SPECIALGAMES, gamerules::gameCode(MODE_SPECIALGAMES, 1)},
    {4, &modeNightmareUnlocked, MARK_MODE_NIGHTMARE, arrUnlockCard_Nightmare, arrResumeState_Nightmare, 5,
     MODE_NIGHTMARE, 0},
    {5, &modeHarvestUnlocked, MARK_MODE_HARVEST, arrUnlockCard_Harvest, arrResumeState_Harvest, 5, MODE_HARVEST, 0},
    {6, &modeDefenseUnlocked, MARK_MODE_DEFENSE, arrUnlockCard_Defense, arrResumeState_Defense, 5, MODE_DEFENSE, 0},
    {7, &modeCatadefUnlocked, MARK_MODE_CATADEF, arrUnlockCard_Catadef, arrResumeState_Catadef, 5, MODE_CATAPULT, 0},
    {8, &modeBoarmanUnlocked, MARK_MODE_BOARMAN, arrUnlockCard_Boarman, arrResumeState_Boarman, 5, MODE_BOARMANIA,
     0},
};

// Null for every tipe but 2 to 8, and callers use that null to tell side modes from the other
// buttons.
const SideMode* sideMode(int tipe) {
  for (const auto& m : kSideModes)
    if (m.tipe == tipe) return &m;
  return nullptr;
}

// The story slot and the unlimited slot of the main-mode progress.
constexpr int STORY_SLOT = 0;
// Index into the per-mode progress arrays (level, sublevel, resume state and name) used by the
// unlimited button.
constexpr int UNLIMITED_SLOT = 6;

// Switches the battle button's picture, its tooltip's mode and the mode it starts.
bool moreBattle() { return moreBattleUnlocked == MARK_MORE_BATTLE; }

// Side modes are decided by their own marker first; tipes 1, 9, 10 and 20 reach the default and
// are always enabled, while 16 to 18 need both the ranch and their building bought.
bool isEnabledKind(int tipe) {
  if (const SideMode* m = sideMode(tipe)) return *m->unlocked == m->marker;
  const bool ranch = featureRanchUnlocked == MARK_FEATURE_RANCH;
  switch (tipe) {
    case 19: return modeUnlimitedUnlocked == MARK_MODE_UNLIMITED;
    case 11: return featureBioBookUnlocked == MARK_FEATURE_BIOBOOK;
    case 12: return featureDiaryBookUnlocked == MARK_FEATURE_DIARYBOOK;
    case 13: return featureTrophyRoomUnlocked == MARK_FEATURE_TROPHYROOM;
    case 14: return featureGardenUnlocked == MARK_FEATURE_GARDEN;
    case 15: return featureShopUnlocked == MARK_FEATURE_SHOP;
    case 16: return ranch && isBought(arrHenhouseUnlock[0]);
    case 17: return ranch && isBought(arrSheepfoldUnlock[0]);
    case 18: return ranch && isBought(arrCowhouseUnlock[0]);
    default: return true;
  }
}

// A card unlocked and not played yet, or a trophy not yet seen.
bool hasBadgeKind(int tipe) {
  // Stops at the first card that is unlocked with state 1; a mode with none shows no badge.
  if (const SideMode* m = sideMode(tipe)) {
    for (int i = 0; i < m->count; ++i)
      if (m->cards[i] == MARK_CARD_UNLOCKED && m->states[i] == 1) return true;
    return false;
  }
  // The trophy box is the only non-side button that can carry a badge.
  return tipe == 13 && isNewTrophy() == 1;
}

// Gives the scene of a place box only when it is bought, and 0 otherwise; click treats 0 as
// nothing to enter.
int placeOfBox(int tipe) {
  switch (tipe) {
    case 14: return isBought(arrGardenUnlock[0]) ? LEV_GARDEN : 0;
    case 16: return isBought(arrHenhouseUnlock[0]) ? LEV_RANCH_HENHOUSE : 0;
    case 17: return isBought(arrSheepfoldUnlock[0]) ? LEV_RANCH_SHEEPFOLD : 0;
    case 18: return isBought(arrCowhouseUnlock[0]) ? LEV_RANCH_COWHOUSE : 0;
    default: return 0;
  }
}

// Guards the -6 request, so a place is entered only when levelSelected really names one of the
// four place scenes.
bool isPlaceScene(int scene) {
  return scene == LEV_GARDEN || scene == LEV_RANCH_HENHOUSE || scene == LEV_RANCH_SHEEPFOLD ||
         scene == LEV_RANCH_COWHOUSE;
}

// The button whose title animation runs, so that its end knows whether a
// level or a selection panel was asked for.
int chosenKind = 0;

// Sets the middle handle only for a non-zero image and returns it, so it can wrap an assignment; 0
// passes through untouched.
int centred(int image) {
  if (image) imgMidHandle(image);
  return image;
}

// Includes wideOffsetX, so scenery placed from this edge shifts with the widescreen layout.
float menuRight() { return static_cast<float>(wideOffsetX() + imgWidth(imageMenuUtamaBG)); }
float menuBottom() { return static_cast<float>(imgHeight(imageMenuUtamaBG)); }

// Back at rest with the menu music, as if no button had been clicked.
void putMenuAtRest() {
  // 0 lets the buttons take clicks again, since cekMouseEvent ignores all input while counterLoad
  // is non-zero.
  gameTitle.counterLoad = 0;
  changeStateAllMainMenuEnt(0);
  // bgmMain is played only when the channel is neither playing nor pausing it, so a running or
  // paused menu track is left as it is.
  bool menuMusicOn = sndChannelSound(bgmChannel) == bgmMain &&
                     (sndChannelPlaying(bgmChannel) || sndChannelPaused(bgmChannel));
  if (!menuMusicOn) sndPlaySound(bgmMain, bgmChannel);
}

void startTitleAnimation() {
  // State 4 switches the boss and troop to their act strips; the count both times the request and
  // blocks further button clicks.
  changeStateAllMainMenuEnt(4);
  gameTitle.counterLoad = kTitleAnimFrames;
  sndPlaySound(soundBossMenuRoar, gameTitle.sfxkanal1);
  sndPlaySound(soundPigsMenuRoar, gameTitle.sfxkanal2);
}

// Season 2, level 7 gives "Level:2.7".
std::string levelText(int season, int level) { return "Level:" + txtFromInt(season) + "." + txtFromInt(level); }

// The tooltip of the battle (1) and unlimited (19) buttons; "" for the others.
std::string toolTipText(int tipe) {
  TToolTipsBtnMenuUtama& t = toolTipsBtnMenuUtama;
  // State 3 means the saved level was finished, so the tooltip shows what comes next rather than
  // the saved level.
  if (tipe == 1) {
    const int season = arrLevel_Mode[STORY_SLOT], level = arrSublevel_Mode[STORY_SLOT];
    const int state = arrResumeState_Mode[STORY_SLOT];
    // With more battle, getNextLevel gets MODE_MORE_BATTLE, which skips both the battle and
    // extra-game branches and only steps the level: season 2 level 10 shows "Level:3.1".
    const bool done = moreBattle();
    if (state == 3) {
      t.getNextLevel(season, level, arrResumeLevelName_Mode[STORY_SLOT], state,
                     done ? MODE_MORE_BATTLE : lastGameMode, lastModeExtra);
      if (t.nextGameMode == MODE_EXTRAGAMES && !done) return "Extra Games " + t.getNamaExtra(t.nextModeExtra);
      return levelText(t.nextLevel, t.nextSublevel);
    }
    // Without a finished level, the label still names the last extra game when that was the last
    // mode played.
    if (lastGameMode == MODE_EXTRAGAMES && !done) return "Extra Games " + t.getNamaExtra(lastModeExtra);
    return levelText(season, level);
  }
  if (tipe == 19) {
    const int state = arrResumeState_Mode[UNLIMITED_SLOT];
    int level = arrSublevel_Mode[UNLIMITED_SLOT];
    // A finished unlimited level shows the next one, e.g. sublevel 12 shows "Unlimited 13", but
    // only when its resume name is LEV_UTAMA.
    if (state == 3) {
      t.getNextLevel(arrLevel_Mode[UNLIMITED_SLOT], level, arrResumeLevelName_Mode[UNLIMITED_SLOT], state,
                     MODE_UNLIMITED, 0);
      level = t.nextSublevel;
    }
    return "Unlimited " + txtFromInt(level);
  }
  return "";
}

// Run after loading or releasing assets, since every picture handle is re-read from its slot; the
// title keeps the loading strip until step 3.
void refreshMenuPictures() {
  TGameTitle& t = gameTitle;
  t.image = centred(t.stepAnim >= 3 ? imageGameTitle : imageGameTitleLoading);
  for (auto e : mainMenuEnt_List) e->ImageKontrol();
  for (auto b : btnMenuUtama_List) b->refresh();
}

}  // namespace

// --- the title ---------------------------------------------------------------

void TGameTitle::Init() {
  const float bgW = static_cast<float>(imgWidth(imageMenuUtamaBG));
  // The title is centred on the background, 50 px to the left, after the widescreen offset.
  x = static_cast<float>(wideOffsetX()) + bgW / 2.0f - 50.0f;
  y = 105.0f;
  image = centred(imageGameTitleLoading);
  currFrame = 0;
  maxFrame = kTitleCells;
  stepAnim = 1;
  counterLoad = 0;
  levelSelected = 0;
  // Only box 1 adds the 100 px widescreen shift; box 2 is placed from the background width alone.
  const float w = isWideScreen == 1 ? 100.0f : 0.0f;
  xBox1 = w + bgW / 2.0f - 101.0f;
  yBox1 = 614.0f;
  xBox2 = bgW / 2.0f - 132.0f;
  yBox2 = 705.0f;
  // A channel is allocated only while its handle is 0, so a repeated Init keeps the same two
  // channels, while the volume is set again every time.
  for (int* ch : {&sfxkanal1, &sfxkanal2}) {
    if (*ch == 0) *ch = sndAllocChannel();
    sndSetChannelVolume(*ch, volumeSFX);
  }
  registerSounding(this, SOUND_ORDER_TITLE);
}

void TGameTitle::draw() { gfxDrawImage(image, x, y, currFrame); }

void TGameTitle::update() {
  // Drawing comes before the step logic, so a frame change shows only on the next frame.
  draw();
  switch (stepAnim) {
    case 1: {
      // While the buttons slide in, collector_movement is restarted on channel 2 whenever it stops
      // playing.
      if (sfxkanal2 && !sndChannelPlaying(sfxkanal2)) sndPlaySound(soundCollector_movement, sfxkanal2);
      btnChangePlayer.update();
      bool arrived = false;
      for (auto b : btnMenuUtama_List)
        if (b->slides() && b->update()) arrived = true;
      if (arrived) stepAnim = 2;
      break;
    }
    case 2:
      if (currFrame < kTitleLastFrame) ++currFrame;
      // The title sound starts once, on the step from frame 0 to frame 1.
      if (currFrame == 1) sndPlaySound(soundTitle_farrowfield, sfxkanal1);
      if (currFrame >= kTitleLastFrame) {
        stepAnim = 3;
        // The still title for good: the strip and the title's two sounds go.
        bool any = false;
        for (std::string_view slot : {"GameTitleLoading", "title_farrowfield", "collector_movement"})
          if (releaseAssetSlot(slot)) any = true;
        // Garbage is collected only when at least one of the three slots was actually released.
        if (any) rtCollectGarbage();
        image = centred(imageGameTitle);
        currFrame = 0;
        // The still title has one frame, so maxFrame 1 and frame 0 from here on.
        maxFrame = 1;
      }
      break;
    case 3:
      // The menu takes the mouse from here; the smoke test of the real binary waits for this line.
      stepAnim = 5;
      sysDebugPrint("MAIN MENU");
      break;
    case 5:
      // Counts down only positive values: 36 after a mode click reaches -25 after 36 frames, while
      // the negative request values are left for updateMainMenuFrame.
      if (counterLoad > 0) {
        counterLoad -= 1;
        if (counterLoad == 0) counterLoad = -25;
      }
      break;
    default: break;
  }
}

void TGameTitle::updateVolumeSFX(int flag) {
  // Channels still 0 are skipped; flag 1 pauses, 0 resumes, and any other value only sets the
  // volume.
  for (int ch : {sfxkanal1, sfxkanal2}) {
    if (ch == 0) continue;
    sndSetChannelVolume(ch, volumeSFX);
    if (flag == 1) sndPauseChannel(ch);
    else if (flag == 0) sndResumeChannel(ch);
  }
}

void TGameTitle::stopKanalSFX() {
  for (int ch : {sfxkanal1, sfxkanal2})
    if (ch != 0) sndStopChannel(ch);
}

// --- scenery -------------------------------------------------------------------

std::shared_ptr<TMainMenuEnt> TMainMenuEnt::Generate(int t) {
  const SceneryKind* k = sceneryKind(t);
  // An unknown tipe creates nothing and is not added to the list.
  if (!k) return nullptr;
  auto e = std::make_shared<TMainMenuEnt>();
  e->tipe = t;
  e->x = menuRight() + k->dx;
  e->y = menuBottom() + k->dy;
  // yAwal is the centre the bobbing swings around.
  e->yAwal = e->y;
  // Starting on "TURUN" makes the first bob add to y.
  e->arahOmbak = "TURUN";
  e->state = 0;
  e->isDraw = 1;
  // Pictures are set before the entity joins the list, so its first update already has a strip and
  // frame count.
  e->ImageKontrol();
  mainMenuEnt_List.addLast(e);
  return e;
}

void TMainMenuEnt::ImageKontrol() {
  const SceneryKind* k = sceneryKind(tipe);
  if (!k) return;
  // They hang from their bottom centre.
  auto hang = [](int img) {
    // The handle is set at bottom centre, so the table's places are the point where each picture
    // stands.
    if (img) imgSetHandle(img, static_cast<float>(imgWidth(img)) / 2.0f, static_cast<float>(imgHeight(img)));
    return img;
  };
  // Handles are read from the slots on every call, so this picks up whatever the asset loading
  // last put there.
  imageIdle = hang(assetSlotValue(std::string(k->idle)));
  imageAct = k->act.empty() ? 0 : hang(assetSlotValue(std::string(k->act)));
  maxFrameIdle = imgFrames(imageIdle);
  maxFrameAct = imgFrames(imageAct);
  // Only state 4 with an act strip shows the act picture; every other case shows idle.
  const bool acting = state == 4 && !k->act.empty();
  image = acting ? imageAct : imageIdle;
  maxFrame = acting ? maxFrameAct : maxFrameIdle;
  // The frame is reset when the new strip is shorter than the current frame.
  if (currFrame >= maxFrame) currFrame = 0;
}

void TMainMenuEnt::changeState(int s) {
  // The state is kept by every kind, but only kinds with an act strip swap pictures and restart at
  // frame 0.
  state = s;
  const SceneryKind* k = sceneryKind(tipe);
  if (!k || k->act.empty()) return;
  image = s == 4 ? imageAct : imageIdle;
  maxFrame = s == 4 ? maxFrameAct : maxFrameIdle;
  currFrame = 0;
}

void TMainMenuEnt::update() {
  const SceneryKind* k = sceneryKind(tipe);
  if (!k) return;
  if (k->animates && ++currFrame >= maxFrame) currFrame = 0;
  if (k->bobs) {
    if (arahOmbak == "TURUN") {
      y += 0.2f;
      // A half swing takes about 26 frames: 0.2 per frame must pass 5 px beyond yAwal before
      // turning.
      if (y > yAwal + 5.0f) arahOmbak = "NAIK";
    } else {
      y -= 0.2f;
      if (y < yAwal - 5.0f) arahOmbak = "TURUN";
    }
  }
  draw();
}

void TMainMenuEnt::draw() {
  // Generate sets isDraw to 1, so scenery is drawn unless something else clears it.
  if (isDraw == 1) gfxDrawImage(image, x, y, currFrame);
}

// --- buttons -----------------------------------------------------------------------

std::shared_ptr<TBtnMenuUtama> TBtnMenuUtama::Generate(int t) {
  const ButtonKind* k = buttonKind(t);
  if (!k) return nullptr;
  auto b = std::make_shared<TBtnMenuUtama>();
  b->tipe = t;
  float ax = 0, ay = 0;
  switch (k->at) {
    case Anchor::Column:
      // The column reads btnChangePlayer.x_Tujuan as it stands before generateBtnMenuUtama resets
      // it from btnChangePlayer.x.
      ax = btnChangePlayer.x_Tujuan - 11.0f;
      ay = btnChangePlayer.y + 70.0f;
      break;
    case Anchor::Box1:
      // Box anchors come from gameTitle, so Init must run before the buttons are generated.
      ax = gameTitle.xBox1;
      ay = gameTitle.yBox1;
      break;
    case Anchor::Box2:
      ax = gameTitle.xBox2;
      ay = gameTitle.yBox2;
      break;
  }
  // Position and target start equal; generateBtnMenuUtama then pulls the sliding ones 300 px back.
  b->x = b->x_Tujuan = ax + k->dx;
  b->y = ay + k->dy;
  // The badge has its own target so it slides in step with its button.
  b->xNewItemNotif = b->xNewItemNotif_Tujuan = b->x + k->badgeDx;
  b->yNewItemNotif = b->y + k->badgeDy;
  b->upFrame = 0;
  // Frame 0 is up and 1 is over for the column; update2 draws frame 2 for a disabled column
  // button.
  b->overFrame = 1;
  b->currFrame = b->upFrame;
  b->refresh();
  btnMenuUtama_List.addLast(b);
  return b;
}

void TBtnMenuUtama::refresh() {
  const ButtonKind* k = buttonKind(tipe);
  if (!k) return;
  // Recomputed on every refresh, so unlocks and purchases show after refreshMenuPictures.
  isDisable = isEnabledKind(tipe) ? 0 : 1;
  isDrawNewItemNotif = hasBadgeKind(tipe) ? 1 : 0;
  if (tipe == 1) {
    image = moreBattle() ? imageBtnBattleMore : imageBtnBattle;
  } else if (k->box > 0) {
    // The disabled strip is _1, the enabled one _2.
    image = assetSlotValue("animBox" + txtFromInt(k->box) + (isDisable == 1 ? "_1" : "_2"));
  } else {
    image = assetSlotValue(std::string(k->picture));
  }
  centred(image);
  maxFrame = imgFrames(image);
  // The frame is reset when the new picture has fewer frames.
  if (currFrame >= maxFrame) currFrame = 0;
  imageNewItemNotif = centred(imageNewItem_notif);
  // The member shares the shared strip's slot name: the strip is the global.
  imageBtnBawahText = centred(::imageBtnBawahText);
}

bool TBtnMenuUtama::update() {
  // Moves 50 px per call, clamped to the target, and moves the badge the same way.
  if (x < x_Tujuan) {
    x = std::min(x + kSlideStep, x_Tujuan);
    xNewItemNotif = std::min(xNewItemNotif + kSlideStep, xNewItemNotif_Tujuan);
  }
  // True once at or past the target, including for a button that never had to move.
  return x >= x_Tujuan;
}

void TBtnMenuUtama::update2() {
  if (isDraw != 1) return;
  if (isBox()) {
    // Boxes loop their strip every drawn frame, whether or not they are enabled.
    if (maxFrame > 0) currFrame = (currFrame + 1) % maxFrame;
    gfxDrawImage(image, x, y, currFrame);
    // The caption shows only for an enabled box that is hovered and not just pressed.
    if (isDisable == 0 && isHover == 1 && isDrawBtnBawahText == 1)
      gfxDrawImage(imageBtnBawahText, xBtnBawahText, yBtnBawahText, currFrameBtnBawahText);
  } else {
    gfxDrawImage(image, x, y, isDisable == 1 ? 2 : currFrame);
  }
}

void TBtnMenuUtama::drawBadge() {
  if (isDrawNewItemNotif == 1) gfxDrawImage(imageNewItemNotif, xNewItemNotif, yNewItemNotif, 0);
}

void TBtnMenuUtama::cekMouseEvent(const TMouseTester& probe) {
  // Input is ignored, with hover state left as it was, while disabled or while any title count or
  // request is pending.
  if (isDisable == 1 || gameTitle.counterLoad != 0) return;
  // The hit test runs under a 0.8 by 0.7 scale, and the scale is put back to 1 straight after.
  gfxSetScale(0.8f, 0.7f);
  const bool over = probe.hits(image, x, y, currFrame);
  gfxSetScale(1.0f, 1.0f);
  // A box's frame is its animation; only the column shows over and up.
  if (!over) {
    if (!isBox()) currFrame = upFrame;
    // Leaving the button also drops isDiklik, so pressing and dragging off cancels the click.
    isDiklik = 0;
    isHover = 0;
    isDrawBtnBawahText = 0;
    return;
  }
  if (isBox()) {
    if (isHover == 0) sndPlaySound(soundRollover2, sfxChannelCommon);
    xBtnBawahText = x;
    yBtnBawahText = y - 60.0f;
    // Caption frames follow the box tipe: 11 shows frame 0 and 18 frame 7.
    currFrameBtnBawahText = tipe - 11;
    isDrawBtnBawahText = 1;
  } else {
    // The rollover sound plays only when the button first turns to its over frame.
    if (currFrame != overFrame) sndPlaySound(soundRollover1, sfxChannelCommon);
    currFrame = overFrame;
    showToolTip(probe.x, probe.y);
  }
  isHover = 1;
  // Holding the button arms isDiklik; the click fires on the hit event while armed.
  if (inpMouseDown(MOUSE_LEFT)) {
    if (!isBox()) currFrame = upFrame;
    isDiklik = 1;
    isDrawBtnBawahText = 0;
  }
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    isDiklik = 0;
    click();
  }
}

void TBtnMenuUtama::click() {
  sndPlaySound(soundButton1, sfxChannelCommon);
  // The mode is cleared first, so buttons that start no mode leave MODE_NONE behind.
  currGameMode = MODE_NONE;
  // Kept for updateMainMenuFrame, which uses it to tell a side mode from a level when the
  // countdown ends.
  chosenKind = tipe;
  // Side modes build their selection panel now; whether it got a picture decides what happens when
  // the countdown ends.
  if (const SideMode* m = sideMode(tipe)) generateSelectionPanel(m->mode, m->firstGame);
  switch (tipe) {
    case 1:
      resumeState = arrResumeState_Mode[STORY_SLOT];
      if (moreBattle()) {
        currGameMode = MODE_MORE_BATTLE;
        sysDebugPrint(currMoreBattle == MODE_MORE_BATTLE_2 ? "CON 2" : "CON 1");
      } else {
        currGameMode = lastGameMode;
        currModeExtra = lastModeExtra;
        sysDebugPrint("BATTLE");
      }
      break;
    case 19:
      currGameMode = MODE_UNLIMITED;
      resumeState = arrResumeState_Mode[UNLIMITED_SLOT];
      break;
    case 20:
      generateBonusPanel();
      tampilBonusPanel(1);
      break;
    case 9: showPanelMenuOption(); break;
    case 10: quitRequested = 1; break;
    case 11:
      generateBioBook();
      setBioBookAktif(1);
      break;
    case 12:
      generateDiaryBook();
      setDiaryBookAktif(1);
      break;
    case 13:
      generateTrophyRoom();
      setTrophyRoomAktif(1);
      break;
    case 15:
      generateMenuShop();
      generateMoneyGame();
      setMenuShopAktif(1);
      break;
    case 14:
    case 16:
    case 17:
    case 18:
      // A place not owned only loses the mode.
      if (int scene = placeOfBox(tipe)) {
        gameTitle.levelSelected = scene;
        gameTitle.counterLoad = -6;
      }
      break;
    default: break;
  }
  // Only the battle, side-mode and unlimited buttons wait for the title animation; the others act
  // at once.
  if ((tipe >= 1 && tipe <= 8) || tipe == 19) startTitleAnimation();
}

void TBtnMenuUtama::showToolTip(float px, float py) { drawToolTipBox(toolTipText(tipe), px, py); }

// --- tooltip -----------------------------------------------------------------------

void TToolTipsBtnMenuUtama::getNextLevel(int season, int level, int resumeName, int state, int mode,
                                         int modeExtra) {
  nextLevel = season;
  nextSublevel = level;
  nextGameMode = mode;
  nextModeExtra = modeExtra;
  // Without a finished main level everything passes through unchanged.
  if (resumeName != LEV_UTAMA || state != 3) return;
  if (mode == MODE_UNLIMITED) {
    nextSublevel = level + 1;
    return;
  }
  if (mode == MODE_BATTLE) {
    // A won story level is followed by the extra game of its place.
    if (int game = gamerules::storyGameAt(season, level)) {
      nextGameMode = MODE_EXTRAGAMES;
      nextModeExtra = game;
      return;
    }
  } else if (mode == MODE_EXTRAGAMES) {
    // The won extra game by the story level after its place.
    nextGameMode = MODE_BATTLE;
    nextModeExtra = 0;
  }
  // Levels 1 to 9 go up by one; level 10 goes to level 1 of the next season, e.g. 3.10 gives 4.1,
  // while 5.10 stays 5.10.
  if (level < 10) {
    nextSublevel = level + 1;
  } else if (season < 5) {
    nextLevel = season + 1;
    nextSublevel = 1;
  }
}

std::string TToolTipsBtnMenuUtama::getNamaExtra(int modeExtra) {
  const int n = gamerules::gameNumber(MODE_EXTRAGAMES, modeExtra);
  // A game number of 0 or less gives an empty name, so the label reads only "Extra Games ".
  namaExtra = n > 0 ? txtFromInt(n) : "";
  return namaExtra;
}

// --- the scene ---------------------------------------------------------------------

void updateMainMenuScene() {
  // The first entry runs the start-up loading inside this scene.
  if (bgLoadingScreen.counterLoading < 101 && bgLoadingScreen.isLoadingAssetFirstRT == 1) {
    // While the first-run loading is under way, the loading screen replaces the whole menu frame.
    updateLoadingScreen();
    return;
  }
  updateMainMenuFrame();
}

void updateMainMenuFrame() {
  gfxClearScreen();
  if (isWideScreen == 1) {
    gfxDrawImage(imageMenuUtamaBG_Kiri, 0, 0, 0);
    gfxDrawImage(imageMenuUtamaBG, static_cast<float>(wideOffsetX()), 0, 0);
    gfxDrawImage(imageMenuUtamaBG_Kanan, static_cast<float>(wideRightX()), 0, 0);
  } else {
    gfxDrawImage(imageMenuUtamaBG, 0, 0, 0);
  }
  gameTitle.update();
  // Scenery stays still and undrawn while the buttons slide in during step 1.
  const bool sceneryMoves = gameTitle.stepAnim > 1;
  if (sceneryMoves)
    for (auto e : mainMenuEnt_List)
      if (isSparkle(e->tipe)) e->update();
  for (auto b : btnMenuUtama_List) b->update2();
  for (auto b : btnMenuUtama_List) b->drawBadge();
  if (sceneryMoves)
    for (auto e : mainMenuEnt_List)
      if (!isSparkle(e->tipe)) e->update();
  if (gameTitle.stepAnim > 1) {
    const bool ready = gameTitle.stepAnim == 5;
    // Hot keys and mouse input start only at step 5; mouse input runs after every panel has drawn.
    if (ready) gameFlow.hotKeys();
    updatePanelMenuOption();
    updatePanelMenuProfile();
    updateSelectionPanel();
    updateBonusPanel();
    updatePanelCredit();
    updateMenuShop();
    updateTrophyRoom();
    updateBioBook();
    updateDiaryBook();
    if (ready) gameFlow.mouseInput();
  }
  mouseTester.draw();
  // A fixed 55 ms delay per frame is what paces every frame count in this scene.
  sysDelay(55);
  gfxFlip(1);

  TGameTitle& t = gameTitle;
  if (t.counterLoad == -25) {
    // -1 keeps the buttons deaf until putMenuAtRest sets counterLoad back to 0.
    t.counterLoad = -1;
    const bool sidePanel = sideMode(chosenKind) != nullptr;
    // A panel picture means a side-mode click built a panel to show; otherwise the battle or
    // unlimited level is loaded.
    if (bgSelectionPanel.image != 0) {
      setSelectionPanelAktif(1);
    } else if (sidePanel) {
      // A side mode with no panel to choose a card from: no level to start.
      putMenuAtRest();
    } else {
      // currLevelName is passed as the stop-music flag, so music stops whenever it is non-zero.
      goToLoadingScreen(1, currLevelName);
    }
  } else if (t.counterLoad == -6 && isPlaceScene(t.levelSelected)) {
    t.counterLoad = -1;
    GetIsLoadGarden(t.levelSelected);
    // Kind 2 always stops the music before entering the place.
    goToLoadingScreen(2, currLevelName);
  }
}

void ImageKontrolMainMenu(AssetAction command) {
  if (command == AssetAction::Load) {
    loadLoadingList('A');
    // The menu track is loaded only while its handle is 0, so repeated loads keep one sound.
    if (bgmMain == 0) bgmMain = sndLoadSound("./sounds//bgm/backsound_main.ogg", SND_LOOP);
    for (const auto& r : kRoars) loadAssetRowIfEmpty(r);
    refreshMenuPictures();
    loadPanelMenuProfile();
  } else if (command == AssetAction::Unload) {
    releaseLoadingList('A');
    // Each handle is released only when non-zero and then zeroed, so a later load sees it as
    // empty.
    for (int* h : {&bgmMain, &soundTitle_farrowfield, &soundCollector_movement}) {
      if (*h != 0) rtReleaseHandle(*h);
      *h = 0;
    }
    for (const auto& r : kRoars) releaseAssetRow(r);
    unloadPanelMenuProfile();
    // Refreshing after the release makes every menu picture re-read the emptied slots.
    refreshMenuPictures();
    rtCollectGarbage();
  }
}

void startLevelFromMenu() {
  GetIsLoadLevel();
  // Finished saves, and a state-1 save at level 1 with resume name 2, continue to the next level;
  // state 2 resumes; any other state only loads the level.
  if (resumeState == 3 || (resumeState == 1 && currLevel == 1 && resumeLevelName == 2))
    gameFlow.continueLevel(CONTINUE_NEXT);
  else if (resumeState == 2)
    gameFlow.continueLevel(CONTINUE_RESUME);
}

void generateMainMenuEnt() {
  mainMenuEnt_List.clear();
  // The roars are loaded here as well, and only when their slots are empty.
  for (const auto& r : kRoars) loadAssetRowIfEmpty(r);
  for (const auto& k : kScenery) TMainMenuEnt::Generate(k.tipe);
}

// A fresh tooltip object drops the last next-level results and extra-game name.
void generateToolTipsBtnMenuUtama() { toolTipsBtnMenuUtama = TToolTipsBtnMenuUtama{}; }

void generateBtnMenuUtama() {
  btnMenuUtama_List.clear();
  for (int t : kCreationOrder) TBtnMenuUtama::Generate(t);
  // The column slides in from 300 px to the left of its places.
  btnChangePlayer.x_Tujuan = btnChangePlayer.x;
  // The change-player button starts 300 px left of its place.
  btnChangePlayer.x -= kSlideIn;
  for (auto b : btnMenuUtama_List) {
    // Buttons that do not slide keep their places.
    if (!b->slides()) continue;
    b->x = b->x_Tujuan - kSlideIn;
    b->xNewItemNotif = b->xNewItemNotif_Tujuan - kSlideIn;
  }
}

void changeStateAllMainMenuEnt(int state) {
  for (auto e : mainMenuEnt_List) e->changeState(state);
}

void cekBackToSelectionPanel() {
  // The flag is read and cleared before anything else, so a return reopens at most once.
  if (isBackToSelectionPanel != 1) return;
  const int kind = backToSelectionPanelKind;
  setBackToSelectionPanel(0, 0);
  const SideMode* m = sideMode(kind);
  if (m) generateSelectionPanel(m->mode, m->firstGame);
  if (m && bgSelectionPanel.image != 0) {
    changeStateAllMainMenuEnt(4);
    // -1 blocks the menu buttons while the reopened panel is active.
    gameTitle.counterLoad = -1;
    setSelectionPanelAktif(1);
  } else {
    // No panel to reopen: the menu itself, with the music the return held back.
    putMenuAtRest();
  }
}

void forEachMainMenuRow(const std::function<void(const AssetRow&)>& fn) {
  // Only the two roars are reported here; list A is not included.
  for (const auto& r : kRoars) fn(r);
}
