// The weapon-choice panel before the fight: 24 weapon tiles and five
// control buttons; each chosen weapon becomes a weapon bag of the HUD.
#include "battle/panels/weapon_choice.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "battle/control/battle_frame.h"
#include "battle/control/level_setup.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/new_item.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/trap_kinds.h"
#include "kinds/weapons.h"
#include "battle/control/guide_button.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "shell/flow.h"
#include "shell/asset_loaders.h"
#include "shell/common_sounds.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/grid.h"
#include "battle/control/item_names.h"
#include "shell/lit_again.h"
#include "shell/mouse_tester.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

TBgPanelPilihSenjata bgPanelPilihSenjata;
TList<TBtnPanelPilihSenjata> btnPanelPilihSenjata_List;

namespace {

// Our layout: the tiles are the wells of the panel's picture, each with
// the weapon's name on a plate at its foot; the weapon stands in the well
// above the plate, fitted by its opaque part.
constexpr int kTileColumns = 6;
constexpr float kTileStepX = 112, kTileStepY = 106;
constexpr float kFirstTileDX = -280, kFirstTileDY = -208;   // from the panel's centre
// The room above the name plate, a few pixels inside the well's top so
// nothing that pokes out of a plant's head touches the well's rim.
constexpr float kTileW = 96, kTileH = 46;
constexpr float kTileRoomDY = -22;            // its middle from the tile's centre
constexpr float kTileMostScale = 1.5f;
constexpr int kLastTilePlace = static_cast<int>(std::size(kWeaponTiles));
// Empty tiles at these places are not drawn.
constexpr int kHiddenEmptyPlaces[] = {6, 9, 11, 14, 17, 21, 23};
// The Rattan Clamp's idle strip ends opened: it stops there.
constexpr int kBagStopsOnLastFrame = 561;

// A control button: its place, picture and frames, and where it stands
// from the panel's centre (the come-back button stands on the field).
struct ControlButtonRow {
  int tipe;
  int place;
  int upFrame, overFrame;
  float dx, dy;
};
// The row under the tiles keeps clear of the guide button's place on the
// panel (172 px left of its centre, its foot 288 px below it); the look at
// the field stands on the field by the panel's right edge.
constexpr ControlButtonRow kControlButtons[] = {
    {BTN_PILIH_START, 25, 1, 1, 205, 250},
    {BTN_PILIH_MAINMENU, 26, 0, 1, -270, 250},
    {BTN_PILIH_BIO, 27, 0, 0, -40, 250},
    {BTN_PILIH_SEE_FARM, 28, 0, 0, 372, 0},
    {BTN_PILIH_COME_BACK, 29, 1, 1, 0, 0},
};

const ControlButtonRow* controlRow(int tipe) {
  for (const auto& r : kControlButtons)
    if (r.tipe == tipe) return &r;
  return nullptr;
}

int controlPicture(int tipe) {
  switch (tipe) {
    case BTN_PILIH_START: return imageBtnPanelPilihSenjata;
    case BTN_PILIH_MAINMENU: return imageWeaponSelect_btnClose;
    case BTN_PILIH_BIO: return imageWeaponSelect_btnBio;
    default: return imageWeaponSelect_btnArrow;
  }
}

const WeaponTileRow* tileRow(int place) {
  for (const auto& t : kWeaponTiles)
    if (t.place == place) return &t;
  return nullptr;
}

float choiceFieldWidth() { return imageBGCurrent ? static_cast<float>(imgWidth(imageBGCurrent)) : 1024.0f; }
float choiceFieldHeight() { return imageBGCurrent ? static_cast<float>(imgHeight(imageBGCurrent)) : 768.0f; }

bool choiceBagsFilled() { return battleWorld.bagTrap_List.count() >= totalBagTrapSlot; }
bool isFinalStoryLevel() { return playingRow().story && currLevel == 5 && currSublevel == 10; }
// The look-at-the-field pair: the modes that carry the field on, from level 2.
bool seeFarmAllowed() { return playingRow().checkpoint && currSublevel >= 2; }
bool cameraAtRestOnField() { return cameraPanPhase == 1 && cameraPanStep == 0; }

// The bag strip comes too: the release of unused weapons goes by it.
void loadTileWeapon(int bagCode) {
  ImageKontrolSenjata(bagCode, AssetAction::Load);
  ImageKontrolSenjata(weaponCodeOfBag(bagCode), AssetAction::Load);
}

// The weapon's idle strip and its frame count, from the weapon's kind.
void weaponIdlePicture(int bagCode, int& image, int& frames) {
  image = 0;
  frames = 1;
  const int weapon = weaponCodeOfBag(bagCode);
  const TrapKind* kind = trapKindOf(weapon);
  if (!kind || !kind->idle[0].name) return;
  std::string stem = kind->idle[0].name;
  if (stem.rfind("animSenjata_", 0) != 0) stem = "animSenjata_" + std::to_string(kind->k) + "_" + stem;
  image = itemAssetSlot(weapon, stem);
  frames = std::max(1, kind->idle[0].frames);
}

// A bomb whose idle strip is its blast (the Papaya, the Watermelon) would
// explode over and over in its tile: the tile holds the strip's first
// frame, the fruit before it bursts.
bool idleIsBlast(int bagCode) {
  const TrapKind* kind = trapKindOf(weaponCodeOfBag(bagCode));
  return kind && kind->idle[0].name && std::string(kind->idle[0].name).rfind("Attack", 0) == 0;
}

// The opaque box of the frames the tile shows, so a small weapon in a big
// frame fills its tile as a big one does. Four frames spread over the strip
// stand for its motion; measured when the panel opens, not at every level's
// set-up.
void measureInk(TBtnPanelPilihSenjata& b) {
  const int w = imgWidth(b.image), h = imgHeight(b.image);
  const int frames = b.holdsFirstFrame ? 1 : std::max(1, imgFrames(b.image));
  const int looks[] = {0, frames / 3, 2 * frames / 3, frames - 1};
  int x0 = w, y0 = h, x1 = 0, y1 = 0;
  for (int f : looks)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if ((imgPixel(b.image, f, x, y) & 0xffu) >= 128) {
          x0 = std::min(x0, x);
          y0 = std::min(y0, y);
          x1 = std::max(x1, x + 1);
          y1 = std::max(y1, y + 1);
        }
  if (x1 <= x0 || y1 <= y0) x0 = y0 = 0, x1 = w, y1 = h;
  b.inkX0 = static_cast<float>(x0);
  b.inkY0 = static_cast<float>(y0);
  b.inkX1 = static_cast<float>(x1);
  b.inkY1 = static_cast<float>(y1);
}

void setTileWeapon(TBtnPanelPilihSenjata& b, bool measure) {
  weaponIdlePicture(b.tipe, b.image, b.maxFrame);
  b.holdsFirstFrame = idleIsBlast(b.tipe);
  if (b.holdsFirstFrame) b.maxFrame = 1;
  b.inkX0 = b.inkY0 = b.inkX1 = b.inkY1 = 0;
  if (measure) measureInk(b);
}

bool isWeaponTile(const TBtnPanelPilihSenjata& b) { return b.noUrut <= kLastTilePlace; }
bool holdsWeapon(const TBtnPanelPilihSenjata& b) { return isWeaponTile(b) && b.isAvaible == 1; }

// The picture drawn under the current scale of the button.
struct ScaledBy {
  explicit ScaledBy(float s) { gfxSetScale(s, s); }
  ~ScaledBy() { gfxSetScale(1, 1); }
};

std::shared_ptr<TBtnPanelPilihSenjata> controlButton(int tipe) {
  for (auto b : btnPanelPilihSenjata_List)
    if (b->tipe == tipe) return b;
  return nullptr;
}

// A weapon put into the next bag, ready at once (the fight's start sets it loading).
void chooseWeapon(int bagCode) {
  auto bag = TBagTrap::Generate(bagCode, battleWorld.bagTrap_List.count() + 1);
  bag->isAvaiable = 1;
  bag->currFrame = 29;
}

void startFromChoice() {
  bgPanelPilihSenjata.kontrolPanel(0);
  if (bgPanelPilihSenjata.isMuncul == 1) return;
  if (currGameMode == MODE_BATTLE && currLevel >= 2) TNewItem::Generate();
  else newItem.isAdaNewItem = 0;
  startWaitingModeCard();   // a waiting mode card starts with the fight
}

void controlAction(int tipe) {
  TBgPanelPilihSenjata& p = bgPanelPilihSenjata;
  switch (tipe) {
    case BTN_PILIH_START: return startFromChoice();
    case BTN_PILIH_MAINMENU:
      gameFlow.leaveToMainMenu();
      return;
    case BTN_PILIH_BIO:
      gameFlow.openBioBookOnWeapons();
      return;
    case BTN_PILIH_SEE_FARM:
      p.isAllowClick = 0;
      p.isSeeFarm = 1;
      if (auto back = controlButton(BTN_PILIH_COME_BACK)) {
        back->isDraw = 1;
        back->isHover = 0;
        back->delayKelip = 0;
      }
      return;
    case BTN_PILIH_COME_BACK:
      // Back to the boars; the pan's hold gives the tiles their clicks again.
      p.isSeeFarm = 0;
      cameraPanStep = -20;
      cameraPanPhase = 0;
      battleWaitCounter = 0;
      if (auto back = controlButton(BTN_PILIH_COME_BACK)) back->isDraw = 0;
      return;
    default: return;
  }
}

}  // namespace

// --- the panel ----------------------------------------------------------------------

void TBgPanelPilihSenjata::Generate() {
  TBgPanelPilihSenjata& p = bgPanelPilihSenjata;
  p.x = xBGBattle + static_cast<float>(wideOffsetX()) + choiceFieldWidth() / 2 - 160;
  p.y = choiceFieldHeight() / 2 + 40;
  p.image = imagePanelPilihSenjata_BG;
  if (p.image) imgMidHandle(p.image);
  p.isMuncul = 0;
  p.isAllowClick = 0;
  p.isSeeFarm = 0;
}

void TBgPanelPilihSenjata::reInit() {
  isMuncul = 0;
  isAllowClick = 0;
  isSeeFarm = 0;
  const bool story = currGameMode == MODE_BATTLE && currLevelName == LEV_UTAMA;
  for (auto b : btnPanelPilihSenjata_List) {
    if (!isWeaponTile(*b)) continue;
    const WeaponTileRow* t = tileRow(b->noUrut);
    if (!t) continue;
    b->reInitBtn(t->season == 0 ? t->bag : WEAPON_BAG_EMPTY);
  }
  for (auto b : btnPanelPilihSenjata_List) {
    const WeaponTileRow* t = isWeaponTile(*b) ? tileRow(b->noUrut) : nullptr;
    if (!t || b->isAvaible == 1) continue;
    if (!story || weaponTilePassed(*t, currLevel, currSublevel)) b->reInitBtn(t->bag);
  }
  for (auto b : btnPanelPilihSenjata_List) {
    if (isWeaponTile(*b)) continue;
    b->currFrame = b->upFrame;
    b->isDiklik = 0;
    b->isHover = 0;
    b->delayKelip = -25;
    b->isDraw = b->tipe == BTN_PILIH_COME_BACK ? 0 : 1;
  }
}

void TBgPanelPilihSenjata::kontrolPanel(int show) {
  if (show == 1) {
    isMuncul = 1;
    isAllowClick = 1;
    isPaused = 1;
    // A level without preview boars released the unchosen weapons at its
    // set-up: the tiles take their pictures again.
    for (auto b : btnPanelPilihSenjata_List)
      if (holdsWeapon(*b) && b->isDraw == 1) {
        loadTileWeapon(b->tipe);
        setTileWeapon(*b, true);
      }
    if (isFinalStoryLevel() && !bagTrapWithTipe(597)) {
      chooseWeapon(597);
      for (auto b : btnPanelPilihSenjata_List)
        if (b->tipe == BAG_BANANA_CANNON && isWeaponTile(*b)) b->isDraw = 0;
    }
    btnGuide.setPos(2);
    if (auto look = controlButton(BTN_PILIH_SEE_FARM)) look->isDraw = 1;
    return;
  }
  if (!choiceBagsFilled()) return;
  isMuncul = 0;
  isAllowClick = 0;
  isPaused = 0;
  ReleaseAssetUnUsedTrap();
  for (auto b : battleWorld.bagTrap_List) b->goLoading();
  for (auto b : btnPanelPilihSenjata_List)
    if (holdsWeapon(*b)) b->currFrame = b->upFrame;
  btnGuide.setPos(1);
}

void TBgPanelPilihSenjata::draw() const { gfxDrawImage(image, x, y); }

// --- tiles and buttons --------------------------------------------------------------

std::shared_ptr<TBtnPanelPilihSenjata> TBtnPanelPilihSenjata::Generate(int place, int tipe) {
  const TBgPanelPilihSenjata& p = bgPanelPilihSenjata;
  auto b = std::make_shared<TBtnPanelPilihSenjata>();
  b->noUrut = place;
  if (place <= kLastTilePlace) {
    const int col = (place - 1) % kTileColumns, row = (place - 1) / kTileColumns;
    b->x = p.x + kFirstTileDX + kTileStepX * static_cast<float>(col);
    b->y = p.y + kFirstTileDY + kTileStepY * static_cast<float>(row);
    // The weapon's pictures wait for the level's reInit: the menu would
    // only release them again.
    b->reInitBtn(WEAPON_BAG_EMPTY);
    b->tipe = tipe;
    b->isAvaible = tipe != WEAPON_BAG_EMPTY ? 1 : 0;
  } else if (const ControlButtonRow* r = controlRow(tipe)) {
    b->tipe = tipe;
    b->image = controlPicture(tipe);
    if (b->image) imgMidHandle(b->image);
    b->upFrame = r->upFrame;
    b->overFrame = r->overFrame;
    b->currFrame = r->upFrame;
    b->maxFrame = std::max(1, imgFrames(b->image));
    b->x = p.x + r->dx;
    b->y = p.y + r->dy;
    if (tipe == BTN_PILIH_COME_BACK) {
      // Stands on the field, by its right edge.
      b->x = xBGBattle + static_cast<float>(wideOffsetX()) + choiceFieldWidth() - 60;
      b->y = choiceFieldHeight() / 2;
      b->isDraw = 0;
    }
  }
  btnPanelPilihSenjata_List.addLast(b);
  return b;
}

void TBtnPanelPilihSenjata::reInitBtn(int code) {
  tipe = code;
  currFrame = 0;
  upFrame = overFrame = 0;
  isDiklik = 0;
  isHover = 0;
  isDraw = 1;
  if (code == WEAPON_BAG_EMPTY || weaponCodeOfBag(code) == 0) {
    tipe = WEAPON_BAG_EMPTY;
    isAvaible = 0;
    image = imageBtnUnlockedWeapon;
    if (image) imgMidHandle(image);
    currFrame = upFrame = overFrame = noUrut - 1;
    maxFrame = 1;
    return;
  }
  loadTileWeapon(code);
  setTileWeapon(*this, false);
  isAvaible = 1;
}

// A weapon picture fits its tile: its opaque part scaled to the room above
// the name plate and centred there, its own handle left as the field needs it.
void TBtnPanelPilihSenjata::placement(float& px, float& py, float& scale) const {
  px = x;
  py = y;
  scale = 1;
  const float w = inkX1 - inkX0, h = inkY1 - inkY0;
  if (!holdsWeapon(*this)) return;
  if (w <= 0 || h <= 0) {
    // Not measured yet (the panel measures as it opens): the whole frame.
    const float fw = static_cast<float>(imgWidth(image)), fh = static_cast<float>(imgHeight(image));
    if (fw <= 0 || fh <= 0) return;
    scale = std::min({1.0f, kTileW / fw, kTileH / fh});
    px = x - (fw / 2 - imgHandleX(image)) * scale;
    py = y + kTileRoomDY - (fh / 2 - imgHandleY(image)) * scale;
    return;
  }
  scale = std::min({kTileMostScale, kTileW / w, kTileH / h});
  px = x - ((inkX0 + inkX1) / 2 - imgHandleX(image)) * scale;
  py = y + kTileRoomDY - ((inkY0 + inkY1) / 2 - imgHandleY(image)) * scale;
}

bool TBtnPanelPilihSenjata::isShown() const {
  if (isDraw != 1) return false;
  if (isWeaponTile(*this)) {
    if (isAvaible == 1) return true;
    return std::find(std::begin(kHiddenEmptyPlaces), std::end(kHiddenEmptyPlaces), noUrut) ==
           std::end(kHiddenEmptyPlaces);
  }
  switch (tipe) {
    case BTN_PILIH_BIO: return featureBioBookUnlocked == MARK_FEATURE_BIOBOOK;
    case BTN_PILIH_SEE_FARM: return seeFarmAllowed();
    case BTN_PILIH_COME_BACK: return seeFarmAllowed() && bgPanelPilihSenjata.isSeeFarm == 1 && cameraAtRestOnField();
    default: return true;
  }
}

void TBtnPanelPilihSenjata::update() {
  if (!isShown()) {
    if (holdsWeapon(*this) && isDraw == 0) drawTaken();
    return;
  }
  if (holdsWeapon(*this)) {
    if (++currFrame >= maxFrame) currFrame = tipe == kBagStopsOnLastFrame ? maxFrame - 1 : 0;
  } else if (tipe == BTN_PILIH_START) {
    currFrame = choiceBagsFilled() ? 1 : 0;
  } else if (tipe == BTN_PILIH_COME_BACK && delayKelip >= 0 && ++delayKelip >= 10) {
    isHover = isHover == 1 ? 0 : 1;
    delayKelip = 0;
  }
  draw();
}

// A weapon already in a bag stays in its tile, faded, with a tick in the
// well's corner: the player sees what is taken, not an empty box.
void TBtnPanelPilihSenjata::drawTaken() const {
  float px, py, s;
  placement(px, py, s);
  gfxSetAlpha(0.35f);
  {
    ScaledBy scaled(s);
    gfxDrawImage(image, px, py, 0);
  }
  gfxSetAlpha(1.0f);
  const float tx = x + 30, ty = y - 36;
  gfxSetColor(30, 90, 40);
  for (float d = -2.5f; d <= 2.5f; d += 0.5f) {
    gfxDrawLine(tx - 8, ty + d, tx - 2, ty + 6 + d);
    gfxDrawLine(tx - 2, ty + 6 + d, tx + 10, ty - 8 + d);
  }
  gfxSetColor(90, 200, 90);
  for (float d = -1.5f; d <= 1.5f; d += 0.5f) {
    gfxDrawLine(tx - 8, ty + d, tx - 2, ty + 6 + d);
    gfxDrawLine(tx - 2, ty + 6 + d, tx + 10, ty - 8 + d);
  }
  gfxSetColor(255, 255, 255);
}

void TBtnPanelPilihSenjata::draw() const {
  float px, py, s;
  placement(px, py, s);
  {
    ScaledBy scaled(s);
    gfxDrawImage(image, px, py, currFrame);
  }
  if (!isWeaponTile(*this) && isHover == 1) drawLitAgain(image, px, py, currFrame);
}

void TBtnPanelPilihSenjata::cekMouseEvent(const TMouseTester& probe) {
  if (!isShown()) return;
  if (tipe != BTN_PILIH_COME_BACK && bgPanelPilihSenjata.isAllowClick != 1) return;
  if (tipe == BTN_PILIH_START && currFrame == 0) return;
  const bool weapon = holdsWeapon(*this);
  float px, py, s;
  placement(px, py, s);
  // The probe keeps its own size on a shrunk weapon.
  const bool hit = s == 1 ? probe.hits(image, px, py, currFrame)
                          : probe.image != 0 && imgImagesCollide2(probe.image, probe.x, probe.y, 0, 0, 1, 1, image,
                                                                  px, py, currFrame, 0, s, s);
  if (!hit) {
    if (!isWeaponTile(*this)) currFrame = upFrame;
    isDiklik = 0;
    if (delayKelip < 0) isHover = 0;
    return;
  }
  isHover = 1;
  if (tipe == BTN_PILIH_COME_BACK) delayKelip = -25;
  const int mx = static_cast<int>(probe.x), my = static_cast<int>(probe.y);
  if (weapon) showItemToolTip(mx, my, "", tipe);
  if (!isWeaponTile(*this)) {
    currFrame = overFrame;
    if (tipe == BTN_PILIH_BIO || tipe == BTN_PILIH_SEE_FARM || tipe == BTN_PILIH_COME_BACK)
      showItemToolTip(mx, my, "", tipe);
  }
  if (inpMouseDown(MOUSE_LEFT)) {
    if (!isWeaponTile(*this)) currFrame = upFrame;
    isDiklik = 1;
  }
  if (!inpMouseHit(MOUSE_LEFT) || isDiklik != 1) return;
  if (isWeaponTile(*this) && (!weapon || choiceBagsFilled())) return;
  isDiklik = 0;
  sndPlaySound(soundButton1, sfxChannelCommon);
  if (weapon) {
    chooseWeapon(tipe);
    isDraw = 0;
    return;
  }
  controlAction(tipe);
}

// --- the panel's frame ------------------------------------------------------------------

void generatePanelPilihSenjata() {
  TBgPanelPilihSenjata::Generate();
  btnPanelPilihSenjata_List.clear();
  for (int place : kWeaponTileMakeOrder) {
    const WeaponTileRow* t = tileRow(place);
    TBtnPanelPilihSenjata::Generate(place, t && t->season == 0 ? t->bag : WEAPON_BAG_EMPTY);
  }
  for (const auto& r : kControlButtons) TBtnPanelPilihSenjata::Generate(r.place, r.tipe);
}

void updatePanelPilihSenjata() {
  if (bgPanelPilihSenjata.isMuncul != 1) return;
  // The bio book opened from here hides the panel while it shows.
  if (!gameFlow.bioBookShows()) {
    bgPanelPilihSenjata.draw();
    for (auto b : btnPanelPilihSenjata_List)
      if (b->tipe != BTN_PILIH_COME_BACK) b->update();
    if (playingRow().guideButton && isGuideEnabled == 1) btnGuide.update();
  }
  gameFlow.bioBookFrame();
  if (isGuideEnabled == 1) gameFlow.guideBookFrame();
}

void updateBtnKembaliPilihSenjata() {
  if (bgPanelPilihSenjata.isMuncul != 1) return;
  if (auto back = controlButton(BTN_PILIH_COME_BACK)) back->update();
}

void showWeaponTileAgain(int bagCode) {
  for (auto b : btnPanelPilihSenjata_List)
    if (holdsWeapon(*b) && b->tipe == bagCode) {
      b->isDraw = 1;
      if (b->inkX1 <= b->inkX0) measureInk(*b);
    }
}

void closePanelPilihSenjata() {
  bgPanelPilihSenjata.isMuncul = 0;
  bgPanelPilihSenjata.isAllowClick = 0;
  bgPanelPilihSenjata.isSeeFarm = 0;
}
