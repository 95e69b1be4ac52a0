// The battle HUD: top panel and bottom bar.
#pragma once

#include <string>

#include "platform/lst.h"
#include "shell/asset_slots.h"

void drawPanelUtama(const std::string& part);
void generatePanelUtama();
void generateMoneyGame();
void generateNilaiLevel();
void generateNomorLevel();

// A harvest counter of a seed-bag slot.
struct TPanenCounter {
  int noUrut = 0;
  int isDraw = 1;
};
extern TList<TPanenCounter> panenCounter_List;
// The counters of the slots whose flag is 1.
void generatePanenCounter(const int (&flags)[4]);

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
