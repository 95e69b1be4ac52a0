// The title and the main menu scene: the title animation, the harbour
// scenery, the mode and system buttons with their badges and the tooltip.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/lst.h"
#include "shell/sprites.h"
#include "shell/asset_action.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/mouse_tester.h"
#include "shell/sound_control.h"

// The main-menu scene: the first-run loading first, then the menu frame.
void updateMainMenuScene();
void updateMainMenuFrame();
// Loads or releases the main menu's pictures; a load also refreshes every
// button's picture, enabling and badge from the current profile.
void ImageKontrolMainMenu(AssetAction command);

// The title over the main menu; it also carries the loading screen's target.
struct TGameTitle : SoundingObject {
  int sfxkanal1 = 0, sfxkanal2 = 0;   // title sound and slide, later the two roars
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0, maxFrame = 0;
  int stepAnim = 1;        // 1 buttons slide in, 2 title animates, 3 done, 5 menu ready
  float counterLoad = 0;   // 0 idle; >0 counts down; -25 leave now; -6 garden or a pen; -1 done
  int levelSelected = 0;   // the scene after the loading screen, 0 not named
  float xBox1 = 0, yBox1 = 0, xBox2 = 0, yBox2 = 0;   // the two rows of picture boxes

  void Init();
  void update();
  void draw();
  void updateVolumeSFX(int flag) override;
  void stopKanalSFX() override;
};
extern TGameTitle gameTitle;

// One animated piece of the harbour scenery.
struct TMainMenuEnt {
  float x = 0, y = 0, yAwal = 0;
  int image = 0, imageIdle = 0, imageAct = 0;
  int currFrame = 0, maxFrame = 0, maxFrameIdle = 0, maxFrameAct = 0;
  int tipe = 0;
  int state = 0;   // 0 idle, 4 act
  int isDraw = 1;
  std::string arahOmbak = "TURUN";

  void update();
  void draw();
  void changeState(int s);
  // Takes its pictures from their slots again (after a reload).
  void ImageKontrol();
  static std::shared_ptr<TMainMenuEnt> Generate(int tipe);
};
extern TList<TMainMenuEnt> mainMenuEnt_List;

// A mode or system button of the column, or a picture box.
struct TBtnMenuUtama {
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0, maxFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0;
  int isDiklik = 0, isDisable = 0, isHover = 0;
  float x_Tujuan = 0;
  float xBtnBawahText = 0, yBtnBawahText = 0;
  int imageBtnBawahText = 0, currFrameBtnBawahText = 0, isDrawBtnBawahText = 0;
  float xNewItemNotif = 0, yNewItemNotif = 0;
  int imageNewItemNotif = 0, isDrawNewItemNotif = 0;
  float xNewItemNotif_Tujuan = 0;
  int isDraw = 1;

  bool isBox() const { return tipe >= 11 && tipe <= 18; }
  bool slides() const { return !isBox(); }
  // Slides in (title step 1); true once at its place.
  bool update();
  void update2();   // draws the button (and a hovered box's label)
  void drawBadge();
  void cekMouseEvent(const TMouseTester& probe);
  // The tooltip at the pointer (battle and unlimited buttons only).
  void showToolTip(float px, float py);
  // Picture, enabling and badge from the current profile.
  void refresh();
  static std::shared_ptr<TBtnMenuUtama> Generate(int tipe);

 private:
  void click();
};
extern TList<TBtnMenuUtama> btnMenuUtama_List;

// What the battle and unlimited buttons' tooltip says comes next.
struct TToolTipsBtnMenuUtama {
  int nextLevel = 0, nextSublevel = 0, nextGameMode = 0, nextModeExtra = 0;
  std::string namaExtra;
  // The level after (season, level) with its resume scene and state, for
  // a mode and its extra game; the stored place itself unless it was won.
  void getNextLevel(int season, int level, int resumeName, int state, int mode, int modeExtra);
  // The extra game's number 1-10 as text ("" for none).
  std::string getNamaExtra(int modeExtra);
};
extern TToolTipsBtnMenuUtama toolTipsBtnMenuUtama;

// The loading screen's switch into a battle chosen in the menu.
void startLevelFromMenu();
void generateMainMenuEnt();
void generateToolTipsBtnMenuUtama();
void generateBtnMenuUtama();
// Main loop, every main-menu frame before the scene: reopens the selection
// panel a finished level asked for (setBackToSelectionPanel).
void cekBackToSelectionPanel();
// Every piece of main-menu scenery takes the state.
void changeStateAllMainMenuEnt(int state);
// Every row the main menu loads beyond the first-run lists.
void forEachMainMenuRow(const std::function<void(const AssetRow&)>& fn);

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
inline int& soundTitle_farrowfield = assetSlot("title_farrowfield");
inline int& soundCollector_movement = assetSlot("collector_movement");
inline int& soundBossMenuRoar = assetSlot("bossmenu_roar");
inline int& soundPigsMenuRoar = assetSlot("pigsmenu_roar");
