// The end-of-level statistics panel.
#pragma once
#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TMouseTester;

struct TBgStatistik {
  int isMuncul = 0;
  int totalTimeTarget = 0;   // the gold time of the level, 0 none yet
  int playAnim = 0;          // 1 while the tally runs
  void kontrolPanel(int show);
  // A click on the panel skips the tally.
  void cekMouseEvent(const TMouseTester& probe);
};
extern TBgStatistik bgStatistik;

// The panel's buttons (main menu, next level).
struct TBtnStatistik {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TBtnStatistik> btnStatistik_List;
void updateStatistik();
// A fresh panel for the level.
void generateStatistik();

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
