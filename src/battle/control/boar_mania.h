// Boar mania: the player sends boars against preset weapons.
#pragma once
#include "shell/asset_slots.h"
#include "shell/asset_action.h"
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"

struct TMouseTester;
struct SectionWriter;
struct SectionReader;

inline int& imageBoarStartMark = assetSlot("imageBoarStartMark");
// Its own slot: the main menu has a picture of the same name.
inline int& imageBtnBoarStock = assetSlot("interface_btnBoarMania");

// One boar stock button of the top panel.
struct TBtnBoar {
  TWorld* world = &battleWorld;
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0;  // the boar's cell of the button strip
  int tipe = 0;       // boar kind
  int noUrut = 0;     // place 1-8
  int isDiklik = 0, isDraw = 1, isAvaiable = 1;
  int hargaBeli = 0;  // level money; nothing sets it
  int jmlItem = 0;    // boars left
  int digitCounter = 2;
  float xCounter[2] = {0, 0}, yCounter[2] = {0, 0}, xCounterAwal[2] = {0, 0};
  int imageCounter[2] = {0, 0}, currFrameCounter[2] = {0, 0}, isTampilCounter[2] = {0, 0};
  float xXSign = 0, yXSign = 0;
  int imageXSign = 0;
  float xHandle = 0, yHandle = 0;

  // Out of the list; the later places move one left.
  void hapus();
  // Once a frame from the HUD's top part; it also draws.
  void update();
  void draw();
  // End of level, one frame: flies to the level points and cashes its boars in.
  void hitungBtnPoin();
  // A skipped tally: the leftover boars paid at once, the button gone.
  void cashInNow();
  // Shows the count left.
  void setCounter(int n);
  void cekMouseEvent(const TMouseTester& probe);
  static int dist(float x1, float y1, float x2, float y2);
  // "None", "Jaring", "Bom", "Api" and the boar setting names; 0 unknown.
  static int getID(const std::string& name);
  static std::string getName(int code);
  static void ImageKontrol(AssetAction mode);
  static std::shared_ptr<TBtnBoar> Generate(int kind, int place, int count, TWorld& world = battleWorld);

  // Puts the button, its sign and digits at place p.
  void placeAt(int p);
};
extern TList<TBtnBoar> btnBoar_List;
void ImageKontrolBtnBoar(AssetAction mode);
// Tells the asset release checks which boars the buttons still send.
void hookBoarButtonAssets();
// The preset banana cannons aim at the boars.
void autoAimBananaCannon();
// Once a frame: no boar left to send, none walking and crops standing.
void checkBoarManiaLost();

// The cell of the button strip a boar kind shows (0 for a kind outside it).
int boarButtonFrame(int kind);
// Where place p's button starts (its left edge).
float boarButtonX(int place, TWorld& world = battleWorld);
