// The loading screen between scenes: a counter to 100 with six progress
// marks, the scene switch at a random count, and the first-run variant that
// loads the shared pictures and sounds and builds every panel step by step.
#include "frontend/loading_screen.h"

#include <string>

#include "battle/control/battle_frame.h"
#include "battle/control/hud.h"
#include "battle/panels/game_over.h"
#include "battle/panels/pause_panel.h"
#include "battle/panels/tutorial.h"
#include "battle/panels/weapon_choice.h"
#include "frontend/main_menu.h"
#include "frontend/options_panel.h"
#include "frontend/options_panel_frame.h"
#include "frontend/profile_menus.h"
#include "persist/options.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/progress_slots.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/flow.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "persist/check_value.h"

// The one loading-screen state that init, update, updateLoadingAsset, ImageKontrol and the marks
// all read and write; TLoadingScreenMark::Generate places each mark from its x, y and background
// picture.
TBgLoadingScreen bgLoadingScreen;
// The six progress marks, rebuilt on every generateLoadingScreen and emptied when the loading
// pictures are unloaded.
TList<TLoadingScreenMark> loadingScreenMark_List;
// Starts at 1 so the first loading screen uses the black first-run pictures and reads the options.
// updateLoadingScreen sets it to 0 as soon as the first-run asset work has ended, then swaps in
// the regular pictures.
int isFirstLoadingScreen = 1;
// The scene that goToLoadingScreen left, kept after currLevelName is switched to LEV_LOADING.
int loadingFromScene = 0;

namespace {

// The loading screen's own pictures, loaded only while their slot is empty.
int& imageLoadingBG = assetSlot("imageLoadingBG");
// These slot references stay bound for the program's life; ImageKontrol reads them after each load
// to get the handles it draws.
int& imageLoadingLeft = assetSlot("imageLoadingLeft");
int& imageLoadingRight = assetSlot("imageLoadingRight");
int& imageLoadingBoard = assetSlot("imageLoadingBoard");
int& imageLoadingMark = assetSlot("imageLoadingMark");
// The first-run black background and the regular background below share the slot "imageLoadingBG".
// Since loads only fill an empty slot, the black picture must be released before the regular one
// can take the slot, which the unload at the end of the first run does.
constexpr AssetRow kFirstRunBG{"./images//loading/BlackBG.jpg", "imageLoadingBG", 1024, 768, 1, IMG_FILTERED};
// The board drawn only on the first-run screen; it gets a middle handle in init.
constexpr AssetRow kFirstRunBoard{"./images//loading/loading_screen_asset.png", "imageLoadingBoard", 0, 0, 0,
                                  IMG_FILTERED};
// The regular background, loaded only once the first run has ended and its black picture is gone.
constexpr AssetRow kLoadingBG{"./images//loading/loading_screen.jpg", "imageLoadingBG", 0, 0, 0, IMG_FILTERED};
// The two side pictures are loaded only for the wide layout (kind 2).
constexpr AssetRow kLoadingLeft{"./images//loading/loading_screen_left.jpg", "imageLoadingLeft", 0, 0, 0,
                                IMG_FILTERED};
constexpr AssetRow kLoadingRight{"./images//loading/loading_screen_right.jpg", "imageLoadingRight", 0, 0, 0,
                                 IMG_FILTERED};
// The progress-mark picture, loaded in both variants.
constexpr AssetRow kLoadingMark{"./images//loading/loading_screen_light.png", "imageLoadingMark", 0, 0, 0,
                                IMG_FILTERED};
// Every row the loading screen owns, so Unload releases them all at once and
// forEachLoadingScreenRow can report them.
constexpr AssetRow kOwnPictures[] = {kFirstRunBG, kFirstRunBoard, kLoadingBG, kLoadingLeft, kLoadingRight,
                                     kLoadingMark};

// Short names for the image flags so the table rows stay on one line: plain filtered, or masked
// and filtered.
constexpr int F = IMG_FILTERED;
constexpr int MF = IMG_MASKED | IMG_FILTERED;

// Which of the two battle-button pictures a list entry is.
enum Pick { PICK_ALWAYS, PICK_MORE_BATTLE, PICK_STORY };

// One row of the first-run tables: the list letter it loads with, the asset row itself, and
// whether the battle-unlock state selects it.
struct ListAsset {
  char list;
  AssetRow row;   // its slot named by the owner of the handle
  // PICK_ALWAYS rows load in any state; the other two are chosen by picked().
  Pick pick;
};

// Lists A to I of the first-run loading, in loading order.
constexpr ListAsset kListAssets[] = {
    {'A', {"./images//mainmenu/MenuUtamaBG.jpg", "MenuUtamaBG", 1024, 768, 1, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/MenuUtamaBG_Kiri.jpg", "MenuUtamaBG_Kiri", 168, 768, 1, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/MenuUtamaBG_Kanan.jpg", "MenuUtamaBG_Kanan", 168, 768, 1, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/GameTitleLoading.png", "GameTitleLoading", 550, 200, 45, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/GameTitle.png", "GameTitle", 550, 200, 1, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/newItem_notif.png", "newItem_notif", 40, 40, 1, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/btnBattleMore.png", "btnBattleMore", 139, 61, 2, F}, PICK_MORE_BATTLE},
    {'A', {"./images//mainmenu/btnBattle.png", "btnBattle", 139, 61, 2, F}, PICK_STORY},
    {'A', {"./images//mainmenu/btnNightmare.png", "btnNightmare", 145, 52, 3, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/btnHarvest.png", "btnHarvest", 141, 53, 3, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/btnDefense.png", "btnDefense", 142, 53, 3, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/btnCatapultDef.png", "btnCatapultDef", 143, 54, 3, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/btnBoarMania.png", "btnBoarMania", 138, 54, 3, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/btnUnlimited.png", "btnUnlimited", 138, 60, 3, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/btnBonus.png", "btnBonus", 133, 51, 3, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/btnExtraGames.png", "btnExtraGames", 83, 64, 3, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/btnSpecialGames.png", "btnSpecialGames", 79, 69, 3, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/btnChangePlayer.png", "btnChangePlayer", 235, 86, 2, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/btnOption.png", "btnOption", 133, 58, 2, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/btnExit.png", "btnExit", 108, 45, 2, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/btnBawahText.png", "btnBawahText", 74, 28, 8, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox1_1.png", "animBox1_1", 112, 91, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox1_2.png", "animBox1_2", 112, 91, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox2_1.png", "animBox2_1", 116, 97, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox2_2.png", "animBox2_2", 116, 97, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox3_1.png", "animBox3_1", 128, 88, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox3_2.png", "animBox3_2", 128, 88, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox4_1.png", "animBox4_1", 123, 94, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox4_2.png", "animBox4_2", 123, 94, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox5_1.png", "animBox5_1", 160, 99, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox5_2.png", "animBox5_2", 160, 99, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox6_1.png", "animBox6_1", 126, 101, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox6_2.png", "animBox6_2", 126, 101, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox7_1.png", "animBox7_1", 125, 99, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox7_2.png", "animBox7_2", 125, 99, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox8_1.png", "animBox8_1", 145, 97, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/box/animBox8_2.png", "animBox8_2", 145, 97, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/MainMenu_Ship.png", "MainMenu_Ship", 300, 200, 1, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/animSmoke.png", "animSmoke", 79, 69, 100, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/animBoat.png", "animBoat", 146, 56, 50, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/animWaterSpark.png", "animWaterSpark", 373, 66, 35, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/animBoss_Idle_1.png", "animBoss_Idle_1", 355, 499, 40, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/animBoss_Act_1.png", "animBoss_Act_1", 435, 571, 20, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/animTroop_Idle_1.png", "animTroop_Idle_1", 472, 375, 10, F}, PICK_ALWAYS},
    {'A', {"./images//mainmenu/animTroop_Act_1.png", "animTroop_Act_1", 472, 442, 7, F}, PICK_ALWAYS},
    {'A', {"./images/ButtonSet1.png", "ButtonSet1", 139, 44, 44, F}, PICK_ALWAYS},
    {'B', {"./images//defender/animDefender_1.png", "animDefender_1", 142, 106, 20, MF}, PICK_ALWAYS},
    {'B', {"./images//defender/animDefender_timerBG.png", "animDefender_timerBG", 10, 60, 1, MF}, PICK_ALWAYS},
    {'B', {"./images//defender/animDefender_timerFill.png", "animDefender_timerFill", 10, 60, 1, MF}, PICK_ALWAYS},
    {'B', {"./images//kurcaci/btnKurcaci.png", "btnKurcaci", 64, 76, 30, F}, PICK_ALWAYS},
    {'B', {"./images//kurcaci/animKurcaci_Idle_1.png", "animKurcaci_Idle_1", 42, 73, 8, MF}, PICK_ALWAYS},
    {'B', {"./images//kurcaci/animKurcaci_Harvest_1.png", "animKurcaci_Harvest_1", 42, 73, 11, MF}, PICK_ALWAYS},
    {'B', {"./images//kurcaci/animKurcaci_Walk_Up.png", "animKurcaci_Walk_Up", 42, 73, 8, MF}, PICK_ALWAYS},
    {'B', {"./images//kurcaci/animKurcaci_Walk_Down.png", "animKurcaci_Walk_Down", 42, 73, 8, MF}, PICK_ALWAYS},
    {'B', {"./images//kurcaci/animKurcaci_Walk_Side.png", "animKurcaci_Walk_Side", 42, 73, 8, MF}, PICK_ALWAYS},
    {'B', {"./images//kurcaci/animKurcaci_Walk_Side_Up.png", "animKurcaci_Walk_Side_Up", 42, 73, 8, MF}, PICK_ALWAYS},
    {'B', {"./images//kurcaci/animKurcaci_Walk_Side_Down.png", "animKurcaci_Walk_Side_Down", 42, 73, 8, MF}, PICK_ALWAYS},
    {'B', {"./images//power/itemDropPower_1.png", "itemDropPower_1", 70, 96, 30, F}, PICK_ALWAYS},
    {'B', {"./images//power/itemDropPower_2.png", "itemDropPower_2", 96, 112, 30, F}, PICK_ALWAYS},
    {'B', {"./images//power/itemDropPower_3.png", "itemDropPower_3", 91, 96, 30, F}, PICK_ALWAYS},
    {'B', {"./images//panel/weaponselect/panelPilihSenjata_BG.png", "panelPilihSenjata_BG", 690, 600, 1, F}, PICK_ALWAYS},
    {'B', {"./images//panel/weaponselect/btnUnlockedWeapon.png", "btnUnlockedWeapon", 108, 102, 24, F}, PICK_ALWAYS},
    {'B', {"./images//panel/weaponselect/weaponSelect_btnClose.png", "weaponSelect_btnClose", 120, 40, 2, F}, PICK_ALWAYS},
    {'B', {"./images//panel/weaponselect/weaponSelect_btnBio.png", "weaponSelect_btnBio", 120, 40, 1, F}, PICK_ALWAYS},
    {'B', {"./images//panel/weaponselect/btnPanelPilihSenjata.png", "btnPanelPilihSenjata", 248, 40, 2, F}, PICK_ALWAYS},
    {'B', {"./images//panel/weaponselect/weaponSelect_btnArrow.png", "weaponSelect_btnArrow", 45, 54, 2, F}, PICK_ALWAYS},
    {'C', {"./images/menuMenuInGamePanel.png", "menuMenuInGamePanel", 400, 450, 1, F}, PICK_ALWAYS},
    {'C', {"./images/btnResume.png", "btnResume", 223, 57, 2, F}, PICK_ALWAYS},
    {'C', {"./images/menuOptionPanel.png", "menuOptionPanel", 400, 450, 1, MF}, PICK_ALWAYS},
    {'C', {"./images/menuOptionCheckBox.png", "menuOptionCheckBox", 31, 31, 2, MF}, PICK_ALWAYS},
    {'C', {"./images/menuOptionSliderMover.png", "menuOptionSliderMover", 20, 24, 1, MF}, PICK_ALWAYS},
    {'C', {"./images/menuProfilPanel.png", "menuProfilPanel", 400, 560, 1, F}, PICK_ALWAYS},
    {'C', {"./images/menuProfilSelectionMark.png", "menuProfilSelectionMark", 313, 22, 2, F}, PICK_ALWAYS},
    {'C', {"./images/menuProfil_Btn.png", "menuProfil_Btn", 122, 43, 4, F}, PICK_ALWAYS},
    {'C', {"./images/menuProfil_NewPlayer_Panel.png", "menuProfil_NewPlayer_Panel", 400, 272, 1, F}, PICK_ALWAYS},
    {'C', {"./images/menuProfil_Delete_Panel.png", "menuProfil_Delete_Panel", 400, 272, 1, F}, PICK_ALWAYS},
    {'D', {"./images//interface/panelBawahNamaLevel.png", "panelBawahNamaLevel", 128, 15, 18, F}, PICK_ALWAYS},
    {'D', {"./images//interface/Font1.png", "Font1", 15, 17, 10, F}, PICK_ALWAYS},
    {'D', {"./images//interface/Font1_xSign.png", "Font1_xSign", 15, 17, 1, F}, PICK_ALWAYS},
    {'D', {"./images//interface/fontLevel0_9.png", "fontLevel0_9", 16, 15, 11, F}, PICK_ALWAYS},
    {'D', {"./images//interface/fontLevel1_10.png", "fontLevel1_10", 27, 15, 10, F}, PICK_ALWAYS},
    {'D', {"./images//interface/fontScore.png", "fontScore", 23, 31, 10, F}, PICK_ALWAYS},
    {'D', {"./images//interface/fontMoney.png", "fontMoney", 28, 30, 10, F}, PICK_ALWAYS},
    {'D', {"./images//interface/animPanenBuah_Nilai.png", "animPanenBuah_Nilai", 44, 15, 5, F}, PICK_ALWAYS},
    {'D', {"./images//interface/btnMenu.png", "btnMenu", 80, 59, 2, F}, PICK_ALWAYS},
    {'D', {"./images//interface/targetTanam_Done.png", "targetTanam_Done", 26, 24, 1, F}, PICK_ALWAYS},
    {'D', {"./images//interface/timerFill.png", "timerFill", 182, 18, 3, F}, PICK_ALWAYS},
    {'D', {"./images//interface/timerStar.png", "timerStar", 17, 18, 2, F}, PICK_ALWAYS},
    {'D', {"./images//interface/timerFrame.png", "timerFrame", 200, 30, 1, F}, PICK_ALWAYS},
    {'D', {"./images//effect/effGetFruit.png", "effGetFruit", 115, 92, 14, F}, PICK_ALWAYS},
    {'E', {"./images//power/animPower_1.png", "animPower_1", 156, 116, 24, F}, PICK_ALWAYS},
    {'E', {"./images//power/animPower_2.png", "animPower_2", 156, 116, 24, F}, PICK_ALWAYS},
    {'E', {"./images//power/animPower_3_Rock.png", "animPower_3_Rock", 80, 80, 1, MF}, PICK_ALWAYS},
    {'E', {"./images//power/animPower_3_Fire.png", "animPower_3_Fire", 81, 70, 60, F}, PICK_ALWAYS},
    {'E', {"./images//power/animPower_3_Shadow.png", "animPower_3_Shadow", 50, 11, 60, F}, PICK_ALWAYS},
    {'E', {"./images//power/powerMark.png", "powerMark", 80, 80, 1, F}, PICK_ALWAYS},
    {'E', {"./images//interface/curPower_1.png", "curPower_1", 64, 64, 1, F}, PICK_ALWAYS},
    {'E', {"./images//interface/curPower_2.png", "curPower_2", 64, 64, 1, F}, PICK_ALWAYS},
    {'E', {"./images//interface/curPower_3.png", "curPower_3", 64, 64, 1, MF}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_BG.png", "Statistik_BG", 720, 500, 1, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_DollarSign_1.png", "Statistik_DollarSign_1", 30, 30, 1, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_DollarSign_2.png", "Statistik_DollarSign_2", 30, 30, 1, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_Star.png", "Statistik_Star", 60, 60, 1, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_Star1.png", "Statistik_Star1", 60, 60, 1, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_Star2.png", "Statistik_Star2", 60, 60, 1, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_BigStarSpin.png", "Statistik_BigStarSpin", 258, 258, 28, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_SmallStarSpin.png", "Statistik_SmallStarSpin", 114, 113, 28, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_LightEff.png", "Statistik_LightEff", 144, 72, 10, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_Font_1.png", "Statistik_Font_1", 17, 18, 10, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_Font_2.png", "Statistik_Font_2", 19, 19, 10, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_Font_3.png", "Statistik_Font_3", 28, 31, 10, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/btnNext.png", "btnNext", 139, 44, 2, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_PanelNoLevel_BG.png", "Statistik_PanelNoLevel_BG", 107, 38, 2, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_PanelNoLevel_Nomor.png", "Statistik_PanelNoLevel_Nomor", 76, 38, 10, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_PanelNoLevel_Nomor_BW.png", "Statistik_PanelNoLevel_Nomor_BW", 76, 38, 10, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_PanelNoLevel_Nomor2.png", "Statistik_PanelNoLevel_Nomor2", 76, 38, 10, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_PanelNoLevel_Nomor_BW2.png", "Statistik_PanelNoLevel_Nomor_BW2", 76, 38, 10, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_PanelNoLevel_Nomor3.png", "Statistik_PanelNoLevel_Nomor3", 76, 38, 10, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_PanelNoLevel_Nomor_BW3.png", "Statistik_PanelNoLevel_Nomor_BW3", 76, 38, 10, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_PanelNoLevel_Nomor4.png", "Statistik_PanelNoLevel_Nomor4", 76, 38, 10, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_PanelNoLevel_Nomor_BW4.png", "Statistik_PanelNoLevel_Nomor_BW4", 76, 38, 10, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_PanelNoLevel_Nomor5.png", "Statistik_PanelNoLevel_Nomor5", 76, 38, 10, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_PanelNoLevel_Nomor_BW5.png", "Statistik_PanelNoLevel_Nomor_BW5", 76, 38, 10, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_PanelBawah_Boar.png", "Statistik_PanelBawah_Boar", 76, 38, 6, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_Star_Silver.png", "Statistik_Star_Silver", 60, 60, 1, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_Star1_Silver.png", "Statistik_Star1_Silver", 60, 60, 1, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_Star2_Silver.png", "Statistik_Star2_Silver", 60, 60, 1, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_BigStarSpin_Silver.png", "Statistik_BigStarSpin_Silver", 258, 258, 28, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_SmallStarSpin_Silver.png", "Statistik_SmallStarSpin_Silver", 114, 113, 28, F}, PICK_ALWAYS},
    {'F', {"./images//statistik/Statistik_TextNextLevel.png", "Statistik_TextNextLevel", 300, 60, 1, F}, PICK_ALWAYS},
    {'G', {"./sounds//bgm/backSound_waiting.ogg", "backSound_waiting", 0, 0, 0, SND_LOOP}, PICK_ALWAYS},
    {'G', {"./sounds//bgm/backSound_gameover.ogg", "backSound_gameover", 0, 0, 0, 0}, PICK_ALWAYS},
    {'G', {"./sounds//bgm/backSound_ending.ogg", "backSound_ending", 0, 0, 0, 0}, PICK_ALWAYS},
    {'G', {"./sounds//bgm/backSound_levelcomplete.ogg", "backSound_levelcomplete", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/menubutton_rollover1.ogg", "menubutton_rollover1", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/menubutton_rollover2.ogg", "menubutton_rollover2", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/common/button1.ogg", "button1", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/common/select.ogg", "select", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/main/take.ogg", "take", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/main/put.ogg", "put", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/main/drop.ogg", "drop", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/main/takeFruit.ogg", "takeFruit", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/main/flystone.ogg", "flystone", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/main/popup_tutorial.ogg", "popup_tutorial", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/main/dotReady.ogg", "dotReady", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/main/go.ogg", "go", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/main/plantDie.ogg", "plantDie", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/main/trapPig.ogg", "trapPig", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/main/target1.ogg", "target1", 0, 0, 0, 0}, PICK_ALWAYS},
    {'H', {"./sounds//sfx/main/targetComplete.ogg", "targetComplete", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/enemy/sirene1.ogg", "sirene1", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/enemy/sireneWave.ogg", "sireneWave", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/enemy/pigsnif1.ogg", "pigsnif1", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/enemy/pigsnif2.ogg", "pigsnif2", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/enemy/pigAttackPlant.ogg", "pigAttackPlant", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/enemy/pigDie.ogg", "pigDie", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/enemy/pigfalling.ogg", "pigfalling", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/enemy/pigBurning.ogg", "pigBurning", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/enemy/beatPig.ogg", "beatPig", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/stat/countButton.ogg", "countButton", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/stat/countStar.ogg", "countStar", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/stat/countNumber.ogg", "countNumber", 0, 0, 0, SND_LOOP}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/stat/countValue.ogg", "countValue", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/stat/countTotal.ogg", "countTotal", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/stat/star.ogg", "star", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/gameover/kambingjatuh.ogg", "kambingjatuh", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/gameover/ayamjatuh.ogg", "ayamjatuh", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/gameover/lemparayamkambing.ogg", "lemparayamkambing", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/power/fireball_drop.ogg", "fireball_drop", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/power/fireball_rolling.ogg", "fireball_rolling", 0, 0, 0, SND_LOOP}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/power/bomb_explode.ogg", "bomb_explode", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/power/trapPig.ogg", "trapPig_power", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/main/title_farrowfield.ogg", "title_farrowfield", 0, 0, 0, 0}, PICK_ALWAYS},
    {'I', {"./sounds//sfx/main/collector_movement.ogg", "collector_movement", 0, 0, 0, 0}, PICK_ALWAYS},
};

// Decides whether a row belongs in the current state: exactly one of the two battle-button
// pictures is picked, btnBattleMore when moreBattleUnlocked equals MARK_MORE_BATTLE and btnBattle
// otherwise; every other row is always picked.
bool picked(const ListAsset& a) {
  bool more = moreBattleUnlocked == MARK_MORE_BATTLE;
  if (a.pick == PICK_MORE_BATTLE) return more;
  if (a.pick == PICK_STORY) return !more;
  return true;
}


// Horizontal offset of progress mark 1..6 from the first mark's position; any other number gives
// 0. Example: mark 4 sits 135 pixels right of mark 1.
float markOffset(int tipe) {
  static constexpr float kOffsets[] = {0, 44, 88, 135, 179, 226};
  return tipe >= 1 && tipe <= 6 ? kOffsets[tipe - 1] : 0.0f;
}

// The switch for the title's chosen target, at the random count.
void switchToTarget() {
  // gameTitle.levelSelected holds the scene to enter; goToLoadingScreen fills it with the scene
  // being left when nothing was chosen.
  int target = gameTitle.levelSelected;
  // The garden and the three pens are entered directly by scene id.
  if (target == LEV_GARDEN || target == LEV_RANCH_HENHOUSE || target == LEV_RANCH_SHEEPFOLD ||
      target == LEV_RANCH_COWHOUSE) {
    gameFlow.gotoScene(target);
  } else if (target == LEV_MAINMENU) {
    gameFlow.returnToMainMenu();
  } else if (resumeLevelName == LEV_UTAMA && resumeState == 3) {
    GetIsLoadLevel();
    gameFlow.continueLevel(CONTINUE_NEXT);
  } else {
    // Any other target starts a level from the menu under LEV_UTAMA; startLevelFromMenu is
    // expected to move currLevelName on, which the check below relies on.
    currLevelName = LEV_UTAMA;
    startLevelFromMenu();
    // Nothing was entered (a stored position the table knows no way on
    // from): a battle that was never set up must not start; go home instead.
    if (currLevelName == LEV_UTAMA) {
      currLevelName = LEV_LOADING;
      gameFlow.returnToMainMenu();
    }
  }
}

}  // namespace

// Loads every picked row of one list into its slot if the slot is still empty, and releases the
// unpicked battle button if it is loaded, so a changed unlock swaps the two pictures.
void loadLoadingList(char list) {
  // Garbage is collected once at the end, and only when something was actually released, so a
  // plain load pass costs no collection.
  bool released = false;
  for (const auto& a : kListAssets) {
    if (a.list != list) continue;
    // Loaded already (start-up or a loader): that handle is kept.
    if (picked(a)) loadAssetRowIfEmpty(a.row);
    // The battle button the unlock no longer picks goes.
    else if (releaseAssetRow(a.row)) released = true;
  }
  if (released) rtCollectGarbage();
}

// Finds a list row by slot name with a linear search and returns the first match, or nullptr when
// no list row has that slot. The screen's own pictures are not searched.
const AssetRow* loadingListRow(std::string_view slot) {
  for (const auto& a : kListAssets)
    if (a.row.slot == slot) return &a.row;
  return nullptr;
}

// Releases every loaded row of one list except the shared button strip, collecting garbage once
// only if anything was freed. Rows of other lists and the screen's own pictures are untouched.
void releaseLoadingList(char list) {
  bool any = false;
  for (const auto& a : kListAssets) {
    // The shared button strip stays: the pause, game-over and statistics
    // panels draw from it in the battle, the garden and the pens.
    if (a.row.slot == "ButtonSet1") continue;
    if (a.list == list && releaseAssetRow(a.row)) any = true;
  }
  if (any) rtCollectGarbage();
}

// Calls fn on every list row, picked or not, then on the six own pictures, so both rows sharing
// the "imageLoadingBG" slot are visited.
void forEachLoadingScreenRow(const std::function<void(const AssetRow&)>& fn) {
  for (const auto& a : kListAssets) fn(a.row);
  for (const auto& r : kOwnPictures) fn(r);
}

// The number of rows the current unlock state would load for a list: list A counts one battle
// button, not both.
int loadingListSize(char list) {
  int n = 0;
  for (const auto& a : kListAssets)
    if (a.list == list && picked(a)) ++n;
  return n;
}

// Counts the rows of a list whose slot currently holds a non-zero handle. Unlike loadingListSize
// it does not check picked(), so it looks at both battle-button rows of list A.
int loadingListLoaded(char list) {
  int n = 0;
  for (const auto& a : kListAssets)
    if (a.list == list && assetSlotValue(std::string(a.row.slot)) != 0) ++n;
  return n;
}

// kind 2 is the wide layout and 1 the narrow one. Load takes the first-run or the regular pictures
// depending on isFirstLoadingScreen, and the mark in both cases; Unload drops the marks and every
// own picture and zeroes the handles this screen keeps.
void TBgLoadingScreen::ImageKontrol(int kind, AssetAction mode) {
  if (mode == AssetAction::Load) {
    // The first run loads the black background and the board; the regular run loads its background
    // and, in the wide layout, its two sides.
    if (isFirstLoadingScreen == 1) {
      loadAssetRowIfEmpty(kFirstRunBG);
      if (kind == 2) {
        // One black picture serves all three parts.
        imageWSKiri = imageLoadingBG;
        imageWSKanan = imageLoadingBG;
      }
      loadAssetRowIfEmpty(kFirstRunBoard);
    } else {
      loadAssetRowIfEmpty(kLoadingBG);
      if (kind == 2) {
        loadAssetRowIfEmpty(kLoadingLeft);
        loadAssetRowIfEmpty(kLoadingRight);
        imageWSKiri = imageLoadingLeft;
        imageWSKanan = imageLoadingRight;
      }
    }
    loadAssetRowIfEmpty(kLoadingMark);
  } else if (mode == AssetAction::Unload) {
    loadingScreenMark_List.clear();
    // The field's middle stands in for a released loading picture only.
    if (imageBGCurrent != 0 && imageBGCurrent == imageLoadingBG) imageBGCurrent = imageBGDefault;
    for (const auto& r : kOwnPictures) releaseAssetRow(r);
    // The handles are zeroed so that neither draw nor a later init keeps using pictures that were
    // just released.
    image = imageWSKiri = imageWSKanan = imageBoard = 0;
    // Collected unconditionally, since the rows above were released whether or not they were
    // loaded.
    rtCollectGarbage();
  }
}

// Loads the pictures for the current layout, then resets the counter and the switch count. The
// switch count defaults to 50 and is overwritten by generateLoadingScreen. The board exists only
// on the first run.
void TBgLoadingScreen::init(float px, float py) {
  ImageKontrol(isWideScreen == 1 ? 2 : 1, AssetAction::Load);
  x = px;
  y = py;
  image = imageLoadingBG;
  imageBGCurrent = image;
  counterLoading = 0;
  // init always starts in the plain variant; updateLoadingScreen runs updateLoadingAsset only
  // while this is non-zero.
  isLoadingAssetFirstRT = 0;
  angkaLakukanLoading = 50;
  xBoard = yBoard = 0;
  imageBoard = 0;
  if (isFirstLoadingScreen == 1) {
    imageBoard = imageLoadingBoard;
    if (imageBoard) imgMidHandle(imageBoard);
    // The board's middle is placed relative to the background's centre. Example: a 1024 by 768
    // background at (0, 0) puts it at (529, 663).
    xBoard = x + static_cast<float>(imgWidth(image)) / 2.0f + 17.0f;
    yBoard = y + static_cast<float>(imgHeight(image)) / 2.0f + 279.0f;
  }
}

// Shows every mark of number n; marks are created hidden and never hidden again until the list is
// rebuilt.
void TBgLoadingScreen::MarkMuncul(int n) {
  for (auto m : loadingScreenMark_List)
    if (m->tipe == n) m->isDraw = 1;
}

// Draws the middle picture, then the wide sides at the left edge and at wideRightX, then the board
// if any; the marks are drawn afterwards by updateLoadingScreen, so they lie on top.
void TBgLoadingScreen::draw() {
  gfxDrawImage(image, x, y, 0);
  if (isWideScreen == 1) {
    gfxDrawImage(imageWSKiri, 0, 0, 0);
    gfxDrawImage(imageWSKanan, static_cast<float>(wideRightX()), 0, 0);
  }
  if (imageBoard) gfxDrawImage(imageBoard, xBoard, yBoard, 0);
}

// One frame of the regular screen. The count rises by one per frame up to 100, marks appear at
// fixed counts, the scene switch fires at the random count, and count 100 runs its settling branch
// once.
void TBgLoadingScreen::update() {
  if (counterLoading < 100) ++counterLoading;
  switch (counterLoading) {
    case 10: MarkMuncul(1); break;
    case 20: MarkMuncul(2); break;
    case 40: MarkMuncul(3); break;
    case 50: MarkMuncul(4); break;
    case 80: MarkMuncul(5); break;
    // Count 95 jumps straight to 99, so the next frame reaches 100. From start to that branch is
    // 96 frames, each at least 55 milliseconds long.
    case 95:
      MarkMuncul(6);
      counterLoading = 99;
      break;
    default: break;
  }
  // The switch count is always one of 20, 40, 50 or 80, so the switch happens on the same frame as
  // a mark appears and always before 100.
  if (counterLoading == angkaLakukanLoading) {
    switchToTarget();
  } else if (counterLoading == 100) {
    // A level queued during the switch takes effect at count 100 and the queue is cleared.
    // Otherwise a scene still named LEV_LOADING means nothing was entered.
    if (pendingLevelName != 0) {
      currLevelName = pendingLevelName;
      pendingLevelName = 0;
    } else if (currLevelName == LEV_LOADING) {
      // The switch entered nothing (no next level): rather than wait here
      // for ever, go back to the main menu.
      gameFlow.returnToMainMenu();
    }
    // Moving to 101 makes the settling branch run once: the count no longer rises and no case
    // matches it.
    counterLoading = 101;
  }
  draw();
}

// One batch of the start-up work per count, in the game's order.
void TBgLoadingScreen::updateLoadingAsset() {
  // Same pacing as update, one step per frame, with the empty counts between batches spreading the
  // work so the marks and screen keep being drawn.
  if (counterLoading < 100) ++counterLoading;
  switch (counterLoading) {
    // The last profile is selected first, before any list is loaded.
    case 1: selectLastProfile(); break;
    case 2: MarkMuncul(1); break;
    case 5: loadLoadingList('A'); break;
    case 8: loadLoadingList('B'); break;
    case 11: loadLoadingList('C'); break;
    case 18: loadLoadingList('D'); break;
    case 20: MarkMuncul(2); break;
    case 21: loadLoadingList('E'); break;
    case 26: loadLoadingList('F'); break;
    case 30: MarkMuncul(3); break;
    case 34: loadLoadingList('G'); break;
    case 37: loadLoadingList('H'); break;
    case 40: MarkMuncul(4); break;
    case 45: loadLoadingList('I'); break;
    case 50: MarkMuncul(5); break;
    case 51:
      // The level is reset and the title set up before the main-menu entities and tooltips are
      // built in the same frame.
      resetLevel(currLevel, currSublevel);
      gameTitle.Init();
      generateMainMenuEnt();
      generateToolTipsBtnMenuUtama();
      break;
    case 52:
      // All panels are built in one frame before count 55 loads the option values into them.
      generatePanelMenuOption();
      generatePanelInGame();
      generatePanelUtama();
      generatePanelMenuProfile();
      generateBtnMenuUtama();
      break;
    case 53:
      TTutorAnimPanah::Generate();
      generatePanelPilihSenjata();
      generatePanelGameOver();
      break;
    case 54:
      // Options, the profile list and the open profile are read here, after the panels exist and
      // before the option panel is loaded at count 55.
      initOption();
      initProfileList();
      openProfile();
      break;
    case 55:
      loadPanelMenuOption();
      refreshProfileMarks();
      break;
    // The main-menu pictures are loaded last, after every list and panel.
    case 56: ImageKontrolMainMenu(AssetAction::Load); break;
    // Count 60 shows the last mark and jumps to 100, so the batch work takes 60 frames in all.
    case 60:
      MarkMuncul(6);
      counterLoading = 100;
      break;
    default: break;
  }
  // At 100 the first-run flag is cleared and the count moves to 101. updateLoadingScreen sees the
  // cleared flag after this frame and ends the first run.
  if (counterLoading == 100 && isLoadingAssetFirstRT == 1) {
    counterLoading = 101;
    isLoadingAssetFirstRT = 0;
  }
  draw();
}

// Creates a hidden mark of number tipe, appends it to the mark list and returns the same shared
// pointer. It reads bgLoadingScreen's position and picture, so init must have run first.
std::shared_ptr<TLoadingScreenMark> TLoadingScreenMark::Generate(int tipe) {
  auto m = std::make_shared<TLoadingScreenMark>();
  m->image = imageLoadingMark;
  // The handle is set at the bottom centre so the mark stands on its y. Every mark shares this
  // image, so each call sets the same handle again.
  if (m->image)
    imgSetHandle(m->image, static_cast<float>(imgWidth(m->image)) / 2.0f,
                 static_cast<float>(imgHeight(m->image)));
  m->tipe = tipe;
  m->isDraw = 0;
  const TBgLoadingScreen& bg = bgLoadingScreen;
  // Example: with a 1024 by 768 background at (0, 0), mark 3 lands at x = 512 - 96 + 88 = 504 and
  // y = 384 + 327 = 711.
  m->y = bg.y + static_cast<float>(imgHeight(bg.image)) / 2.0f + 327.0f;
  m->x = bg.x + static_cast<float>(imgWidth(bg.image)) / 2.0f - 96.0f + markOffset(tipe);
  loadingScreenMark_List.addLast(m);
  return m;
}

// A mark draws only once MarkMuncul has shown it; the list keeps drawing it every frame after
// that.
void TLoadingScreenMark::update() {
  if (isDraw == 1) gfxDrawImage(image, x, y, 0);
}

// Kinds 1 and 2 stop the sound effects and unload every asset. Kind 2 also stops the music, and
// kind 1 does so only when stopMusic is non-zero. Kind 3 stops music and effects but unloads
// nothing; any other kind stops neither.
void goToLoadingScreen(int kind, int stopMusic) {
  if (kind == 1 || kind == 2) {
    if (kind == 2 || stopMusic != 0) sndStopChannel(bgmChannel);
    stopAllSFX();
    gameFlow.unloadAllAssets();
  } else if (kind == 3) {
    sndStopChannel(bgmChannel);
    stopAllSFX();
  }
  // Leaving a scene with nothing chosen makes that scene the target. Example: leaving LEV_GARDEN
  // with levelSelected 0 sets it to LEV_GARDEN, so switchToTarget goes back to the garden; leaving
  // the main menu keeps 0.
  if (gameTitle.levelSelected == 0 && currLevelName != LEV_MAINMENU) gameTitle.levelSelected = currLevelName;
  loadingFromScene = currLevelName;
  // The scene is renamed only after it has been recorded in loadingFromScene and possibly
  // levelSelected.
  currLevelName = LEV_LOADING;
  generateLoadingScreen();
}

// Order matters: options on the first run, then the marks are emptied, then init loads the
// pictures, then the marks are made from the loaded mark picture and the background's size, and
// last the switch count is drawn.
void generateLoadingScreen() {
  // Tab and right Alt with Enter reach the options from the very first
  // loading frame: the stops the file holds must be read before any hotkey
  // can write the file.
  if (isFirstLoadingScreen == 1) loadOption();
  loadingScreenMark_List.clear();
  bgLoadingScreen.init(static_cast<float>(wideOffsetX()), 0.0f);
  for (int t = 1; t <= 6; ++t) TLoadingScreenMark::Generate(t);
  // Each switch count matches a count at which update shows a mark.
  static constexpr int kSwitchCounts[] = {20, 40, 50, 80};
  // The random draw from 1 to 4 picks one of the four counts, replacing the 50 that init set.
  bgLoadingScreen.angkaLakukanLoading = kSwitchCounts[sysRandomInt(1, 4) - 1];
}

// One loading frame: clear, run the active variant, draw the marks over it, poll hotkeys, wait 55
// milliseconds and flip.
void updateLoadingScreen() {
  gfxClearScreen();
  if (bgLoadingScreen.isLoadingAssetFirstRT != 0) bgLoadingScreen.updateLoadingAsset();
  else bgLoadingScreen.update();
  for (auto m : loadingScreenMark_List) m->update();
  gameFlow.hotKeys();
  // This fixed delay paces the count, so the regular screen's 96 frames take at least about 5.3
  // seconds.
  sysDelay(55);
  gfxFlip(1);
  // The first frame after the first-run work ends, the first-run flag is dropped and its pictures
  // released. The screen is then rebuilt with the regular pictures for a fresh count and switch,
  // and loadOption is not called again.
  if (bgLoadingScreen.isLoadingAssetFirstRT == 0 && isFirstLoadingScreen == 1) {
    isFirstLoadingScreen = 0;
    // The unload must come before generateLoadingScreen so the shared background slot is empty
    // when the regular background loads.
    bgLoadingScreen.ImageKontrol(isWideScreen == 1 ? 2 : 1, AssetAction::Unload);
    generateLoadingScreen();
  }
}
