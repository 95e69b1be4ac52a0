// A failed save is shown over every scene until a save of that file goes
// through: a player who only watched standard error would play on and lose
// it. So is a save folder this copy cannot lock or lost to another copy.
#include "app/save_notice.h"

#include <iterator>
#include <string>

#include "battle/panels/pause_panel.h"
#include "battle/panels/tutorial.h"
#include "frontend/bonus_panel.h"
#include "frontend/guide_book.h"
#include "frontend/level_selection.h"
#include "frontend/loading_screen.h"
#include "frontend/options_panel_frame.h"
#include "frontend/profile_menus.h"
#include "persist/save_file.h"
#include "persist/save_folder.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "shell/asset_table.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/screen_mode.h"
#include "shop/bio_book.h"
#include "shop/diary_book.h"
#include "shop/shop_buy.h"
#include "shop/shop_main.h"
#include "shop/trophy_room.h"

namespace {
// Its words are the picture's rows of assets/text.
constexpr AssetRow kNotice{"./images//interface/panelSaveFailed.png", "panelSaveFailed", 440, 48, 1, IMG_FILTERED};
// The other notices, a cell each.
constexpr AssetRow kOthers{"./images//interface/panelSaveNotice.png", "panelSaveNotice", 440, 48, 3, IMG_FILTERED};
constexpr int kOptionsCell = 0, kUnlockedCell = 1, kTakenCell = 2;
// Options that cannot be saved are told once, for about six seconds once
// the logos are past (where the player looks): the player's progress is
// safe, and a word on every screen for ever would say otherwise.
constexpr int kOptionsFrames = 360;
int g_optionsFrames = 0;

bool up(int isMuncul) { return isMuncul == 1; }
bool shopUp() {
  for (const TBgPanelMenuShop_Tab* t : {static_cast<const TBgPanelMenuShop_Tab*>(&bgPanelMenuShop_Slot),
                                        static_cast<const TBgPanelMenuShop_Tab*>(&bgPanelMenuShop_Garden),
                                        static_cast<const TBgPanelMenuShop_Tab*>(&bgPanelMenuShop_Tools),
                                        static_cast<const TBgPanelMenuShop_Tab*>(&bgPanelMenuShop_Chicken),
                                        static_cast<const TBgPanelMenuShop_Tab*>(&bgPanelMenuShop_Sheep),
                                        static_cast<const TBgPanelMenuShop_Tab*>(&bgPanelMenuShop_Cow)})
    if (up(t->isMuncul)) return true;
  return up(bgPanelMenuShop_Main.isMuncul);
}
bool bookUp() {
  return up(bgBioBook_Plant.isMuncul) || up(bgBioBook_Weapon.isMuncul) || up(bgBioBook_Enemy.isMuncul) ||
         up(bgDiaryBook_Plant.isMuncul) || up(bgDiaryBook_Enemy.isMuncul) || up(bgDiaryBook_Garden.isMuncul) ||
         up(bgDiaryBook_Ranch.isMuncul);
}
// A player or options panel over the main menu's middle.
bool menuPanelUp() {
  return currLevelName == LEV_MAINMENU &&
         (up(bgPanelMenuProfileList.isMuncul) || up(bgPanelMenuProfile_NewPlayer.isMuncul) ||
          up(bgPanelMenuProfile_DeleteConfirm.isMuncul) || up(bgPanelMenuOption.isMuncul));
}
bool inPen() {
  return currLevelName == LEV_RANCH_HENHOUSE || currLevelName == LEV_RANCH_SHEEPFOLD ||
         currLevelName == LEV_RANCH_COWHOUSE;
}

// Where it stands, the first row that holds for what is in front, in the
// middle part's pixels (the wide layout adds its side strip): over nothing
// a player needs there, as the screens were looked over.
struct NoticePlace {
  bool (*holds)();
  float x, y;
};
// The default place in the battle (the grass below the field's last row,
// above the bottom bar, whose money end reaches left under it).
constexpr float kBattleX = 185, kBattleY = 658;

constexpr float kNoticeW = 440, kNoticeH = 48;

// A tutorial hint standing where the notice stands in the battle.
bool hintBelowTheField() {
  const TTutorAnimPanah& t = tutor_AnimPanah;
  if (currLevelName != LEV_UTAMA || t.isDraw != 1 || t.image == 0) return false;
  const float left = t.x - imgHandleX(t.image), top = t.y - imgHandleY(t.image);
  const float x = static_cast<float>(wideOffsetX()) + kBattleX;
  return left < x + kNoticeW && left + static_cast<float>(imgWidth(t.image)) > x &&
         top < kBattleY + kNoticeH && top + static_cast<float>(imgHeight(t.image)) > kBattleY;
}

constexpr NoticePlace kPlaces[] = {
    // The first loading's and every loading screen's sky, above the marks.
    {[] { return isFirstLoadingScreen == 1 || currLevelName == LEV_LOADING || currLevelName == LEV_SPLASH; },
     292, 100},
    // The guide book's bottom right: its border and the foot of its page.
    {[] { return up(bgGuideBook.isMuncul); }, 555, 720},
    // Below the chosen trophy's words, right of the shelves.
    {[] { return up(bgTrophyRoom.isMuncul); }, 580, 700},
    // Below the credits' panel.
    {[] { return up(bgPanelCredit.isMuncul); }, 292, 712},
    // The shop's top right, beside its title.
    {shopUp, 560, 6},
    // Between a board's, book's or the wallpapers' title and its first row.
    {[] { return up(bgSelectionPanel.isMuncul) || bookUp() || up(bgBonusPanel.isMuncul); }, 292, 100},
    // The grass right of the garden's fence, above where its pause panel
    // stands; the pen's barn wall, or the pasture below the pause panel.
    {[] { return currLevelName == LEV_GARDEN; }, 580, 122},
    {[] { return inPen() && up(bgPanelInGame.isMuncul); }, 292, 614},
    {inPen, 292, 196},
    // Over the hedge right of the battle's top panel while a hint stands
    // in the grass below the field.
    {hintBelowTheField, 510, 4},
    // The main menu: the sea below the hill, between the boat and the
    // boss, clear of every house; under a player or options panel, which
    // stands over that sea, the harbour's foot below the houses' rows.
    {menuPanelUp, 575, 712},
    {[] { return currLevelName == LEV_MAINMENU; }, 352, 440},
    // The battle: the grass between the field's last row and the bottom
    // bar's buttons.
    {[] { return true; }, kBattleX, kBattleY},
};

const NoticePlace& placeNow() {
  for (const NoticePlace& p : kPlaces)
    if (p.holds()) return p;
  return kPlaces[std::size(kPlaces) - 1];
}
}  // namespace

const AssetRow& saveNoticeRow() { return kNotice; }
const AssetRow& saveNoticesRow() { return kOthers; }

void drawSaveFailureNotice() {
  // One notice at a time, the worst for the player's progress first.
  const AssetRow* row = &kOthers;
  int cell = 0;
  const SaveFolderState folder = saveFolderState();
  if (folder == SaveFolderState::TakenByAnother) {
    cell = kTakenCell;
  } else if (!failedSaveShown().empty()) {
    row = &kNotice;
  } else if (folder == SaveFolderState::Unlocked) {
    cell = kUnlockedCell;
  } else if (optionsSaveFailed() && g_optionsFrames < kOptionsFrames && currLevelName != LEV_SPLASH) {
    ++g_optionsFrames;
    cell = kOptionsCell;
  } else {
    return;
  }
  const int picture = loadAssetRowIfEmpty(*row);
  const NoticePlace& at = placeNow();
  gfxSetRotation(0.0f);
  gfxSetScale(1.0f, 1.0f);
  gfxSetBlend(BLEND_ALPHA);
  gfxSetColor(255, 255, 255);
  gfxSetAlpha(1.0f);
  gfxDrawImage(picture, static_cast<float>(wideOffsetX()) + at.x, at.y, cell);
}
