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
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/input_dispatch.h"
#include "shell/level_control.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "persist/check_value.h"

TBgLoadingScreen bgLoadingScreen;
TList<TLoadingScreenMark> loadingScreenMark_List;
int isFirstLoadingScreen = 1;
int loadingFromScene = 0;

namespace {

// The loading screen's own pictures, loaded only while their handle is 0.
int imageLoadingBG = 0;
int imageLoadingLeft = 0;
int imageLoadingRight = 0;
int imageLoadingBoard = 0;
int imageLoadingMark = 0;

constexpr int F = IMG_FILTERED;
constexpr int MF = IMG_MASKED | IMG_FILTERED;

// Which of the two battle-button pictures a list entry is.
enum Pick { PICK_ALWAYS, PICK_MORE_BATTLE, PICK_STORY };

struct ListAsset {
  char list;
  const char* slot;   // the asset slot the handle lands in (the owners name it)
  const char* path;
  int cellW, cellH, cells;
  int flags;
  bool sound;
  bool loop;
  Pick pick;
};

// Lists A to I of the first-run loading, in loading order.
const ListAsset kListAssets[] = {
    {'A', "MenuUtamaBG", "./images//mainmenu/MenuUtamaBG.jpg", 1024, 768, 1, F, false, false, PICK_ALWAYS},
    {'A', "MenuUtamaBG_Kiri", "./images//mainmenu/MenuUtamaBG_Kiri.jpg", 168, 768, 1, F, false, false, PICK_ALWAYS},
    {'A', "MenuUtamaBG_Kanan", "./images//mainmenu/MenuUtamaBG_Kanan.jpg", 168, 768, 1, F, false, false, PICK_ALWAYS},
    {'A', "GameTitleLoading", "./images//mainmenu/GameTitleLoading.png", 550, 200, 45, F, false, false, PICK_ALWAYS},
    {'A', "GameTitle", "./images//mainmenu/GameTitle.png", 550, 200, 1, F, false, false, PICK_ALWAYS},
    {'A', "newItem_notif", "./images//mainmenu/newItem_notif.png", 40, 40, 1, F, false, false, PICK_ALWAYS},
    {'A', "btnBattleMore", "./images//mainmenu/btnBattleMore.png", 139, 61, 2, F, false, false, PICK_MORE_BATTLE},
    {'A', "btnBattle", "./images//mainmenu/btnBattle.png", 139, 61, 2, F, false, false, PICK_STORY},
    {'A', "btnNightmare", "./images//mainmenu/btnNightmare.png", 145, 52, 3, F, false, false, PICK_ALWAYS},
    {'A', "btnHarvest", "./images//mainmenu/btnHarvest.png", 141, 53, 3, F, false, false, PICK_ALWAYS},
    {'A', "btnDefense", "./images//mainmenu/btnDefense.png", 142, 53, 3, F, false, false, PICK_ALWAYS},
    {'A', "btnCatapultDef", "./images//mainmenu/btnCatapultDef.png", 143, 54, 3, F, false, false, PICK_ALWAYS},
    {'A', "btnBoarMania", "./images//mainmenu/btnBoarMania.png", 138, 54, 3, F, false, false, PICK_ALWAYS},
    {'A', "btnUnlimited", "./images//mainmenu/btnUnlimited.png", 138, 60, 3, F, false, false, PICK_ALWAYS},
    {'A', "btnBonus", "./images//mainmenu/btnBonus.png", 133, 51, 3, F, false, false, PICK_ALWAYS},
    {'A', "btnExtraGames", "./images//mainmenu/btnExtraGames.png", 83, 64, 3, F, false, false, PICK_ALWAYS},
    {'A', "btnSpecialGames", "./images//mainmenu/btnSpecialGames.png", 79, 69, 3, F, false, false, PICK_ALWAYS},
    {'A', "btnChangePlayer", "./images//mainmenu/btnChangePlayer.png", 235, 86, 2, F, false, false, PICK_ALWAYS},
    {'A', "btnOption", "./images//mainmenu/btnOption.png", 133, 58, 2, F, false, false, PICK_ALWAYS},
    {'A', "btnExit", "./images//mainmenu/btnExit.png", 108, 45, 2, F, false, false, PICK_ALWAYS},
    {'A', "btnBawahText", "./images//mainmenu/btnBawahText.png", 74, 28, 8, F, false, false, PICK_ALWAYS},
    {'A', "animBox1_1", "./images//mainmenu/box/animBox1_1.png", 112, 91, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox1_2", "./images//mainmenu/box/animBox1_2.png", 112, 91, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox2_1", "./images//mainmenu/box/animBox2_1.png", 116, 97, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox2_2", "./images//mainmenu/box/animBox2_2.png", 116, 97, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox3_1", "./images//mainmenu/box/animBox3_1.png", 128, 88, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox3_2", "./images//mainmenu/box/animBox3_2.png", 128, 88, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox4_1", "./images//mainmenu/box/animBox4_1.png", 123, 94, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox4_2", "./images//mainmenu/box/animBox4_2.png", 123, 94, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox5_1", "./images//mainmenu/box/animBox5_1.png", 160, 99, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox5_2", "./images//mainmenu/box/animBox5_2.png", 160, 99, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox6_1", "./images//mainmenu/box/animBox6_1.png", 126, 101, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox6_2", "./images//mainmenu/box/animBox6_2.png", 126, 101, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox7_1", "./images//mainmenu/box/animBox7_1.png", 125, 99, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox7_2", "./images//mainmenu/box/animBox7_2.png", 125, 99, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox8_1", "./images//mainmenu/box/animBox8_1.png", 145, 97, 50, F, false, false, PICK_ALWAYS},
    {'A', "animBox8_2", "./images//mainmenu/box/animBox8_2.png", 145, 97, 50, F, false, false, PICK_ALWAYS},
    {'A', "MainMenu_Ship", "./images//mainmenu/MainMenu_Ship.png", 300, 200, 1, F, false, false, PICK_ALWAYS},
    {'A', "animSmoke", "./images//mainmenu/animSmoke.png", 79, 69, 100, F, false, false, PICK_ALWAYS},
    {'A', "animBoat", "./images//mainmenu/animBoat.png", 146, 56, 50, F, false, false, PICK_ALWAYS},
    {'A', "animWaterSpark", "./images//mainmenu/animWaterSpark.png", 373, 66, 35, F, false, false, PICK_ALWAYS},
    {'A', "animBoss_Idle_1", "./images//mainmenu/animBoss_Idle_1.png", 355, 499, 40, F, false, false, PICK_ALWAYS},
    {'A', "animBoss_Act_1", "./images//mainmenu/animBoss_Act_1.png", 435, 571, 20, F, false, false, PICK_ALWAYS},
    {'A', "animTroop_Idle_1", "./images//mainmenu/animTroop_Idle_1.png", 472, 375, 10, F, false, false, PICK_ALWAYS},
    {'A', "animTroop_Act_1", "./images//mainmenu/animTroop_Act_1.png", 472, 442, 7, F, false, false, PICK_ALWAYS},
    {'A', "ButtonSet1", "./images/ButtonSet1.png", 139, 44, 44, F, false, false, PICK_ALWAYS},
    {'B', "animDefender_1", "./images//defender/animDefender_1.png", 142, 106, 20, MF, false, false, PICK_ALWAYS},
    {'B', "animDefender_timerBG", "./images//defender/animDefender_timerBG.png", 60, 10, 1, MF, false, false, PICK_ALWAYS},
    {'B', "animDefender_timerFill", "./images//defender/animDefender_timerFill.png", 60, 10, 1, MF, false, false, PICK_ALWAYS},
    {'B', "btnKurcaci", "./images//kurcaci/btnKurcaci.png", 64, 76, 30, F, false, false, PICK_ALWAYS},
    {'B', "animKurcaci_Idle_1", "./images//kurcaci/animKurcaci_Idle_1.png", 42, 73, 8, MF, false, false, PICK_ALWAYS},
    {'B', "animKurcaci_Harvest_1", "./images//kurcaci/animKurcaci_Harvest_1.png", 42, 73, 11, MF, false, false, PICK_ALWAYS},
    {'B', "animKurcaci_Walk_Up", "./images//kurcaci/animKurcaci_Walk_Up.png", 42, 73, 8, MF, false, false, PICK_ALWAYS},
    {'B', "animKurcaci_Walk_Down", "./images//kurcaci/animKurcaci_Walk_Down.png", 42, 73, 8, MF, false, false, PICK_ALWAYS},
    {'B', "animKurcaci_Walk_Side", "./images//kurcaci/animKurcaci_Walk_Side.png", 42, 73, 8, MF, false, false, PICK_ALWAYS},
    {'B', "animKurcaci_Walk_Side_Up", "./images//kurcaci/animKurcaci_Walk_Side_Up.png", 42, 73, 8, MF, false, false, PICK_ALWAYS},
    {'B', "animKurcaci_Walk_Side_Down", "./images//kurcaci/animKurcaci_Walk_Side_Down.png", 42, 73, 8, MF, false, false, PICK_ALWAYS},
    {'B', "itemDropPower_1", "./images//power/itemDropPower_1.png", 70, 96, 30, F, false, false, PICK_ALWAYS},
    {'B', "itemDropPower_2", "./images//power/itemDropPower_2.png", 96, 112, 30, F, false, false, PICK_ALWAYS},
    {'B', "itemDropPower_3", "./images//power/itemDropPower_3.png", 91, 96, 30, F, false, false, PICK_ALWAYS},
    {'B', "panelPilihSenjata_BG", "./images//panel/weaponselect/panelPilihSenjata_BG.png", 600, 500, 1, F, false, false, PICK_ALWAYS},
    {'B', "btnUnlockedWeapon", "./images//panel/weaponselect/btnUnlockedWeapon.png", 81, 90, 24, F, false, false, PICK_ALWAYS},
    {'B', "weaponSelect_btnClose", "./images//panel/weaponselect/weaponSelect_btnClose.png", 120, 40, 2, F, false, false, PICK_ALWAYS},
    {'B', "weaponSelect_btnBio", "./images//panel/weaponselect/weaponSelect_btnBio.png", 120, 40, 1, F, false, false, PICK_ALWAYS},
    {'B', "btnPanelPilihSenjata", "./images//panel/weaponselect/btnPanelPilihSenjata.png", 248, 40, 2, F, false, false, PICK_ALWAYS},
    {'B', "weaponSelect_btnArrow", "./images//panel/weaponselect/weaponSelect_btnArrow.png", 45, 54, 2, F, false, false, PICK_ALWAYS},
    {'C', "menuMenuInGamePanel", "./images/menuMenuInGamePanel.png", 400, 450, 1, F, false, false, PICK_ALWAYS},
    {'C', "btnResume", "./images/btnResume.png", 223, 57, 2, F, false, false, PICK_ALWAYS},
    {'C', "menuOptionPanel", "./images/menuOptionPanel.png", 400, 400, 1, MF, false, false, PICK_ALWAYS},
    {'C', "menuOptionCheckBox", "./images/menuOptionCheckBox.png", 31, 31, 2, MF, false, false, PICK_ALWAYS},
    {'C', "menuOptionSliderMover", "./images/menuOptionSliderMover.png", 20, 30, 1, MF, false, false, PICK_ALWAYS},
    {'C', "menuProfilPanel", "./images/menuProfilPanel.png", 400, 450, 1, F, false, false, PICK_ALWAYS},
    {'C', "menuProfilSelectionMark", "./images/menuProfilSelectionMark.png", 313, 22, 2, F, false, false, PICK_ALWAYS},
    {'C', "menuProfil_Btn", "./images/menuProfil_Btn.png", 122, 43, 4, F, false, false, PICK_ALWAYS},
    {'C', "menuProfil_NewPlayer_Panel", "./images/menuProfil_NewPlayer_Panel.png", 400, 250, 1, F, false, false, PICK_ALWAYS},
    {'D', "panelBawahNamaLevel", "./images//interface/panelBawahNamaLevel.png", 128, 15, 18, F, false, false, PICK_ALWAYS},
    {'D', "Font1", "./images//interface/Font1.png", 15, 17, 10, F, false, false, PICK_ALWAYS},
    {'D', "Font1_xSign", "./images//interface/Font1_xSign.png", 15, 17, 1, F, false, false, PICK_ALWAYS},
    {'D', "fontLevel0_9", "./images//interface/fontLevel0_9.png", 16, 15, 11, F, false, false, PICK_ALWAYS},
    {'D', "fontLevel1_10", "./images//interface/fontLevel1_10.png", 27, 15, 10, F, false, false, PICK_ALWAYS},
    {'D', "fontScore", "./images//interface/fontScore.png", 23, 31, 10, F, false, false, PICK_ALWAYS},
    {'D', "fontMoney", "./images//interface/fontMoney.png", 28, 30, 10, F, false, false, PICK_ALWAYS},
    {'D', "animPanenBuah_Nilai", "./images//interface/animPanenBuah_Nilai.png", 44, 15, 5, F, false, false, PICK_ALWAYS},
    {'D', "btnMenu", "./images//interface/btnMenu.png", 109, 59, 2, F, false, false, PICK_ALWAYS},
    {'D', "targetTanam_Done", "./images//interface/targetTanam_Done.png", 26, 24, 1, F, false, false, PICK_ALWAYS},
    {'D', "timerFill", "./images//interface/timerFill.png", 182, 18, 3, F, false, false, PICK_ALWAYS},
    {'D', "timerStar", "./images//interface/timerStar.png", 17, 18, 2, F, false, false, PICK_ALWAYS},
    {'D', "timerFrame", "./images//interface/timerFrame.png", 200, 30, 1, F, false, false, PICK_ALWAYS},
    {'D', "effGetFruit", "./images//effect/effGetFruit.png", 115, 92, 14, F, false, false, PICK_ALWAYS},
    {'E', "animPower_1", "./images//power/animPower_1.png", 156, 116, 24, F, false, false, PICK_ALWAYS},
    {'E', "animPower_2", "./images//power/animPower_2.png", 156, 116, 24, F, false, false, PICK_ALWAYS},
    {'E', "animPower_3_Rock", "./images//power/animPower_3_Rock.png", 80, 80, 1, MF, false, false, PICK_ALWAYS},
    {'E', "animPower_3_Fire", "./images//power/animPower_3_Fire.png", 81, 70, 60, F, false, false, PICK_ALWAYS},
    {'E', "animPower_3_Shadow", "./images//power/animPower_3_Shadow.png", 50, 11, 60, F, false, false, PICK_ALWAYS},
    {'E', "powerMark", "./images//power/powerMark.png", 80, 80, 1, F, false, false, PICK_ALWAYS},
    {'E', "curPower_1", "./images//interface/curPower_1.png", 64, 64, 1, F, false, false, PICK_ALWAYS},
    {'E', "curPower_2", "./images//interface/curPower_2.png", 64, 64, 1, F, false, false, PICK_ALWAYS},
    {'E', "curPower_3", "./images//interface/curPower_3.png", 64, 64, 1, MF, false, false, PICK_ALWAYS},
    {'F', "Statistik_BG", "./images//statistik/Statistik_BG.png", 600, 500, 1, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_DollarSign_1", "./images//statistik/Statistik_DollarSign_1.png", 30, 30, 1, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_DollarSign_2", "./images//statistik/Statistik_DollarSign_2.png", 30, 30, 1, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_Star", "./images//statistik/Statistik_Star.png", 60, 60, 1, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_Star1", "./images//statistik/Statistik_Star1.png", 60, 60, 1, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_Star2", "./images//statistik/Statistik_Star2.png", 60, 60, 1, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_BigStarSpin", "./images//statistik/Statistik_BigStarSpin.png", 258, 258, 28, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_SmallStarSpin", "./images//statistik/Statistik_SmallStarSpin.png", 114, 113, 28, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_LightEff", "./images//statistik/Statistik_LightEff.png", 144, 72, 10, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_Font_1", "./images//statistik/Statistik_Font_1.png", 17, 18, 10, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_Font_2", "./images//statistik/Statistik_Font_2.png", 19, 19, 10, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_Font_3", "./images//statistik/Statistik_Font_3.png", 28, 31, 10, F, false, false, PICK_ALWAYS},
    {'F', "btnNext", "./images//statistik/btnNext.png", 139, 44, 2, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_PanelNoLevel_BG", "./images//statistik/Statistik_PanelNoLevel_BG.png", 107, 38, 2, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_PanelNoLevel_Nomor", "./images//statistik/Statistik_PanelNoLevel_Nomor.png", 76, 38, 10, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_PanelNoLevel_Nomor_BW", "./images//statistik/Statistik_PanelNoLevel_Nomor_BW.png", 76, 38, 10, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_PanelNoLevel_Nomor2", "./images//statistik/Statistik_PanelNoLevel_Nomor2.png", 76, 38, 10, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_PanelNoLevel_Nomor_BW2", "./images//statistik/Statistik_PanelNoLevel_Nomor_BW2.png", 76, 38, 10, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_PanelNoLevel_Nomor3", "./images//statistik/Statistik_PanelNoLevel_Nomor3.png", 76, 38, 10, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_PanelNoLevel_Nomor_BW3", "./images//statistik/Statistik_PanelNoLevel_Nomor_BW3.png", 76, 38, 10, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_PanelNoLevel_Nomor4", "./images//statistik/Statistik_PanelNoLevel_Nomor4.png", 76, 38, 10, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_PanelNoLevel_Nomor_BW4", "./images//statistik/Statistik_PanelNoLevel_Nomor_BW4.png", 76, 38, 10, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_PanelNoLevel_Nomor5", "./images//statistik/Statistik_PanelNoLevel_Nomor5.png", 76, 38, 10, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_PanelNoLevel_Nomor_BW5", "./images//statistik/Statistik_PanelNoLevel_Nomor_BW5.png", 76, 38, 10, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_PanelBawah_Boar", "./images//statistik/Statistik_PanelBawah_Boar.png", 76, 38, 6, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_Star_Silver", "./images//statistik/Statistik_Star_Silver.png", 60, 60, 1, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_Star1_Silver", "./images//statistik/Statistik_Star1_Silver.png", 60, 60, 1, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_Star2_Silver", "./images//statistik/Statistik_Star2_Silver.png", 60, 60, 1, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_BigStarSpin_Silver", "./images//statistik/Statistik_BigStarSpin_Silver.png", 258, 258, 28, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_SmallStarSpin_Silver", "./images//statistik/Statistik_SmallStarSpin_Silver.png", 114, 113, 28, F, false, false, PICK_ALWAYS},
    {'F', "Statistik_TextNextLevel", "./images//statistik/Statistik_TextNextLevel.png", 300, 60, 1, F, false, false, PICK_ALWAYS},
    {'G', "backSound_waiting", "./sounds//bgm/backSound_waiting.ogg", 0, 0, 0, 0, true, true, PICK_ALWAYS},
    {'G', "backSound_gameover", "./sounds//bgm/backSound_gameover.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'G', "backSound_ending", "./sounds//bgm/backSound_ending.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'G', "backSound_levelcomplete", "./sounds//bgm/backSound_levelcomplete.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "menubutton_rollover1", "./sounds//sfx/menubutton_rollover1.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "menubutton_rollover2", "./sounds//sfx/menubutton_rollover2.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "button1", "./sounds//sfx/common/button1.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "select", "./sounds//sfx/common/select.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "take", "./sounds//sfx/main/take.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "put", "./sounds//sfx/main/put.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "drop", "./sounds//sfx/main/drop.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "takeFruit", "./sounds//sfx/main/takeFruit.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "flystone", "./sounds//sfx/main/flystone.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "popup_tutorial", "./sounds//sfx/main/popup_tutorial.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "dotReady", "./sounds//sfx/main/dotReady.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "go", "./sounds//sfx/main/go.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "plantDie", "./sounds//sfx/main/plantDie.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "trapPig", "./sounds//sfx/main/trapPig.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "target1", "./sounds//sfx/main/target1.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'H', "targetComplete", "./sounds//sfx/main/targetComplete.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "sirene1", "./sounds//sfx/enemy/sirene1.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "sireneWave", "./sounds//sfx/enemy/sireneWave.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "pigsnif1", "./sounds//sfx/enemy/pigsnif1.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "pigsnif2", "./sounds//sfx/enemy/pigsnif2.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "pigAttackPlant", "./sounds//sfx/enemy/pigAttackPlant.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "pigDie", "./sounds//sfx/enemy/pigDie.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "pigfalling", "./sounds//sfx/enemy/pigfalling.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "pigBurning", "./sounds//sfx/enemy/pigBurning.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "beatPig", "./sounds//sfx/enemy/beatPig.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "countButton", "./sounds//sfx/stat/countButton.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "countStar", "./sounds//sfx/stat/countStar.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "countNumber", "./sounds//sfx/stat/countNumber.ogg", 0, 0, 0, 0, true, true, PICK_ALWAYS},
    {'I', "countValue", "./sounds//sfx/stat/countValue.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "countTotal", "./sounds//sfx/stat/countTotal.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "star", "./sounds//sfx/stat/star.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "kambingjatuh", "./sounds//sfx/gameover/kambingjatuh.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "ayamjatuh", "./sounds//sfx/gameover/ayamjatuh.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "lemparayamkambing", "./sounds//sfx/gameover/lemparayamkambing.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "fireball_drop", "./sounds//sfx/power/fireball_drop.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "fireball_rolling", "./sounds//sfx/power/fireball_rolling.ogg", 0, 0, 0, 0, true, true, PICK_ALWAYS},
    {'I', "bomb_explode", "./sounds//sfx/power/bomb_explode.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "trapPig_power", "./sounds//sfx/power/trapPig.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "title_farrowfield", "./sounds//sfx/main/title_farrowfield.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
    {'I', "collector_movement", "./sounds//sfx/main/collector_movement.ogg", 0, 0, 0, 0, true, false, PICK_ALWAYS},
};

bool picked(const ListAsset& a) {
  bool more = moreBattleUnlocked == MARK_MORE_BATTLE;
  if (a.pick == PICK_MORE_BATTLE) return more;
  if (a.pick == PICK_STORY) return !more;
  return true;
}

void loadIfEmpty(int& slot, const char* path) {
  if (slot == 0) slot = imgLoadImage(path, IMG_FILTERED);
}

void releaseSlot(int& slot) {
  if (slot != 0) rtReleaseHandle(slot);
  slot = 0;
}

float markOffset(int tipe) {
  static constexpr float kOffsets[] = {0, 44, 88, 135, 179, 226};
  return tipe >= 1 && tipe <= 6 ? kOffsets[tipe - 1] : 0.0f;
}

// The switch for the title's chosen target, at the random count.
void switchToTarget() {
  int target = gameTitle.levelSelected;
  if (target == LEV_GARDEN || target == LEV_RANCH_HENHOUSE || target == LEV_RANCH_SHEEPFOLD ||
      target == LEV_RANCH_COWHOUSE) {
    gotoScene(target);
  } else if (target == LEV_MAINMENU) {
    returnToMainMenu();
  } else if (resumeLevelName == LEV_UTAMA && resumeState == 3) {
    GetIsLoadLevel();
    continueLevel(CONTINUE_NEXT);
  } else {
    currLevelName = LEV_UTAMA;
    startLevelFromMenu();
    // Nothing was entered (a stored position the table knows no way on
    // from): a battle that was never set up must not start; go home instead.
    if (currLevelName == LEV_UTAMA) {
      currLevelName = LEV_LOADING;
      returnToMainMenu();
    }
  }
}

}  // namespace

void loadLoadingList(char list) {
  for (const auto& a : kListAssets) {
    if (a.list != list || !picked(a)) continue;
    int& slot = assetSlot(a.slot);
    if (slot != 0) continue;   // loaded already (start-up or a loader): keep that handle
    if (a.sound) slot = sndLoadSound(a.path, a.loop ? SND_LOOP : 0);
    else if (a.cells > 1) slot = imgLoadAnimImage(a.path, a.cellW, a.cellH, 0, a.cells, a.flags);
    else slot = imgLoadImage(a.path, a.flags);
  }
}

void releaseLoadingList(char list) {
  bool any = false;
  for (const auto& a : kListAssets) {
    if (a.list != list) continue;
    int& slot = assetSlot(a.slot);
    if (slot == 0) continue;
    rtReleaseHandle(slot);
    slot = 0;
    any = true;
  }
  if (any) rtCollectGarbage();
}

int loadingListSize(char list) {
  int n = 0;
  for (const auto& a : kListAssets)
    if (a.list == list && picked(a)) ++n;
  return n;
}

int loadingListLoaded(char list) {
  int n = 0;
  for (const auto& a : kListAssets)
    if (a.list == list && assetSlotValue(a.slot) != 0) ++n;
  return n;
}

void TBgLoadingScreen::ImageKontrol(int kind, AssetAction mode) {
  if (mode == AssetAction::Load) {
    if (isFirstLoadingScreen == 1) {
      loadIfEmpty(imageLoadingBG, "./images//loading/BlackBG.jpg");
      if (kind == 2) {
        // One black picture serves all three parts.
        imageWSKiri = imageLoadingBG;
        imageWSKanan = imageLoadingBG;
      }
      loadIfEmpty(imageLoadingBoard, "./images//loading/loading_screen_asset.png");
    } else {
      loadIfEmpty(imageLoadingBG, "./images//loading/loading_screen.jpg");
      if (kind == 2) {
        loadIfEmpty(imageLoadingLeft, "./images//loading/loading_screen_left.jpg");
        loadIfEmpty(imageLoadingRight, "./images//loading/loading_screen_right.jpg");
        imageWSKiri = imageLoadingLeft;
        imageWSKanan = imageLoadingRight;
      }
    }
    loadIfEmpty(imageLoadingMark, "./images//loading/loading_screen_light.png");
  } else if (mode == AssetAction::Unload) {
    loadingScreenMark_List.clear();
    // The field's middle stands in for a released loading picture only.
    if (imageBGCurrent != 0 && imageBGCurrent == imageLoadingBG) imageBGCurrent = imageBGDefault;
    releaseSlot(imageLoadingBG);
    releaseSlot(imageLoadingLeft);
    releaseSlot(imageLoadingRight);
    releaseSlot(imageLoadingBoard);
    releaseSlot(imageLoadingMark);
    image = imageWSKiri = imageWSKanan = imageBoard = 0;
    rtCollectGarbage();
  }
}

void TBgLoadingScreen::init(float px, float py) {
  ImageKontrol(isWideScreen == 1 ? 2 : 1, AssetAction::Load);
  x = px;
  y = py;
  image = imageLoadingBG;
  imageBGCurrent = image;
  counterLoading = 0;
  isLoadingAssetFirstRT = 0;
  angkaLakukanLoading = 50;
  xBoard = yBoard = 0;
  imageBoard = 0;
  if (isFirstLoadingScreen == 1) {
    imageBoard = imageLoadingBoard;
    if (imageBoard) imgMidHandle(imageBoard);
    xBoard = x + static_cast<float>(imgWidth(image)) / 2.0f + 17.0f;
    yBoard = y + static_cast<float>(imgHeight(image)) / 2.0f + 279.0f;
  }
}

void TBgLoadingScreen::MarkMuncul(int n) {
  for (auto m : loadingScreenMark_List)
    if (m->tipe == n) m->isDraw = 1;
}

void TBgLoadingScreen::draw() {
  gfxDrawImage(image, x, y, 0);
  if (isWideScreen == 1) {
    gfxDrawImage(imageWSKiri, 0, 0, 0);
    gfxDrawImage(imageWSKanan, static_cast<float>(wideRightX()), 0, 0);
  }
  if (imageBoard) gfxDrawImage(imageBoard, xBoard, yBoard, 0);
}

void TBgLoadingScreen::update() {
  if (counterLoading < 100) ++counterLoading;
  switch (counterLoading) {
    case 10: MarkMuncul(1); break;
    case 20: MarkMuncul(2); break;
    case 40: MarkMuncul(3); break;
    case 50: MarkMuncul(4); break;
    case 80: MarkMuncul(5); break;
    case 95:
      MarkMuncul(6);
      counterLoading = 99;
      break;
    default: break;
  }
  if (counterLoading == angkaLakukanLoading) {
    switchToTarget();
  } else if (counterLoading == 100) {
    if (pendingLevelName != 0) {
      currLevelName = pendingLevelName;
      pendingLevelName = 0;
    } else if (currLevelName == LEV_LOADING) {
      // The switch entered nothing (no next level): rather than wait here
      // for ever, go back to the main menu.
      returnToMainMenu();
    }
    counterLoading = 101;
  }
  draw();
}

// One batch of the start-up work per count, in the game's order.
void TBgLoadingScreen::updateLoadingAsset() {
  if (counterLoading < 100) ++counterLoading;
  switch (counterLoading) {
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
      resetLevel(currLevel, currSublevel);
      gameTitle.Init();
      generateMainMenuEnt();
      generateToolTipsBtnMenuUtama();
      break;
    case 52:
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
      initOption();
      initProfileList();
      openProfile();
      break;
    case 55:
      loadPanelMenuOption();
      loadPanelMenuProfile();
      break;
    case 56: ImageKontrolMainMenu(AssetAction::Load); break;
    case 60:
      MarkMuncul(6);
      counterLoading = 100;
      break;
    default: break;
  }
  if (counterLoading == 100 && isLoadingAssetFirstRT == 1) {
    counterLoading = 101;
    isLoadingAssetFirstRT = 0;
  }
  draw();
}

std::shared_ptr<TLoadingScreenMark> TLoadingScreenMark::Generate(int tipe) {
  auto m = std::make_shared<TLoadingScreenMark>();
  m->image = imageLoadingMark;
  if (m->image)
    imgSetHandle(m->image, static_cast<float>(imgWidth(m->image)) / 2.0f,
                 static_cast<float>(imgHeight(m->image)));
  m->tipe = tipe;
  m->isDraw = 0;
  const TBgLoadingScreen& bg = bgLoadingScreen;
  m->y = bg.y + static_cast<float>(imgHeight(bg.image)) / 2.0f + 327.0f;
  m->x = bg.x + static_cast<float>(imgWidth(bg.image)) / 2.0f - 96.0f + markOffset(tipe);
  loadingScreenMark_List.addLast(m);
  return m;
}

void TLoadingScreenMark::update() {
  if (isDraw == 1) gfxDrawImage(image, x, y, 0);
}

void goToLoadingScreen(int kind, int stopMusic) {
  if (kind == 1 || kind == 2) {
    if (kind == 2 || stopMusic != 0) sndStopChannel(bgmChannel);
    stopAllSFX();
    unloadAllAssets();
  } else if (kind == 3) {
    sndStopChannel(bgmChannel);
    stopAllSFX();
  }
  if (gameTitle.levelSelected == 0 && currLevelName != LEV_MAINMENU) gameTitle.levelSelected = currLevelName;
  loadingFromScene = currLevelName;
  currLevelName = LEV_LOADING;
  generateLoadingScreen();
}

void generateLoadingScreen() {
  // Tab and right Alt with Enter reach the options from the very first
  // loading frame: the stops the file holds must be read before any hotkey
  // can write the file.
  if (isFirstLoadingScreen == 1) loadOption();
  loadingScreenMark_List.clear();
  bgLoadingScreen.init(static_cast<float>(wideOffsetX()), 0.0f);
  for (int t = 1; t <= 6; ++t) TLoadingScreenMark::Generate(t);
  static constexpr int kSwitchCounts[] = {20, 40, 50, 80};
  bgLoadingScreen.angkaLakukanLoading = kSwitchCounts[sysRandomInt(1, 4) - 1];
}

void updateLoadingScreen() {
  gfxClearScreen();
  if (bgLoadingScreen.isLoadingAssetFirstRT != 0) bgLoadingScreen.updateLoadingAsset();
  else bgLoadingScreen.update();
  for (auto m : loadingScreenMark_List) m->update();
  cekHotKey();
  sysDelay(55);
  gfxFlip(1);
  if (bgLoadingScreen.isLoadingAssetFirstRT == 0 && isFirstLoadingScreen == 1) {
    isFirstLoadingScreen = 0;
    bgLoadingScreen.ImageKontrol(isWideScreen == 1 ? 2 : 1, AssetAction::Unload);
    generateLoadingScreen();
  }
}
