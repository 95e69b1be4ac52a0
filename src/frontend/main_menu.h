// The title and the main menu scene.
#pragma once
#include "shell/asset_action.h"

void updateMainMenuScene();

#include <string>
#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TMouseTester;
// Loads or releases the main menu's pictures.
void ImageKontrolMainMenu(AssetAction command);

// The title over the main menu; it also carries the loading screen's target.
struct TGameTitle {
  int stepAnim = 1;
  float counterLoad = 0;   // 0 idle; -25 leave now; -6 garden or a pen; -1 done
  int levelSelected = 0;   // the scene after the loading screen, 0 not named
  void Init();
};
extern TGameTitle gameTitle;

// The mode and system buttons and the picture boxes, in the order they take the mouse.
struct TBtnMenuUtama {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TBtnMenuUtama> btnMenuUtama_List;

// The loading screen's switch into a battle chosen in the menu.
void startLevelFromMenu();
void generateMainMenuEnt();
void generateToolTipsBtnMenuUtama();
void generateBtnMenuUtama();
// Every piece of main-menu scenery takes the state.
void changeStateAllMainMenuEnt(int state);

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageMenuUtamaBG = assetSlot("MenuUtamaBG");
inline int& imageMenuUtamaBG_Kiri = assetSlot("MenuUtamaBG_Kiri");
inline int& imageMenuUtamaBG_Kanan = assetSlot("MenuUtamaBG_Kanan");
inline int& imageGameTitleLoading = assetSlot("GameTitleLoading");
inline int& imageGameTitle = assetSlot("GameTitle");
inline int& imageNewItem_notif = assetSlot("newItem_notif");
inline int& imageBtnBattleMore = assetSlot("btnBattleMore");
inline int& imageBtnBattle = assetSlot("btnBattle");
inline int& imageBtnNightmare = assetSlot("btnNightmare");
inline int& imageBtnHarvest = assetSlot("btnHarvest");
inline int& imageBtnDefense = assetSlot("btnDefense");
inline int& imageBtnCatapultDef = assetSlot("btnCatapultDef");
inline int& imageBtnBoarMania = assetSlot("btnBoarMania");
inline int& imageBtnUnlimited = assetSlot("btnUnlimited");
inline int& imageBtnBonus = assetSlot("btnBonus");
inline int& imageBtnExtraGames = assetSlot("btnExtraGames");
inline int& imageBtnSpecialGames = assetSlot("btnSpecialGames");
inline int& imageBtnChangePlayer = assetSlot("btnChangePlayer");
inline int& imageBtnOption = assetSlot("btnOption");
inline int& imageBtnExit = assetSlot("btnExit");
inline int& imageBtnBawahText = assetSlot("btnBawahText");
inline int& imageAnimBox1_1 = assetSlot("animBox1_1");
inline int& imageAnimBox1_2 = assetSlot("animBox1_2");
inline int& imageAnimBox2_1 = assetSlot("animBox2_1");
inline int& imageAnimBox2_2 = assetSlot("animBox2_2");
inline int& imageAnimBox3_1 = assetSlot("animBox3_1");
inline int& imageAnimBox3_2 = assetSlot("animBox3_2");
inline int& imageAnimBox4_1 = assetSlot("animBox4_1");
inline int& imageAnimBox4_2 = assetSlot("animBox4_2");
inline int& imageAnimBox5_1 = assetSlot("animBox5_1");
inline int& imageAnimBox5_2 = assetSlot("animBox5_2");
inline int& imageAnimBox6_1 = assetSlot("animBox6_1");
inline int& imageAnimBox6_2 = assetSlot("animBox6_2");
inline int& imageAnimBox7_1 = assetSlot("animBox7_1");
inline int& imageAnimBox7_2 = assetSlot("animBox7_2");
inline int& imageAnimBox8_1 = assetSlot("animBox8_1");
inline int& imageAnimBox8_2 = assetSlot("animBox8_2");
inline int& imageMainMenu_Ship = assetSlot("MainMenu_Ship");
inline int& imageAnimSmoke = assetSlot("animSmoke");
inline int& imageAnimBoat = assetSlot("animBoat");
inline int& imageAnimWaterSpark = assetSlot("animWaterSpark");
inline int& imageAnimBoss_Idle_1 = assetSlot("animBoss_Idle_1");
inline int& imageAnimBoss_Act_1 = assetSlot("animBoss_Act_1");
inline int& imageAnimTroop_Idle_1 = assetSlot("animTroop_Idle_1");
inline int& imageAnimTroop_Act_1 = assetSlot("animTroop_Act_1");
inline int& imageButtonSet1 = assetSlot("ButtonSet1");
inline int& soundTitle_farrowfield = assetSlot("title_farrowfield");
inline int& soundCollector_movement = assetSlot("collector_movement");
