// The diary books: plants, boars, garden and ranch, a ring of pages of
// entries, each with a seven-place counter under its picture.
#pragma once
#include <memory>

#include "platform/lst.h"
#include "shell/asset_action.h"
#include "shop/book_common.h"

struct TMouseTester;

struct TDiaryBookPage {
  float x = 0, y = 0;
  int image = 0, imageWSKiri = 0, imageWSKanan = 0;
  int isMuncul = 0;
  int tipeBtn = 0;
  void update();
  void draw();
};
struct TBgDiaryBook_Plant : TDiaryBookPage {
  int isDiaryBookAktif = 0;   // the diary is open and has the mouse alone
  static void ImageKontrol(int kind, AssetAction command);
  static void init(float x, float y);
};
struct TBgDiaryBook_Enemy : TDiaryBookPage {
  static void ImageKontrol(int kind, AssetAction command);
  static void init(float x, float y);
};
struct TBgDiaryBook_Garden : TDiaryBookPage {
  static void ImageKontrol(int kind, AssetAction command);
  static void init(float x, float y);
};
struct TBgDiaryBook_Ranch : TDiaryBookPage {
  static void ImageKontrol(int kind, AssetAction command);
  static void init(float x, float y);
};
extern TBgDiaryBook_Plant bgDiaryBook_Plant;
extern TBgDiaryBook_Enemy bgDiaryBook_Enemy;
extern TBgDiaryBook_Garden bgDiaryBook_Garden;
extern TBgDiaryBook_Ranch bgDiaryBook_Ranch;

// An entry: its picture and counter show only once unlocked.
struct TDiaryBookEntry {
  float x = 0, y = 0;
  int image = 0, currFrame = 0;
  int tipe = 0;   // place 1-n
  int isUnlocked = 0;
  DigitField counterEnt;   // 7 places
  float xHandle = 0, yHandle = 0;
  void update();
  void draw();
  void setCounterEnt(int n);
};
struct TEntDiaryBook_Plant : TDiaryBookEntry {
  int tipePlant = 0;   // crop code
  static int getTipeBag(int code);
  static std::shared_ptr<TEntDiaryBook_Plant> Generate(int tipe);
};
struct TEntDiaryBook_Enemy : TDiaryBookEntry {
  int tipeEnemy = 0;
  static std::shared_ptr<TEntDiaryBook_Enemy> Generate(int tipe);
};
struct TEntDiaryBook_Garden : TDiaryBookEntry {
  int tipePlant = 0;   // crop code (102 paddy, 104 grass)
  static int getTipeBag(int code);
  static std::shared_ptr<TEntDiaryBook_Garden> Generate(int tipe);
};
struct TEntDiaryBook_Ranch : TDiaryBookEntry {
  int tipeRanch = 0;   // animal or product code
  static std::shared_ptr<TEntDiaryBook_Ranch> Generate(int tipe);
};
extern TList<TEntDiaryBook_Plant> entDiaryBook_Plant_List;
extern TList<TEntDiaryBook_Enemy> entDiaryBook_Enemy_List;
extern TList<TEntDiaryBook_Garden> entDiaryBook_Garden_List;
extern TList<TEntDiaryBook_Ranch> entDiaryBook_Ranch_List;

// Close (1), back (2) and forward (3) round the ring.
struct TDiaryBookNavigasi {
  int x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0;
  int isDiklik = 0, isDraw = 1;
  int xHandle = 0, yHandle = 0;
  int page = 0;   // the page it stands on
  void cekMouseEvent(const TMouseTester& probe);
  void update();
  void draw();
};
struct TDiaryBookPlant_BtnNavigasi : TDiaryBookNavigasi {
  static std::shared_ptr<TDiaryBookPlant_BtnNavigasi> Generate(int tipe);
};
struct TDiaryBookEnemy_BtnNavigasi : TDiaryBookNavigasi {
  static std::shared_ptr<TDiaryBookEnemy_BtnNavigasi> Generate(int tipe);
};
struct TDiaryBookGarden_BtnNavigasi : TDiaryBookNavigasi {
  static std::shared_ptr<TDiaryBookGarden_BtnNavigasi> Generate(int tipe);
};
struct TDiaryBookRanch_BtnNavigasi : TDiaryBookNavigasi {
  static std::shared_ptr<TDiaryBookRanch_BtnNavigasi> Generate(int tipe);
};
extern TList<TDiaryBookPlant_BtnNavigasi> diaryBookPlant_BtnNavigasi_List;
extern TList<TDiaryBookEnemy_BtnNavigasi> diaryBookEnemy_BtnNavigasi_List;
extern TList<TDiaryBookGarden_BtnNavigasi> diaryBookGarden_BtnNavigasi_List;
extern TList<TDiaryBookRanch_BtnNavigasi> diaryBookRanch_BtnNavigasi_List;

// The ring's pages in order.
enum { DIARY_PAGE_PLANT = 1, DIARY_PAGE_ENEMY, DIARY_PAGE_GARDEN, DIARY_PAGE_RANCH };

void generateDiaryBook();
void generateDiaryBookEnemy();
void generateDiaryBookGarden();
void generateDiaryBookRanch();
void hapusDiaryBookPlant();
void hapusDiaryBookEnemy();
void hapusDiaryBookGarden();
void hapusDiaryBookRanch();
// 1 opens the diary, 2 closes it.
void setDiaryBookAktif(int mode);
// Every main-menu frame: the page that shows.
void updateDiaryBook();
void updateDiaryBookEnemy();
void updateDiaryBookGarden();
void updateDiaryBookRanch();
// The shown page's three buttons (the dispatcher's step; entries take none).
void diaryBookInput(const TMouseTester& probe);
