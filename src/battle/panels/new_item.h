// The new-item reward: the item glowing on the field, its information panel
// with the demonstration, and its flight home into the HUD.
#pragma once
#include <memory>
#include <string>

#include "platform/lst.h"
#include "shell/asset_action.h"
#include "shell/asset_slots.h"

struct TMouseTester;

struct TNewItem {
  float x = 0, y = 0;
  float xTujuan = 0, yTujuan = 0;
  float speed = 0;
  int noBaris = 0, noKolom = 0;
  int image = 0, currFrame = 0, maxFrame = 1;
  int tipe = 0;          // the pending new item's code, 0 none
  int isDraw = 0;
  int isDiklik = 0;
  int isAdaNewItem = 0;  // 1 when the level gives a reward
  int playAnim = 0;      // 1 while flying
  int stepAnim = 0;      // 0 resting, 2 to or in the panel, 3 flying home
  int isDrawPanelInfo = 0;
  int isDiklikPanelInfo = 0;
  float xCahaya = 0, yCahaya = 0;
  int imageCahaya = 0, currFrameCahaya = 0, maxFrameCahaya = 60;
  int tipeBtn = 0;
  float xHandle = 0, yHandle = 0;
  // How far from (x, y) the picture is drawn: at rest it stands on its cell,
  // and the offset fades out over the flight that follows.
  float xDrawn = 0, yDrawn = 0;

  void update();
  void draw();
  void cekMouseEvent(const TMouseTester& probe);
  // Opens the reward's panel.
  void panelTampil();
  void kontrolPanel(int show);
  void setItem(int column, int row, int code);
  void nextStep();
  static void ImageKontrol(int column, int row, const std::string& mode);
  // A fresh reward object for the level replaces newItem.
  static void Generate();

 private:
  void findTarget();
  void finish();
};
extern TNewItem newItem;

struct TBgPanelNewItem {
  float x = 0, y = 0;
  int image = 0;
  int isMuncul = 0;
  float xNama = 0, yNama = 0;
  int imageNama = 0, currFrameNama = 0;
  float xKet = 0, yKet = 0;
  int imageKet = 0;
  int urutanTampil = 0;
  int noAdegan = 0;
  int delayAdeganTime = 0, delayAdeganCounter = 0;
  float xBananaTarget = 0, yBananaTarget = 0;
  float delayPindahBananaTarget = 0;
  int imageBananaTarget = 0, isDrawBananaTarget = 0;
  int noBarisBananaTarget = 0, noKolomBananaTarget = 0;
  float xGinsengAnim = 0, yGinsengAnim = 0;
  float xGinsengAnimAwal = 0, yGinsengAnimAwal = 0;
  int imageGinsengAnim = 0, isDrawGinsengAnim = 0;

  static void Generate(int code);
  void draw();
  // The scripted actions of the demonstration; each runs when its counter
  // has run down, then reloads it and moves the scene on a step.
  void useToolKontrol(int row, int column, int tool);
  void useToolKontrol2();
  void useKurcaciKontrol();
  void triggerBananaCannon(int row, int column);
  void updatePosBananaTarget();
  void kasihGinseng(int row, int column);
  void updateGinseng();

 private:
  bool runDown();
  void advance();
};
extern TBgPanelNewItem bgPanelNewItem;

struct TBtnPanelNewItem {
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 16, upFrame = 16, overFrame = 17;
  int tipe = 1;  // 1 OK
  int isDiklik = 0;
  void draw();
  void cekMouseEvent(const TMouseTester& probe);
  static std::shared_ptr<TBtnPanelNewItem> Generate(float x, float y, int tipe);
};
extern TList<TBtnPanelNewItem> btnPanelNewItem_List;

// The reward of a story place (season 1-5, level 1-10), 0 outside.
int storyReward(int season, int level);
// The reward the current level gives (mode, place, card), 0 none.
int currentReward();

// The glow (60 frames) the reward rests in, loaded by ImageKontrol's
// "LOAD_CAHAYA".
inline int& imageNewItem_Cahaya = assetSlot("newItem_Cahaya");
inline int& soundGetPlant = assetSlot("newItem_getPlant");
inline int& soundOpenBox = assetSlot("newItem_openBox");
void ImageKontrolNewItem(AssetAction mode);
