// The battle HUD: the top panel, the bottom bar and the four digit-sprite
// families (harvest counters, level points, level number, profile money).
#pragma once

#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/asset_slots.h"

// The HUD panel. Its top part is drawn before the field and its bottom bar
// after it; each part also runs the per-frame update of the widgets it
// shows, so the level clock ticks only while the bottom bar is drawn.
struct TPanelUtamaVardel {
  float x = 0, y = 0;
  int image = 0;   // the top panel
  int isMuncul = 0;
  float xPanelBawah = 0, yPanelBawah = 0;
  int imagePanelBawah = 0;
  float xNoLvl_DashSign = 0, yNoLvl_DashSign = 0;
  int imageNoLvl_DashSign = 0, currFrameNoLvl_DashSign = 0;
  float xNamaMode = 0, yNamaMode = 0;
  int imageNamaMode = 0, currFrameNamaMode = 0;
  float xNamaSeason = 0, yNamaSeason = 0;
  int imageNamaSeason = 0, currFrameNamaSeason = 0;
  float xDificult = 0, yDificult = 0;
  int imageDificult = 0, currFrameDificult = 0;
  int isDrawNoLevel = 0, isDrawDash = 0, isDrawDificult = 0, isDrawSeason = 0;
  float xHandle = 0, yHandle = 0;
  int isDraw = 0;
  float xAsli = 0, yAsli = 0;

  // The top part, once a frame.
  void draw();
  // The bottom bar, once a frame; nothing while the level prepares.
  void drawPanelBawah();
  // Which name pictures and level-number sprites the mode shows, and where.
  void setNamaLevel();
  static TPanelUtamaVardel Generate(float x, float y);
};
extern TPanelUtamaVardel panelUtamaVardel;

// "ATAS" draws the top part, "BAWAH" the bottom bar.
void drawPanelUtama(const std::string& part);
void generatePanelUtama();

// Harvest targets left, two digits per seed-bag slot.
struct TPanenCounter {
  TWorld* world = &battleWorld;
  float x = 0, y = 0, xAwal = 0, yAwal = 0;
  int image = 0;
  int currFrame = 0;
  int index = 0;         // digit position 0-1
  int isTampil = 0;
  int isDraw = 1;        // shown with the seed bags
  int noUrutPanel = 0;   // harvest slot 1-4

  void hapus();
  void draw();
  static std::shared_ptr<TPanenCounter> Generate(float x, float y, int index, int slot, TWorld& world = battleWorld);
};
extern TList<TPanenCounter> panenCounter_List;
// Two digit sprites for each slot whose flag is 1.
void generatePanenCounter(const int (&flags)[4]);
void updatePanenCounter();
// Harvest mode's board of targets and what is picked of each, on the top bar.
void drawHarvestGoals();

// The level points (moneyLevel), five digits.
struct TNilaiLevel {
  TWorld* world = &battleWorld;
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0;
  int index = 0;   // 0-4
  int isTampil = 0;

  void hapus();
  void draw();
  static std::shared_ptr<TNilaiLevel> Generate(float x, float y, int index, TWorld& world = battleWorld);
};
extern TList<TNilaiLevel> nilaiLevel_List;
void generateNilaiLevel();
void updateNilaiLevel();
// One frame of a leftover button's flight from (x, y) to the first digit of
// the level points at `speed`: false once within `speed` of it (arrived),
// else the step to move by in (dx, dy).
bool stepToLevelPoints(const TWorld& w, float x, float y, float speed, float& dx, float& dy);

// The season (digit 1) and level (digit 2) number of the bottom bar.
struct TNomorLevel {
  TWorld* world = &battleWorld;
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0;
  int digit = 0;   // 1 season, 2 level
  int isTampil = 0;

  void hapus();
  void draw();
  // Season and level of the current position; the level shows at most 10.
  void setDigit();
  static std::shared_ptr<TNomorLevel> Generate(float x, float y, int digit, TWorld& world = battleWorld);
};
extern TList<TNomorLevel> nomorLevel_List;
void generateNomorLevel();

// The profile money (moneygame), seven digits; the shop, garden and ranch
// show it too.
struct TMoneyGame {
  TWorld* world = &battleWorld;
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0;
  int index = 0;   // 0-6
  int isTampil = 0;

  void hapus();
  void draw();
  static std::shared_ptr<TMoneyGame> Generate(float x, float y, int index, TWorld& world = battleWorld);
};
extern TList<TMoneyGame> moneyGame_List;
void generateMoneyGame();
void updateMoneyGame();

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imagePanelBawahNamaLevel = assetSlot("panelBawahNamaLevel");
inline int& imageFont1 = assetSlot("Font1");
inline int& imageFont1_xSign = assetSlot("Font1_xSign");
inline int& imageFontLevel0_9 = assetSlot("fontLevel0_9");
inline int& imageFontLevel1_10 = assetSlot("fontLevel1_10");
inline int& imageFontScore = assetSlot("fontScore");
inline int& imageFontMoney = assetSlot("fontMoney");
inline int& imageAnimPanenBuah_Nilai = assetSlot("animPanenBuah_Nilai");
inline int& imageBtnMenu = assetSlot("btnMenu");
inline int& imageTargetTanam_Done = assetSlot("targetTanam_Done");
inline int& imageEffGetFruit = assetSlot("effGetFruit");
