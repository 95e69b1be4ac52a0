// The profile menus: the change-player button, the profile list, the new
// player's name entry and the delete confirmation.
#include "frontend/profile_menus.h"

#include <algorithm>
#include <string_view>

#include "battle/control/level_setup.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "frontend/options_panel_frame.h"
#include "frontend/panel_widgets.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/profile_name.h"
#include "persist/progress_slots.h"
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
#include "shell/overlays.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

TBtnChangePlayer btnChangePlayer;
TBgPanelMenuProfile_List bgPanelMenuProfileList;
TList<TBtnPanelMenuProfile_List> btnPanelMenuProfileList_List;
TList<TMenuProfilSelectionMark> menuProfilSelectionMark_List;
TBgPanelMenuProfile_NewPlayer bgPanelMenuProfile_NewPlayer;
TList<TBtnPanelMenuProfile_NewPlayer> btnPanelMenuProfile_NewPlayer_List;
TBgPanelMenuProfile_DeleteConfirm bgPanelMenuProfile_DeleteConfirm;
TList<TBtnPanelMenuProfile_DeleteConfirm> btnPanelMenuProfile_DeleteConfirm_List;

namespace {

constexpr int kNameLimit = 10;
constexpr float kLineNameScale = 1.3f;
constexpr float kTypedNameScale = 1.5f;
// The slots of the pictures only the profile menus show (the change-player
// button and the shared button strip belong to the main menu's list).
constexpr std::string_view kProfilePictures[] = {"menuProfilPanel", "menuProfilSelectionMark", "menuProfil_Btn",
                                             "menuProfil_NewPlayer_Panel", "menuProfil_Delete_Panel"};

int take(AssetAction command, std::string_view slot) {
  return command == AssetAction::Load ? centredPicture(slot) : 0;
}

// What the panels go by: the slots that hold a name, whatever count the
// list file claimed.
int namedProfileCount() {
  int n = 0;
  for (int i = 0; i < PROFILE_SLOTS; ++i)
    if (arrProfileName[i] != FREE_SLOT_NAME) ++n;
  return n;
}

// The selected slot holds a profile.
bool selectedSlotHoldsProfile() {
  return currProfileNo >= 1 && currProfileNo <= PROFILE_SLOTS &&
         arrProfileName[currProfileNo - 1] != FREE_SLOT_NAME;
}

int firstFreeSlot() {
  for (int i = 0; i < PROFILE_SLOTS; ++i)
    if (arrProfileName[i] == FREE_SLOT_NAME) return i;
  return -1;
}

void markAllProfileLines() {
  for (auto m : menuProfilSelectionMark_List) m->setProfileMark();
}

std::shared_ptr<TMenuProfilSelectionMark> markOfSlot(int slot) {
  for (auto m : menuProfilSelectionMark_List)
    if (m->noProfile == slot) return m;
  return nullptr;
}

// A button of a panel's list: up and over cells of a strip.
template <class B>
std::shared_ptr<B> makeButton(TList<B>& list, float x, float y, int tipe, int upFrame, std::string_view strip) {
  auto b = std::make_shared<B>();
  b->x = x;
  b->y = y;
  b->tipe = tipe;
  b->upFrame = upFrame;
  b->overFrame = upFrame + 1;
  b->currFrame = upFrame;
  b->image = centredPicture(strip);
  list.addLast(b);
  return b;
}

// The shared strip's OK (16) and Cancel (12) cells.
int okOrCancel(int tipe) { return tipe == 1 ? 16 : 12; }

void drawScaledText(const std::string& text, float x, float y, float scale, int r, int g, int b) {
  gfxSetScale(scale, scale);
  gfxSetColor(r, g, b);
  gfxDrawText(text, x, y);
  gfxSetColor(255, 255, 255);
  gfxSetScale(1.0f, 1.0f);
}

// The profile lines' yellow stands on whatever the list panel is: a dark rim
// round every letter keeps it readable on a light panel too.
void drawRimmedText(const std::string& text, float x, float y, float scale, int r, int g, int b) {
  const float d = scale;   // one font pixel
  for (float dy : {-d, 0.0f, d})
    for (float dx : {-d, 0.0f, d})
      if (dx != 0.0f || dy != 0.0f) drawScaledText(text, x + dx, y + dy, scale, 40, 30, 20);
  drawScaledText(text, x, y, scale, r, g, b);
}

void deleteSelectedProfile() {
  if (!selectedSlotHoldsProfile()) return;
  const int slot = currProfileNo - 1;
  const std::string gone = arrProfileName[slot];
  deleteProfileFolder();
  sysDelay(100);
  arrProfileName[slot] = FREE_SLOT_NAME;
  arrProfileValue[slot] = 0;
  if (auto m = markOfSlot(slot)) {
    m->setNamaDanNilaiProfile(FREE_SLOT_NAME, 0);
    m->isDrawMark = 0;
  }
  totalProfile = namedProfileCount();
  currProfileNo = 0;
  // Written now: a list that still named the deleted profile would bring
  // it back as a new player at the next start.
  if (currProfileName == gone) currProfileName = NO_PROFILE_NAME;
  saveProfileList();
}

}  // namespace

// --- change-player button --------------------------------------------------

TBtnChangePlayer& TBtnChangePlayer::Generate(float px, float py) {
  TBtnChangePlayer& b = btnChangePlayer;
  b = TBtnChangePlayer{};
  b.x = px;
  b.y = py;
  b.x_Tujuan = px;
  b.upFrame = 0;
  b.overFrame = 1;
  b.downFrame = 0;
  b.currFrame = b.upFrame;
  b.ImageKontrol(AssetAction::Load);
  return b;
}

void TBtnChangePlayer::ImageKontrol(AssetAction command) { image = take(command, "btnChangePlayer"); }

void TBtnChangePlayer::update() {
  if (gameTitle.stepAnim == 1 && x < x_Tujuan) x = std::min(x + 50.0f, x_Tujuan);
  draw();
}

void TBtnChangePlayer::draw() { gfxDrawImage(image, x, y, currFrame); }

void TBtnChangePlayer::cekMouseEvent(const TMouseTester& probe) {
  if (gameTitle.counterLoad != 0) return;
  gfxSetScale(0.7f, 0.8f);
  bool over = probe.hits(image, x, y, currFrame);
  gfxSetScale(1.0f, 1.0f);
  if (!over) {
    currFrame = upFrame;
    isDiklik = 0;
    return;
  }
  if (currFrame != overFrame) sndPlaySound(soundRollover1, sfxChannelCommon);
  currFrame = overFrame;
  if (inpMouseDown(MOUSE_LEFT)) {
    currFrame = downFrame;
    isDiklik = 1;
  }
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    isDiklik = 0;
    sndPlaySound(soundButton1, sfxChannelCommon);
    bgPanelMenuProfileList.isMuncul = 1;
  }
}

// --- list panel ----------------------------------------------------------------

TBgPanelMenuProfile_List& TBgPanelMenuProfile_List::Generate(float px, float py) {
  TBgPanelMenuProfile_List& p = bgPanelMenuProfileList;
  p = TBgPanelMenuProfile_List{};
  p.x = px;
  p.y = py;
  p.ImageKontrol(AssetAction::Load);
  return p;
}

void TBgPanelMenuProfile_List::ImageKontrol(AssetAction command) { image = take(command, "menuProfilPanel"); }

void TBtnPanelMenuProfile::draw() { gfxDrawImage(image, x, y, currFrame); }

std::shared_ptr<TBtnPanelMenuProfile_List> TBtnPanelMenuProfile_List::Generate(float px, float py, int t) {
  // New player (cells 2, 3) and delete (0, 1) have their own strip; select is the shared OK.
  if (t == 3) return makeButton(btnPanelMenuProfileList_List, px, py, t, 16, "ButtonSet1");
  return makeButton(btnPanelMenuProfileList_List, px, py, t, t == 1 ? 2 : 0, "menuProfil_Btn");
}

void TBtnPanelMenuProfile_List::cekMouseEvent(const TMouseTester& probe) {
  if (bgPanelMenuProfileList.isMuncul != 1 || !clicked(*this, probe)) return;
  switch (tipe) {
    case 1:
      if (namedProfileCount() < maxProfile) bgPanelMenuProfile_NewPlayer.isMuncul = 1;
      break;
    case 2:
      if (selectedSlotHoldsProfile()) bgPanelMenuProfile_DeleteConfirm.isMuncul = 1;
      break;
    case 3:
      if (!selectedSlotHoldsProfile()) break;
      bgPanelMenuProfileList.isMuncul = 0;
      openSelectedProfile();
      // The working progress view of the last profile goes with it.
      for (int r = 0; r < 5; ++r)
        for (int& v : arrIsGetStar[r]) v = 0;
      for (int i = 0; i < 4; ++i) arrHarvestTarget[i] = arrHarvestTargetStart[i] = arrHarvestCount[i] = 0;
      isLevelBySelectionMenu = 0;
      break;
    default: break;
  }
}

// --- profile lines ---------------------------------------------------------------

std::shared_ptr<TMenuProfilSelectionMark> TMenuProfilSelectionMark::Generate(float px, float py, int slot) {
  auto m = std::make_shared<TMenuProfilSelectionMark>();
  m->x = px;
  m->y = py;
  m->noProfile = slot;
  m->setNamaDanNilaiProfile(FREE_SLOT_NAME, 0);
  m->currFrame = m->upFrame;
  m->isDrawMark = 0;
  m->ImageKontrol(AssetAction::Load);
  menuProfilSelectionMark_List.addLast(m);
  return m;
}

void TMenuProfilSelectionMark::ImageKontrol(AssetAction command) {
  image = take(command, "menuProfilSelectionMark");
}

void TMenuProfilSelectionMark::setNamaDanNilaiProfile(const std::string& name, int value) {
  namaProfil = name;
  nilaiProfil = value;
}

void TMenuProfilSelectionMark::setProfileMark() {
  if (totalProfile > 0) isDrawMark = noProfile == currProfileNo - 1 ? 1 : 0;
}

void TMenuProfilSelectionMark::draw() {
  if (isDrawMark == 1) {
    gfxSetAlpha(0.5f);
    gfxDrawImage(image, x, y, currFrame);
    gfxSetAlpha(1.0f);
  }
  float w = static_cast<float>(imgWidth(image)), h = static_cast<float>(imgHeight(image));
  // The name's letters start 4 px inside the line's top left, in the middle
  // of its 22-px bar.
  drawRimmedText(namaProfil, x - w / 2.0f + 4.0f, y - h / 2.0f + 4.0f - kFontBlankTopRows * kLineNameScale,
                 kLineNameScale, 252, 231, 97);
}

void TMenuProfilSelectionMark::cekMouseEvent(const TMouseTester& probe) {
  if (noProfile == currProfileNo - 1 || namaProfil == FREE_SLOT_NAME) return;
  bool over = false;
  // The pointer is tested on one cell, whichever showed last: the two cells
  // are not solid in the same places, and a test on the cell shown turned
  // the line on and off under a still pointer, losing every other press.
  currFrame = upFrame;
  const bool hit = clicked(*this, probe, &over);
  isDrawMark = over ? 1 : 0;
  // Taken up by the select button.
  if (hit) currProfileNo = noProfile + 1;
}

// --- new-player panel ----------------------------------------------------------

TBgPanelMenuProfile_NewPlayer& TBgPanelMenuProfile_NewPlayer::Generate(float px, float py) {
  TBgPanelMenuProfile_NewPlayer& p = bgPanelMenuProfile_NewPlayer;
  p = TBgPanelMenuProfile_NewPlayer{};
  p.x = px;
  p.y = py;
  p.xTxtNamaPlayer = px - 60.0f;
  p.yTxtNamaPlayer = py - 6.0f;
  p.ImageKontrol(AssetAction::Load);
  return p;
}

void TBgPanelMenuProfile_NewPlayer::ImageKontrol(AssetAction command) {
  image = take(command, "menuProfil_NewPlayer_Panel");
}

void TBgPanelMenuProfile_NewPlayer::draw() {
  gfxDrawImage(image, x, y, 0);
  gfxSetColor(255, 255, 255);
  gfxDrawRect(xTxtNamaPlayer - 4.0f, yTxtNamaPlayer - 2.0f, 130.0f, 24.0f);
  std::string shown = txtNamaPlayer;
  if (static_cast<int>(shown.size()) < kNameLimit) shown += "_";
  // The letters from the field's place, so they stand in the middle of the
  // white box and the cursor's line inside it.
  drawScaledText(shown, xTxtNamaPlayer, yTxtNamaPlayer - kFontBlankTopRows * kTypedNameScale, kTypedNameScale, 0, 0,
                 0);
}

void TBgPanelMenuProfile_NewPlayer::cekKeyStroke() {
  karakter.clear();
  // Every letter pressed since the last frame, in the order typed: at a
  // quick typing speed two keys can fall between two frames.
  bool shift = false;
  for (int n = 0, vk; (vk = inpKeyPressed(n, &shift)) != 0; ++n)
    if (vk >= 'A' && vk <= 'Z') karakter += static_cast<char>(shift ? vk : vk - 'A' + 'a');
  for (char c : karakter)
    if (static_cast<int>(txtNamaPlayer.size()) < kNameLimit) txtNamaPlayer += c;
  // Held, not only hit: one letter goes every frame.
  if (inpKeyDown(VK_BACK) && !txtNamaPlayer.empty()) txtNamaPlayer.pop_back();
}

std::shared_ptr<TBtnPanelMenuProfile_NewPlayer> TBtnPanelMenuProfile_NewPlayer::Generate(float px, float py,
                                                                                         int t) {
  return makeButton(btnPanelMenuProfile_NewPlayer_List, px, py, t, okOrCancel(t), "ButtonSet1");
}

void TBtnPanelMenuProfile_NewPlayer::cekMouseEvent(const TMouseTester& probe) {
  TBgPanelMenuProfile_NewPlayer& panel = bgPanelMenuProfile_NewPlayer;
  if (panel.isMuncul != 1 || !clicked(*this, probe)) return;
  if (tipe == 1) {
    const std::string name = panel.txtNamaPlayer;
    if (name.empty() || !isProfileNameValid(name)) return;
    panel.isMuncul = 0;
    panel.txtNamaPlayer.clear();
    createNewProfile(name);
  } else if (tipe == 2) {
    // With no profile at all the panel is left only by creating one.
    if (namedProfileCount() < 1) return;
    panel.isMuncul = 0;
    panel.txtNamaPlayer.clear();
  }
}

void TBtnPanelMenuProfile_NewPlayer::createNewProfile(const std::string& name) {
  // Five profiles already: no slot to give, and no profile under that name.
  const int slot = firstFreeSlot();
  if (slot < 0) return;
  currProfileName = name;
  arrProfileName[slot] = name;
  arrProfileValue[slot] = 0;
  totalProfile = namedProfileCount();
  if (auto m = markOfSlot(slot)) m->setNamaDanNilaiProfile(name, 0);
  currProfileNo = slot + 1;
  markAllProfileLines();
  openSelectedProfile();
}

// --- delete confirmation ---------------------------------------------------------

TBgPanelMenuProfile_DeleteConfirm& TBgPanelMenuProfile_DeleteConfirm::Generate() {
  TBgPanelMenuProfile_DeleteConfirm& p = bgPanelMenuProfile_DeleteConfirm;
  p = TBgPanelMenuProfile_DeleteConfirm{};
  p.ImageKontrol(AssetAction::Load);
  const float w = static_cast<float>(wideOffsetX());
  const float W = static_cast<float>(imgWidth(imageBGCurrent)), H = static_cast<float>(imgHeight(imageBGCurrent));
  p.x = w + W / 2.0f;
  p.y = H / 2.0f + static_cast<float>(imgHeight(p.image)) / 2.0f;
  return p;
}

void TBgPanelMenuProfile_DeleteConfirm::ImageKontrol(AssetAction command) {
  image = take(command, "menuProfil_Delete_Panel");
}

void TBgPanelMenuProfile_DeleteConfirm::draw() {
  gfxDrawImage(image, x, y, 0);
  // The question names whom it deletes, on the slate across the panel
  // (its middle 79 px below the panel's top), as the list writes names.
  if (!selectedSlotHoldsProfile() || image == 0) return;
  const std::string& name = arrProfileName[currProfileNo - 1];
  const float top = y - static_cast<float>(imgHeight(image)) / 2.0f;
  const float w = static_cast<float>(gfxTextWidth(name)) * kTypedNameScale;
  constexpr float kCapsRows = 10.0f, kSlateMiddle = 79.0f;
  const float lettersTop = top + kSlateMiddle - kCapsRows * kTypedNameScale / 2.0f;
  drawRimmedText(name, x - w / 2.0f, lettersTop - (kFontBlankTopRows + 1.0f) * kTypedNameScale, kTypedNameScale, 252,
                 231, 97);
}

std::shared_ptr<TBtnPanelMenuProfile_DeleteConfirm> TBtnPanelMenuProfile_DeleteConfirm::Generate(int t) {
  const TBgPanelMenuProfile_DeleteConfirm& panel = bgPanelMenuProfile_DeleteConfirm;
  return makeButton(btnPanelMenuProfile_DeleteConfirm_List, t == 1 ? panel.x - 84.0f : panel.x + 80.0f,
                    panel.y + 50.0f, t, okOrCancel(t), "ButtonSet1");
}

void TBtnPanelMenuProfile_DeleteConfirm::cekMouseEvent(const TMouseTester& probe) {
  if (bgPanelMenuProfile_DeleteConfirm.isMuncul != 1 || !clicked(*this, probe)) return;
  if (tipe == 1) deleteSelectedProfile();
  bgPanelMenuProfile_DeleteConfirm.isMuncul = 0;
}

// --- the menus as a whole ------------------------------------------------------------

void generatePanelMenuProfile() {
  if (currLevelName == LEV_MAINMENU) imageBGCurrent = imageMenuUtamaBG;
  const float w = static_cast<float>(wideOffsetX());
  const float W = static_cast<float>(imgWidth(imageBGCurrent)), H = static_cast<float>(imgHeight(imageBGCurrent));
  const float cx = w + W / 2.0f;

  TBtnChangePlayer::Generate(117.0f, 130.0f);

  btnPanelMenuProfileList_List.clear();
  menuProfilSelectionMark_List.clear();
  const float L = static_cast<float>(imgHeight(centredPicture("menuProfilPanel")));
  const float cy = H / 2.0f + L / 2.0f;
  TBgPanelMenuProfile_List::Generate(cx, H / 2.0f);
  TBtnPanelMenuProfile_List::Generate(cx - 79.0f, cy - 110.0f, 1);
  TBtnPanelMenuProfile_List::Generate(cx + 80.0f, cy - 110.0f, 2);
  TBtnPanelMenuProfile_List::Generate(cx, cy - 50.0f, 3);
  for (int slot = 0; slot < maxProfile && slot < PROFILE_SLOTS; ++slot)
    TMenuProfilSelectionMark::Generate(cx - 4.0f, cy - L + 110.0f + 38.0f * static_cast<float>(slot), slot);

  btnPanelMenuProfile_NewPlayer_List.clear();
  const float N = static_cast<float>(imgHeight(centredPicture("menuProfil_NewPlayer_Panel")));
  TBgPanelMenuProfile_NewPlayer::Generate(cx, H / 2.0f + N / 2.0f);
  TBtnPanelMenuProfile_NewPlayer::Generate(cx - 84.0f, H / 2.0f + N / 2.0f + 50.0f, 1);
  TBtnPanelMenuProfile_NewPlayer::Generate(cx + 80.0f, H / 2.0f + N / 2.0f + 50.0f, 2);

  btnPanelMenuProfile_DeleteConfirm_List.clear();
  TBgPanelMenuProfile_DeleteConfirm::Generate();
  TBtnPanelMenuProfile_DeleteConfirm::Generate(1);
  TBtnPanelMenuProfile_DeleteConfirm::Generate(2);
}

void refreshProfileMarks() {
  totalProfile = namedProfileCount();
  if (totalProfile < 1 || currProfileName == NO_PROFILE_NAME) bgPanelMenuProfile_NewPlayer.isMuncul = 1;
  for (auto m : menuProfilSelectionMark_List) {
    if (m->noProfile < 0 || m->noProfile >= PROFILE_SLOTS) continue;
    m->setNamaDanNilaiProfile(arrProfileName[m->noProfile], arrProfileValue[m->noProfile]);
    m->setProfileMark();
  }
}

namespace {
void panelsTake(AssetAction command) {
  btnChangePlayer.ImageKontrol(command);
  bgPanelMenuProfileList.ImageKontrol(command);
  bgPanelMenuProfile_NewPlayer.ImageKontrol(command);
  bgPanelMenuProfile_DeleteConfirm.ImageKontrol(command);
  for (auto m : menuProfilSelectionMark_List) m->ImageKontrol(command);
  // The buttons' strips are shared: they follow their slots.
  for (auto b : btnPanelMenuProfileList_List) b->image = take(command, b->tipe == 3 ? "ButtonSet1" : "menuProfil_Btn");
  for (auto b : btnPanelMenuProfile_NewPlayer_List) b->image = take(command, "ButtonSet1");
  for (auto b : btnPanelMenuProfile_DeleteConfirm_List) b->image = take(command, "ButtonSet1");
}
}  // namespace

void loadPanelMenuProfile() { panelsTake(AssetAction::Load); }

void unloadPanelMenuProfile() {
  panelsTake(AssetAction::Unload);
  bool any = false;
  for (auto slot : kProfilePictures)
    if (releaseAssetSlot(slot)) any = true;
  if (any) rtCollectGarbage();
}

void updatePanelMenuProfile() {
  // The options panel is drawn before the button and shades the menu: the
  // button stands under that shade too.
  const int white = bgPanelMenuOption.isMuncul == 1 ? shadedChannel(255) : 255;
  gfxSetColor(white, white, white);
  btnChangePlayer.draw();
  gfxSetColor(255, 255, 255);
  if (totalProfile > 0 && currProfileName != NO_PROFILE_NAME) {
    const float len = static_cast<float>(currProfileName.size());
    drawScaledText(currProfileName, btnChangePlayer.x - 12.0f - len * 10.0f / 2.0f, btnChangePlayer.y - 4.0f,
                   1.3f, white, white, white);
  }
  // Each panel asks for an answer: what lies under it steps back.
  if (bgPanelMenuProfileList.isMuncul == 1) {
    shadeScreen();
    gfxDrawImage(bgPanelMenuProfileList.image, bgPanelMenuProfileList.x, bgPanelMenuProfileList.y, 0);
    for (auto b : btnPanelMenuProfileList_List) b->draw();
    for (auto m : menuProfilSelectionMark_List) m->draw();
  }
  if (bgPanelMenuProfile_NewPlayer.isMuncul == 1) {
    shadeScreen();
    bgPanelMenuProfile_NewPlayer.draw();
    bgPanelMenuProfile_NewPlayer.cekKeyStroke();
    for (auto b : btnPanelMenuProfile_NewPlayer_List) b->draw();
  }
  if (bgPanelMenuProfile_DeleteConfirm.isMuncul == 1) {
    shadeScreen();
    bgPanelMenuProfile_DeleteConfirm.draw();
    for (auto b : btnPanelMenuProfile_DeleteConfirm_List) b->draw();
  }
}

void openSelectedProfile() {
  if (!selectedSlotHoldsProfile()) return;
  currProfileName = arrProfileName[currProfileNo - 1];
  // A new profile's folder and files come first: the list names it last,
  // so a kill between them never leaves the list naming a half-built one.
  openProfile();
  saveProfileList();
}

bool isProfileNameValid(const std::string& name) {
  // Letters and digits, one to ten, never "Empty" in any case.
  if (!isProfileNameSafe(name)) return false;
  const std::string upper = txtUpper(name);
  if (upper == txtUpper(DEV_PROFILE_NAME)) return false;
  for (const auto& taken : arrProfileName)
    if (txtUpper(taken) == upper) return false;
  return true;
}
