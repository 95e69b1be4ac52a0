// The end-of-level statistics panel.
#pragma once
#include <string>

#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TMouseTester;

// The kills and the game seconds a five-level card has carried so far into
// its final tally (kept in the card's checkpoint too).
extern int carriedKills;
extern int carriedTime;
// The card (season, or the game's index + 1) whose level has just won its
// first gold star; 0 none. The selection panel shows it and clears it.
extern int newGoldStarCard;

struct TBgStatistik {
  float x = 0, y = 0;   // centre of the current screen background
  int image = 0;
  int isMuncul = 0;
  int isDiklik = 0;
  int isAllowSkip = 0;       // a click on the panel may skip the tally
  int playAnim = 0;          // 1 while the tally runs
  int playAnim_1_Done = 0;   // the harvest rows are done
  int isSkipAnim = 0;        // skipped; the money flight still runs
  int currDelayAnim = 0, delayAnim = 70;
  int delayFlipFlop = 15, playFlipFlop = 0;
  std::string pendingEvent = "NONE";   // "MAIN_MENU" or "NEXT": waits for a final video

  // Counters: shown values, targets and the money each gives.
  int nilaiTanam = 0;
  int totalEnemy = 0, totalEnemyTarget = 0, nilaiEnemy = 0;
  int totalScore = 0, totalScoreTarget = 0, nilaiScore = 0;
  int totalTime = 0, totalTimeTarget = 0, nilaiTime = 0;   // totalTimeTarget: the gold time, 0 none yet
  int nilaiMoney = 0;
  int isHitungTotalEnemy = 0, isHitungTotalScore = 0, isHitungTotalTime = 0;
  int isTampilTanam = 0, isTampilEnemy = 0, isTampilScore = 0, isTampilTime = 0, isTampilMoney = 0;

  // The tally's stage (the order of the steps below), and the grade shown.
  int stepTally = 0;
  std::string tipeStar = "NONE";
  int isGetBigStar = 0;

  // Big star, its spin, the second star flying to the level's tile.
  float xBigStar = 0, yBigStar = 0, xBigStarAwal = 0, yBigStarAwal = 0, xBigStarTujuan = 0, yBigStarTujuan = 0;
  float skalaBigStar = 0;
  int stepSkalaBigStar = 1;   // 1 growing, 2 flying
  int imageBigStar = 0, currFrameBigStar = 0, isTampilBigStar = 0, playAnimBigStar = 0;
  int imageBigStarSpinAnim = 0, currFrameBigStarSpinAnim = 0, maxFrameBigStarSpinAnim = 28;
  int playAnimBigStarSpin = 0;
  float xBigStar2 = 0, yBigStar2 = 0, skalaBigStar2 = 0;
  int isTampilBigStar2 = 0;
  int playAnimSmallStar = 0, isDrawSmallStar = 0;
  float xSmallStar = 0, ySmallStar = 0;
  int imageSmallStar = 0, currFrameSmallStar = 0, maxFrameSmallStar = 28;
  float xEfekSinarAnim = 0, yEfekSinarAnim = 0;
  int imageEfekSinarAnim = 0, currFrameEfekSinarAnim = 0, maxFrameEfekSinarAnim = 10, playEfekSinar = 0;

  // The money flying to the purse.
  float xMoney = 0, yMoney = 0, xMoneyAwal = 0, yMoneyAwal = 0, xMoneyTujuan = 0, yMoneyTujuan = 0;
  float alphaMoney = 1;
  int isTerbangMoney = 0;

  // The next-level sign of a card's intermediate level.
  float xTextNextLevel = 0, yTextNextLevel = 0, skalaTextNextLevel = 0;
  int imageTextNextLevel = 0, stepAnimTextNextLevel = 0;

  void kontrolPanel(int show);
  // A click on the panel skips the tally.
  void cekMouseEvent(const TMouseTester& probe);
  void update();
  void draw();
  void skipAnim();
  // The big-star decision: true when the level's grade is awarded.
  bool cekIsGetBigStar();
};
extern TBgStatistik bgStatistik;

// One row per seed bag of the level.
struct TBagPlantStatistik {
  float x = 0, y = 0;
  int image = 0, currFrame = 0;
  int noUrut = 0;   // the bag's target slot 1-4
  int playAnim = 0;
  int targetTanam = 0;
  int isDrawTargetTanamCentang = 0;
  float currSkalaTargetTanamCentang = 0;
  int totalTanam = 0, totalTanamTarget = 0;   // harvested so far / in the level
  int isHitungTotalTanam = 0;
  // One frame of counting; true once at its target.
  bool update();
  void draw() const;
};
extern TList<TBagPlantStatistik> bagPlantStatistik_List;

// One tile per level of the season or card.
struct TPanelNoLevelStatistik {
  float x = 0, y = 0;
  int image = 0, currFrame = 0;   // 0 reached, 1 not yet
  int noUrut = 0;
  int isAvaiable = 0;
  float xNoLev = 0, yNoLev = 0;   // the number, on the tile's left part
  int imageNoLev = 0, currFrameNoLev = 0;
  float xSmallStar = 0, ySmallStar = 0;   // the star, on its right part
  int imageSmallStar = 0, currSmallStar = 0, isDrawSmallStar = 0;
  // Reached state and star from the stored grades.
  void refresh();
  void draw() const;
};
extern TList<TPanelNoLevelStatistik> panelNoLevelStatistik_List;

// tipe 1 main menu, 2 next level.
struct TBtnStatistik {
  int x = 0, y = 0;
  int image = 0;
  int currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0;
  int isDiklik = 0;
  bool shown() const;
  void cekMouseEvent(const TMouseTester& probe);
  void draw() const;
};
extern TList<TBtnStatistik> btnStatistik_List;
void updateStatistik();
// A fresh panel for the level.
void generateStatistik();
void btnGoToMainMenu_Clicked();
void btnNext_Clicked();
// A final video has ended: the button action it held runs again.
void statistikVideoDone();
// The counting rule: one frame of a count toward its target with the
// counter's digit count; true once it stands at its target.
bool countStep(int& shown, int target, int digits);

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageStatistik_BG = assetSlot("Statistik_BG");
inline int& imageStatistik_DollarSign_1 = assetSlot("Statistik_DollarSign_1");
inline int& imageStatistik_DollarSign_2 = assetSlot("Statistik_DollarSign_2");
inline int& imageStatistik_Star = assetSlot("Statistik_Star");
inline int& imageStatistik_Star1 = assetSlot("Statistik_Star1");
inline int& imageStatistik_Star2 = assetSlot("Statistik_Star2");
inline int& imageStatistik_BigStarSpin = assetSlot("Statistik_BigStarSpin");
inline int& imageStatistik_SmallStarSpin = assetSlot("Statistik_SmallStarSpin");
inline int& imageStatistik_LightEff = assetSlot("Statistik_LightEff");
inline int& imageStatistik_Font_1 = assetSlot("Statistik_Font_1");
inline int& imageStatistik_Font_2 = assetSlot("Statistik_Font_2");
inline int& imageStatistik_Font_3 = assetSlot("Statistik_Font_3");
inline int& imageBtnNext = assetSlot("btnNext");
inline int& imageStatistik_PanelNoLevel_BG = assetSlot("Statistik_PanelNoLevel_BG");
inline int& imageStatistik_PanelNoLevel_Nomor = assetSlot("Statistik_PanelNoLevel_Nomor");
inline int& imageStatistik_PanelNoLevel_Nomor_BW = assetSlot("Statistik_PanelNoLevel_Nomor_BW");
inline int& imageStatistik_PanelNoLevel_Nomor2 = assetSlot("Statistik_PanelNoLevel_Nomor2");
inline int& imageStatistik_PanelNoLevel_Nomor_BW2 = assetSlot("Statistik_PanelNoLevel_Nomor_BW2");
inline int& imageStatistik_PanelNoLevel_Nomor3 = assetSlot("Statistik_PanelNoLevel_Nomor3");
inline int& imageStatistik_PanelNoLevel_Nomor_BW3 = assetSlot("Statistik_PanelNoLevel_Nomor_BW3");
inline int& imageStatistik_PanelNoLevel_Nomor4 = assetSlot("Statistik_PanelNoLevel_Nomor4");
inline int& imageStatistik_PanelNoLevel_Nomor_BW4 = assetSlot("Statistik_PanelNoLevel_Nomor_BW4");
inline int& imageStatistik_PanelNoLevel_Nomor5 = assetSlot("Statistik_PanelNoLevel_Nomor5");
inline int& imageStatistik_PanelNoLevel_Nomor_BW5 = assetSlot("Statistik_PanelNoLevel_Nomor_BW5");
inline int& imageStatistik_PanelBawah_Boar = assetSlot("Statistik_PanelBawah_Boar");
inline int& imageStatistik_Star_Silver = assetSlot("Statistik_Star_Silver");
inline int& imageStatistik_Star1_Silver = assetSlot("Statistik_Star1_Silver");
inline int& imageStatistik_Star2_Silver = assetSlot("Statistik_Star2_Silver");
inline int& imageStatistik_BigStarSpin_Silver = assetSlot("Statistik_BigStarSpin_Silver");
inline int& imageStatistik_SmallStarSpin_Silver = assetSlot("Statistik_SmallStarSpin_Silver");
inline int& imageStatistik_TextNextLevel = assetSlot("Statistik_TextNextLevel");
inline int& bgmEnding = assetSlot("backSound_ending");
inline int& bgmLevelComplete = assetSlot("backSound_levelcomplete");
inline int& soundCountButton = assetSlot("countButton");
inline int& soundCountStar = assetSlot("countStar");
inline int& soundCountNumber = assetSlot("countNumber");
inline int& soundCountValue = assetSlot("countValue");
inline int& soundCountTotal = assetSlot("countTotal");
inline int& soundStar = assetSlot("star");
