// What the player holds: the item code in hand and the banana cannon's aim.
#pragma once

struct TFarmerAnim {
  int tipeBag = 0;       // item code held, 0 = empty hands
  int noUrutBag = 0;     // slot of the bag it came from
  int idObjDiKlik = 0;   // id of a picked-up weapon
  int isAllowTargetBanana = 0;
  int isTargetSelected = 0;
  int noBaris = -1, noKolom = -1;   // the banana cannon's target cell, -1 none
  // The farmer's sprite; the game never shows it (isDraw stays 0).
  float x = 0, y = 0, xTujuan = 0, yTujuan = 0;
  int image = 0, imageIdle = 0, imageAction = 0, imageDead = 0;
  int currFrame = 0, lastFrame = 0, maxFrame = 0;
  int state = 0, stateact = 0;
  int isDraw = 0;

  // Drops whatever is held: hides the cursor and gives the marker its
  // normal picture back.
  void reset();
  // A bag's or button's click: what it gives goes back when already in
  // hand, else it is taken (from slot `slot`) and shown at the pointer.
  void takeOrPutBack(int code, int slot);
};

extern TFarmerAnim farmerAnim;
