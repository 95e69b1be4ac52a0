// The level-selection panel of the side modes.
#include "frontend/level_selection.h"

#include <string_view>
#include <vector>

#include "battle/panels/statistics.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "frontend/panel_widgets.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/txt.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/common_sounds.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/game_state.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

// The one board every function here reads and writes; its position and middle picture also fix
// where the cards and the close button stand.
TBgSelectionPanel bgSelectionPanel;
TList<TBtnSelectionPanel> btnSelectionPanel_List;
TList<TSelectionPanel_BtnNavigasi> selectionPanel_BtnNavigasi_List;
// Card picture handles indexed by card number minus one; Load fills one per card of the mode and
// sets the rest to zero, and Unload zeroes them all.
int imageSelectionPanelCard[kMostCards] = {};

namespace {

// Which tooltip a card shows: none, its level number, its difficulty name or its game's name.
enum class Tip { None, Level, Difficulty, GameName };

// One board per mode: its pictures, its cards and where the profile keeps them.
struct SelectionMode {
  int mode;
  std::string_view folder;
  int cards;         // of a five-card mode; a board of games has a card a game
  // Cell size and frame count of each card's picture strip; `frames` also becomes every card's
  // maxFrame, so the curtain's last frame is frames − 1.
  int cellW, cellH, frames;
  // The frame of the title strip drawn for this mode.
  int titleFrame;
  bool gameCards;    // extra and special: the second middle and right pictures
  int levelSlot;     // the mode's entry of arrLevel_Mode, -1 none
  int* unlock;       // card unlock markers
  int* resumeState;  // per card
  int* resumeName;
  int* sublevel;
  int* level;        // the game's place per card (extra and special), else null
  const int* stars;  // [card][starStride], row-major
  int starStride, starCount;   // the stars that make the card gold
  Tip tip;
};
// One row per mode, searched by selectionMode. The two boards of games give 0 cards because their
// count comes from gamerules::gameCount. Defense, for example, has a star stride of 5 and needs
// all 5 stars for gold, while catapult needs 1.
constexpr SelectionMode kBoards[] = {
    {MODE_CATAPULT, "catapult", 5, 225, 412, 18, 0, false, 4, arrUnlockCard_Catadef, arrResumeState_Catadef,
     arrResumeLevelName_Catadef, arrSublevel_Catadef, nullptr, &arrIsGetStar_Catadef[0][0], 1, 1, Tip::None},
    {MODE_DEFENSE, "defense", 5, 225, 412, 18, 1, false, 3, arrUnlockCard_Defense, arrResumeState_Defense,
     arrResumeLevelName_Defense, arrSublevel_Defense, nullptr, &arrIsGetStar_Defense[0][0], 5, 5, Tip::Level},
    {MODE_HARVEST, "harvest", 5, 225, 412, 18, 2, false, 2, arrUnlockCard_Harvest, arrResumeState_Harvest,
     arrResumeLevelName_Harvest, arrSublevel_Harvest, nullptr, &arrIsGetStar_Harvest[0][0], 5, 5, Tip::Level},
    {MODE_NIGHTMARE, "nightmare", 5, 225, 412, 18, 3, false, 1, arrUnlockCard_Nightmare, arrResumeState_Nightmare,
     arrResumeLevelName_Nightmare, arrSublevel_Nightmare, nullptr, &arrIsGetStar_Nightmare[0][0], 5, 5,
     Tip::Level},
    {MODE_EXTRAGAMES, "extra", 0, 200, 355, 16, 4, true, -1, arrUnlockCard_Ext, arrResumeState_Ext,
     arrResumeLevelName_Ext, arrSublevel_Ext, arrLevel_Ext, &arrIsGetStar_Ext[0][0], 1, 1, Tip::GameName},
    {MODE_SPECIALGAMES, "special", 0, 200, 355, 16, 5, true, -1, arrUnlockCard_Spc, arrResumeState_Spc,
     arrResumeLevelName_Spc, arrSublevel_Spc, arrLevel_Spc, &arrIsGetStar_Spc[0][0], 1, 1, Tip::GameName},
    {MODE_BOARMANIA, "boar", 5, 225, 412, 18, 6, false, 5, arrUnlockCard_Boarman, arrResumeState_Boarman,
     arrResumeLevelName_Boarman, arrSublevel_Boarman, nullptr, &arrIsGetStar_Boarman[0][0], 3, 3,
     Tip::Difficulty},
};

// A linear search that returns null for a mode not in kBoards; callers give up on null.
const SelectionMode* selectionMode(int mode) {
  for (const auto& m : kBoards)
    if (m.mode == mode) return &m;
  return nullptr;
}

// The cards of a board: a five-card mode's five, a card a game of a board of
// games (each card the game of its number, its place and name in the
// game's row).
int cardsOf(const SelectionMode& m) { return m.gameCards ? gamerules::gameCount(m.mode) : m.cards; }
// The card number is passed to rowOf unchanged.
const gamerules::GameRow& gameOfCard(const SelectionMode& m, int card) { return gamerules::rowOf(m.mode, card); }

// Indexed by level − 1. Only the difficulty board uses it, and its star count of 3 keeps the level
// in 1..3.
constexpr std::string_view kDifficulty[3] = {"Level: Easy", "Level: Medium", "Level: Hard"};

// Where the five-card boards' cards stand, from the middle of the board
// (C, M): three over two.
constexpr gamerules::CardPlace kFiveCardPlaces[5] = {{-246, 61}, {-9, 61}, {232, 61}, {-129, 359}, {114, 359}};

// The curtain waits this many frames before it opens.
constexpr int kCurtainDelay = 18;
// The small star's spin stops and stays on this frame; the card's maxFrameSmallStarSpinAnim is set
// one above it.
constexpr int kSmallStarLastFrame = 27;

// The board's own pictures besides the cards.
constexpr AssetRow kMiddle1{"./images//selectionpanel/selectionpanel_bg_tengah1.jpg", "selectionpanel_bg_tengah1", 0,
                            0, 0, IMG_FILTERED};
constexpr AssetRow kMiddle2{"./images//selectionpanel/selectionpanel_bg_tengah2.jpg", "selectionpanel_bg_tengah2", 0,
                            0, 0, IMG_FILTERED};
constexpr AssetRow kLeft1{"./images//selectionpanel/selectionpanel_bg_kiri1.jpg", "selectionpanel_bg_kiri1", 0, 0, 0,
                          IMG_FILTERED};
constexpr AssetRow kRight1{"./images//selectionpanel/selectionpanel_bg_kanan1.jpg", "selectionpanel_bg_kanan1", 0, 0,
                           0, IMG_FILTERED};
constexpr AssetRow kRight2{"./images//selectionpanel/selectionpanel_bg_kanan2.jpg", "selectionpanel_bg_kanan2", 0, 0,
                           0, IMG_FILTERED};
// 718 × 72 cells in 7 frames, one per titleFrame value 0..6 in kBoards.
constexpr AssetRow kTitle{"./images//selectionpanel/selectionpanel_title.png", "selectionpanel_title", 718, 72, 7,
                          IMG_FILTERED};
constexpr AssetRow kGoldStar{"./images//selectionpanel/selectionpanel_star.png", "selectionpanel_star", 0, 0, 0,
                             IMG_FILTERED};
// A two-frame close button strip taken from the shop's garden pictures.
constexpr AssetRow kCloseButton{"./images//shop/garden/shopgarden_btnClose.png", "shopgarden_btnClose", 125, 40, 2,
                                IMG_FILTERED};
// Every board picture, both middle and both right variants included, so Unload releases whichever
// were loaded.
constexpr AssetRow kBoardPictures[] = {kMiddle1, kMiddle2, kLeft1, kRight1, kRight2, kTitle, kGoldStar, kCloseButton};
constexpr const char* kPanelMusic = "./sounds//bgm/backsound_menuturunan.ogg";

// For example, defense card 3 gives
// "./images//selectionpanel/defense/selectionpanel_defense_button3.png".
std::string cardPath(const SelectionMode& m, int n) {
  return "./images//selectionpanel/" + std::string(m.folder) + "/selectionpanel_" + std::string(m.folder) +
         "_button" + txtFromInt(n) + ".png";
}

// Loads (or releases) the strip of card n of a mode into its slot.
int cardPicture(const SelectionMode& m, int n, bool load) {
  // The slot name is derived from the path, so the same card always maps to the same slot.
  const std::string path = cardPath(m, n);
  const std::string slot = assetStem(path);
  AssetRow row{path, slot, m.cellW, m.cellH, m.frames, IMG_FILTERED};
  // Releasing returns 0, so callers that unload ignore the result.
  if (!load) {
    releaseAssetRow(row);
    return 0;
  }
  // A picture already in its slot is not loaded again; the slot's handle is returned either way.
  loadAssetRowIfEmpty(row);
  return assetSlotValue(slot);
}

int slotOf(const AssetRow& r) { return assetSlotValue(std::string(r.slot)); }

// The mode recorded by init; setSelectionPanelAktif(2) resets it to 0.
const SelectionMode* shownMode() { return selectionMode(bgSelectionPanel.gameMode); }

// A card is gold only when every one of its starCount entries equals 2. For defense card 2 that
// means entries 5..9 of the row-major table.
bool isGoldCard(const SelectionMode& m, int card) {
  for (int i = 0; i < m.starCount; ++i)
    if (m.stars[(card - 1) * m.starStride + i] != 2) return false;
  return true;
}

// The middle of the board and its size.
struct BoardArea {
  float left, top, w, h;
  float cx() const { return left + w / 2.0f; }
  float cy() const { return top + h / 2.0f; }
};
// Uses the middle picture's size, so it is only meaningful after init has set p.image.
BoardArea board() {
  const TBgSelectionPanel& p = bgSelectionPanel;
  return {p.x, p.y, static_cast<float>(imgWidth(p.image)), static_cast<float>(imgHeight(p.image))};
}

}  // namespace

// --- the board ---------------------------------------------------------------------

void TBgSelectionPanel::ImageKontrol(int layout, AssetAction command, int mode) {
  // Load builds the pictures of one mode only; an unknown mode loads nothing, not even the music.
  if (command == AssetAction::Load) {
    const SelectionMode* m = selectionMode(mode);
    if (!m) return;
    // Covers all kMostCards entries, so a board with fewer cards leaves no stale handles from an
    // earlier board.
    for (int n = 1; n <= kMostCards; ++n)
      imageSelectionPanelCard[n - 1] = n <= cardsOf(*m) ? cardPicture(*m, n, true) : 0;
    loadAssetRowIfEmpty(m->gameCards ? kMiddle2 : kMiddle1);
    // Layout 2 (wide) also loads the side strips; layout 1 leaves them out.
    if (layout == 2) {
      loadAssetRowIfEmpty(kLeft1);
      loadAssetRowIfEmpty(m->gameCards ? kRight2 : kRight1);
    }
    for (const AssetRow* r : {&kTitle, &kGoldStar, &kCloseButton}) loadAssetRowIfEmpty(*r);
    // The music is loaded once and kept until Unload.
    if (bgmPanel == 0) bgmPanel = sndLoadSound(kPanelMusic, SND_LOOP);
  } else if (command == AssetAction::Unload) {
    // The card and button lists are emptied before their pictures are released.
    hapusSelectionPanel();
    // Every mode's cards: the board shown may already be forgotten.
    for (const auto& m : kBoards)
      for (int n = 1; n <= cardsOf(m); ++n) cardPicture(m, n, false);
    for (int& h : imageSelectionPanelCard) h = 0;
    for (const auto& r : kBoardPictures) releaseAssetRow(r);
    // The music handle is zeroed even when none was held, so the next Load takes a fresh one.
    if (bgmPanel != 0) rtReleaseHandle(bgmPanel);
    bgmPanel = 0;
    rtCollectGarbage();
  }
}

// Load runs before any slot is read, so every slotOf call below finds its picture when the mode is
// known. With an unknown mode, m is null: the five-card pictures are chosen and title frame 0 is
// used.
void TBgSelectionPanel::init(float px, float py, int mode, int special) {
  TBgSelectionPanel& p = bgSelectionPanel;
  const SelectionMode* m = selectionMode(mode);
  p.gameMode = mode;
  p.modeSpecial = special;
  ImageKontrol(isWideScreen == 1 ? 2 : 1, AssetAction::Load, mode);
  p.x = px;
  p.y = py;
  const bool ten = m && m->gameCards;
  p.image = slotOf(ten ? kMiddle2 : kMiddle1);
  // The board becomes the current background; case 2 of setSelectionPanelAktif puts the menu's
  // background back.
  imageBGCurrent = p.image;
  p.imageWSKiri = isWideScreen == 1 ? slotOf(kLeft1) : 0;
  p.imageWSKanan = isWideScreen == 1 ? slotOf(ten ? kRight2 : kRight1) : 0;
  p.isMuncul = 0;
  p.isSelectionPanelAktif = 0;
  // The title is centred on this point by its mid handle, 507 px right and 50 px down from the
  // board's corner.
  p.xTitle = px + 507.0f;
  p.yTitle = py + 50.0f;
  p.imageTitle = slotOf(kTitle);
  if (p.imageTitle) imgMidHandle(p.imageTitle);
  p.currFrameTitle = m ? m->titleFrame : 0;
}

// The board has no state of its own to advance, so its update only draws.
void TBgSelectionPanel::update() { draw(); }

void TBgSelectionPanel::draw() {
  gfxDrawImage(image, x, y, 0);
  if (isWideScreen == 1) {
    gfxDrawImage(imageWSKiri, 0, 0, 0);
    // The side strips are drawn only in wide screen, where init gave them handles; otherwise their
    // handles are 0.
    gfxDrawImage(imageWSKanan, static_cast<float>(wideRightX()), 0, 0);
  }
  gfxDrawImage(imageTitle, xTitle, yTitle, currFrameTitle);
}

// --- cards ---------------------------------------------------------------------------

std::shared_ptr<TBtnSelectionPanel> TBtnSelectionPanel::Generate(int card, int unlocked, int mode, int) {
  // A mode not in kBoards or a card outside 1..cardsOf gives null and adds nothing to the list.
  const SelectionMode* m = selectionMode(mode);
  if (!m || card < 1 || card > cardsOf(*m)) return nullptr;
  auto c = std::make_shared<TBtnSelectionPanel>();
  c->tipe = card;
  c->image = imageSelectionPanelCard[card - 1];
  // Cards stand on the middle of their bottom edge.
  if (c->image)
    imgSetHandle(c->image, static_cast<float>(imgWidth(c->image)) / 2.0f, static_cast<float>(imgHeight(c->image)));
  c->maxFrame = m->frames;
  const BoardArea b = board();
  // Game boards take each card's place from its game's row; five-card boards use the fixed table.
  // Card 4, for instance, stands 129 px left of and 359 px below the board's middle.
  const gamerules::CardPlace& at = m->gameCards ? gameOfCard(*m, card).card : kFiveCardPlaces[card - 1];
  c->x = b.cx() + at.dx;
  c->y = b.cy() + at.dy;
  c->currFrame = 0;
  c->isDiklik = 0;
  c->isHover = 0;
  // An unlocked card starts with its curtain playing after an 18-frame wait; a locked card gets
  // neither, stays on frame 0 and is never open.
  c->isUnlocked = c->playAnimCurtain = unlocked;
  c->counterPlayAnimCurtain = unlocked == 1 ? kCurtainDelay : 0;
  c->imageGoldStar = slotOf(kGoldStar);
  c->xGoldStar = c->x + 91.0f;
  // Game cards are taller (355 against 412 for the strip cell, but a 297 px offset against 112),
  // so their gold star sits higher above the bottom edge.
  c->yGoldStar = c->y - (m->gameCards ? 297.0f : 112.0f);
  c->isDrawGoldStar = 0;
  c->imageSmallStarSpinAnim = imageStatistik_SmallStarSpin;
  if (c->imageSmallStarSpinAnim) imgMidHandle(c->imageSmallStarSpinAnim);
  c->xSmallStarSpinAnim = c->xGoldStar - 16.0f;
  c->ySmallStarSpinAnim = c->yGoldStar + 14.0f;
  c->currFrameSmallStarSpinAnim = 0;
  c->maxFrameSmallStarSpinAnim = kSmallStarLastFrame + 1;
  c->playAnimSmallStar = 0;
  btnSelectionPanel_List.addLast(c);
  return c;
}

// Skips the curtain: the card shows its open last frame at once and counts as unlocked.
void TBtnSelectionPanel::setCardIsUnlocked() {
  counterPlayAnimCurtain = 0;
  currFrame = maxFrame - 1;
  playAnimCurtain = 0;
  isUnlocked = 1;
}

// The curtain and the star spin never advance on the same frame; the star waits until the curtain
// is done and the card is open.
void TBtnSelectionPanel::update() {
  if (playAnimCurtain == 1) {
    // A frame with the counter still up only counts it down.
    if (counterPlayAnimCurtain > 0) {
      --counterPlayAnimCurtain;
    } else if (++currFrame >= maxFrame - 1) {
      currFrame = maxFrame - 1;
      playAnimCurtain = 0;
      isUnlocked = 1;
      // Stored the moment it opens, so the curtain plays only once.
      if (const SelectionMode* m = shownMode()) m->resumeState[tipe - 1] = 2;
      resumeState = 2;
      saveDataPlayer();
      ImageKontrolMainMenu(AssetAction::Load);   // the mode button's badge goes
    }
  } else if (isDrawGoldStar == 1 && playAnimSmallStar == 1 && isOpen()) {
    if (currFrameSmallStarSpinAnim == 0) {
      sndPlaySound(soundStar, sfxChannelCommon);
      currFrameSmallStarSpinAnim = 1;
    } else if (++currFrameSmallStarSpinAnim >= kSmallStarLastFrame) {
      currFrameSmallStarSpinAnim = kSmallStarLastFrame;
      playAnimSmallStar = 0;
    }
  }
  draw();
}

void TBtnSelectionPanel::draw() {
  gfxDrawImage(image, x, y, currFrame);
  // A gold star is drawn only on an open card.
  const bool gold = isDrawGoldStar == 1 && isOpen();
  if (gold) {
    gfxDrawImage(imageGoldStar, xGoldStar, yGoldStar, 0);
    gfxDrawImage(imageSmallStarSpinAnim, xSmallStarSpinAnim, ySmallStarSpinAnim, currFrameSmallStarSpinAnim);
  }
  // Hover draws the card, and its gold star, a second time at half alpha with light blending;
  // alpha and blend are reset afterwards in every case.
  if (isHover == 1) {
    gfxSetAlpha(0.5f);
    gfxSetBlend(BLEND_LIGHT);
    gfxDrawImage(image, x, y, currFrame);
    if (gold) gfxDrawImage(imageGoldStar, xGoldStar, yGoldStar, 0);
  }
  gfxSetAlpha(1.0f);
  gfxSetBlend(BLEND_ALPHA);
}

// Returns an empty string for any card with no tooltip, and for any card when no mode is shown.
std::string TBtnSelectionPanel::toolTipText() const {
  const SelectionMode* m = shownMode();
  if (!m || tipe < 1 || tipe > cardsOf(*m)) return "";
  const int i = tipe - 1;
  switch (m->tip) {
    case Tip::None: return "";
    case Tip::GameName: return gameOfCard(*m, tipe).name;
    case Tip::Level:
    case Tip::Difficulty: break;
  }
  // The card's stored sublevel is the level named, unless its last level was finished.
  int level = m->sublevel[i];
  if (m->resumeState[i] == 3) {
    // The card's last level was finished: the one after it.
    toolTipsBtnMenuUtama.getNextLevel(tipe, level, m->resumeName[i], 3, m->mode, 0);
    level = toolTipsBtnMenuUtama.nextSublevel;
  }
  // A level the card does not have is named by no tooltip.
  if (level < 1 || level > m->starCount) return "";
  if (m->tip == Tip::Difficulty) return std::string(kDifficulty[level - 1]);
  return "Level:" + txtFromInt(level);
}

void TBtnSelectionPanel::getToolTips(float mx, float my) const { drawToolTipBox(toolTipText(), mx, my); }

void TBtnSelectionPanel::cekMouseEvent(const TMouseTester& probe) {
  // A closed card, or one whose curtain still moves, takes nothing.
  if (!isOpen()) return;
  // Moving off the card clears both the press and the hover, so a press dragged off the card never
  // chooses it.
  if (!probe.hits(image, x, y, currFrame)) {
    isDiklik = 0;
    isHover = 0;
    return;
  }
  getToolTips(probe.x, probe.y);
  isHover = 1;
  // Pressing turns the highlight off while the button is held.
  if (inpMouseDown(MOUSE_LEFT)) {
    isDiklik = 1;
    isHover = 0;
  }
  // A card is chosen only when a left-button hit comes while the press flag from this same card is
  // still set.
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    isDiklik = 0;
    sndPlaySound(soundButton1, sfxChannelCommon);
    choose();
  }
}

// Sets the global mode, level and sublevel for the card, marks the level as coming from this panel
// and opens the loading screen with currLevelName.
void TBtnSelectionPanel::choose() {
  const SelectionMode* m = shownMode();
  if (!m) return;
  const int i = tipe - 1;
  currGameMode = m->mode;
  if (!m->gameCards) {
    // Five-card boards use the card's index as currCard and its number as the level.
    // GetIsLoadLevel supplies currSublevel, which is then stored as the card's sublevel.
    currCard = i;
    currLevel = tipe;
    GetIsLoadLevel();
    m->sublevel[i] = currSublevel;
  } else {
    // Game cards take their season, level and game code from the game's row; extra boards store
    // the code in currModeExtra and special boards in currModeSpecial.
    const gamerules::GameRow& g = gameOfCard(*m, tipe);
    currLevel = g.season;
    currSublevel = g.level;
    if (m->mode == MODE_EXTRAGAMES) currModeExtra = g.code;
    else currModeSpecial = g.code;
    bgSelectionPanel.modeSpecial = g.code;
    m->level[i] = g.season;
    m->sublevel[i] = g.level;
  }
  // A card played for the first time: its slot says so before it is read.
  if (m->resumeState[i] == 1) m->resumeState[i] = 2;
  isLevelBySelectionMenu = 1;
  // Runs again now that isLevelBySelectionMenu is 1, right before currLevelName is handed to the
  // loading screen.
  GetIsLoadLevel();
  goToLoadingScreen(1, currLevelName);
}

// --- close button ------------------------------------------------------------------------

std::shared_ptr<TSelectionPanel_BtnNavigasi> TSelectionPanel_BtnNavigasi::Generate(int t) {
  auto b = std::make_shared<TSelectionPanel_BtnNavigasi>();
  b->tipe = t;
  const BoardArea bd = board();
  // Placed at 4 px left of the board's middle and 47 px above its bottom edge.
  b->place(slotOf(kCloseButton), bd.cx() - 4.0f, bd.top + bd.h - 47.0f);
  selectionPanel_BtnNavigasi_List.addLast(b);
  return b;
}

void TSelectionPanel_BtnNavigasi::cekMouseEvent(const TMouseTester& probe) {
  if (!clickedBy(probe)) return;
  // Closing first releases the board (2) and then brings back the main menu and its music (3).
  setSelectionPanelAktif(2);
  setSelectionPanelAktif(3);
  isLevelBySelectionMenu = 0;
}

// --- the panel's life ----------------------------------------------------------------------

void hapusSelectionPanel() {
  // Only the widget lists are emptied; the pictures stay loaded until Unload.
  btnSelectionPanel_List.clear();
  selectionPanel_BtnNavigasi_List.clear();
}

// Any earlier board's widgets are cleared first. An unknown mode then leaves the panel empty, with
// no board, no cards and no close button.
void generateSelectionPanel(int mode, int modeSpecial) {
  hapusSelectionPanel();
  const SelectionMode* m = selectionMode(mode);
  if (!m) return;
  currGameMode = mode;
  TBgSelectionPanel::init(static_cast<float>(wideOffsetX()), 0.0f, mode, modeSpecial);
  // The mode's entry of arrLevel_Mode; the boards of games have none and get 0.
  bgSelectionPanel.levelGameMode = m->levelSlot >= 0 ? arrLevel_Mode[m->levelSlot] : 0;
  for (int n = 1; n <= cardsOf(*m); ++n) {
    // A card counts as unlocked only when its marker equals MARK_CARD_UNLOCKED.
    const int unlocked = m->unlock[n - 1] == MARK_CARD_UNLOCKED ? 1 : 0;
    auto c = TBtnSelectionPanel::Generate(n, unlocked, mode, modeSpecial);
    if (!c) continue;
    // Opened before: no curtain again.
    if (unlocked == 1 && m->resumeState[n - 1] != 1) c->setCardIsUnlocked();
    // A gold card is always shown open, even if its curtain never played.
    if (isGoldCard(*m, n)) {
      c->isDrawGoldStar = 1;
      c->setCardIsUnlocked();
      // The card that just turned gold spins its small star once; clearing newGoldStarCard keeps
      // the spin from playing again on later builds.
      if (n == newGoldStarCard) {
        c->playAnimSmallStar = 1;
        newGoldStarCard = 0;
      }
    }
  }
  isBackToSelectionPanel = 0;
  TSelectionPanel_BtnNavigasi::Generate(1);
}

void updateSelectionPanel() {
  // Nothing is drawn or handled until the board is loaded and case 1 has shown it.
  if (bgSelectionPanel.image == 0 || bgSelectionPanel.isMuncul != 1) return;
  bgSelectionPanel.update();
  // The animating cards go last, over their neighbours.
  std::vector<std::shared_ptr<TBtnSelectionPanel>> animating;
  // The close button is updated between the resting cards and the animating ones.
  for (auto c : btnSelectionPanel_List) {
    if (c->isAnimating()) animating.push_back(c);
    else c->update();
  }
  for (auto b : selectionPanel_BtnNavigasi_List) b->update();
  for (auto& c : animating) c->update();
}

// 1 shows the board and plays its music, 2 hides it and releases everything, 3 returns the main
// menu to its normal state.
void setSelectionPanelAktif(int k) {
  TBgSelectionPanel& p = bgSelectionPanel;
  switch (k) {
    case 1:
      p.isMuncul = 1;
      p.isSelectionPanelAktif = 1;
      // All sound effects and the current music stop before the panel's music starts on the music
      // channel.
      stopAllSFX();
      sndStopChannel(bgmChannel);
      sndPlaySound(bgmPanel, bgmChannel);
      break;
    case 2:
      p.isMuncul = 0;
      p.isSelectionPanelAktif = 0;
      p.gameMode = 0;
      p.modeSpecial = 0;
      // Unload ignores the mode argument and releases every board's cards.
      TBgSelectionPanel::ImageKontrol(isWideScreen == 1 ? 2 : 1, AssetAction::Unload, 0);
      // The menu's own background stands behind the board again.
      if (p.image != 0 && imageBGCurrent == p.image) imageBGCurrent = imageMenuUtamaBG;
      // With the image zeroed, updateSelectionPanel draws nothing until the next init.
      p.image = 0;
      break;
    case 3:
      // The menu's title counter is reset, every main-menu entity is set to state 0 and the main
      // music replaces the panel's.
      gameTitle.counterLoad = 0;
      changeStateAllMainMenuEnt(0);
      sndStopChannel(bgmChannel);
      sndPlaySound(bgmMain, bgmChannel);
      break;
    default: break;
  }
}

