// The bio books: plants, weapons and boars, each a page of entries with
// the chosen one's big picture, name and statistics.
#pragma once
#include <memory>

#include "platform/lst.h"
#include "shell/asset_action.h"
#include "shop/book_common.h"

struct TMouseTester;

// What the three pages share: the background, the big picture and the name
// of the chosen entry.
struct TBioBookPage {
  float x = 0, y = 0;
  int image = 0, imageWSKiri = 0, imageWSKanan = 0;
  int isMuncul = 0;
  float xBig = 0, yBig = 0;
  int currFrameBig = 0;   // entry index
  int imageBig = 0, imageBig2 = 0;
  int isDrawBig = 0, isUnlock = 0;
  float xName = 0, yName = 0;
  int imageName = 0;
  int tipeBtn = 0;
  float xHandle = 0, yHandle = 0;
  // The text picture of weapons and boars, loaded per entry.
  float xKet = 0, yKet = 0;
  int imageKet = 0;

  void drawPage() const;
};

struct TBgBioBook_Plant : TBioBookPage {
  int isBioBookAktif = 0;   // the book is open and has the mouse alone
  DigitField fieldLoadTime, fieldHarvestTime, fieldReHarvestTime, fieldSellingPrice;

  void update();
  void draw();
  void setLoadTime(int n);
  void setHarvestTime(int n);
  void setReHarvestTime(int n);
  void setSellingPrice(int n);
  void setBtnPlant(int tipe);
  static void ImageKontrol(int kind, AssetAction command);
  static void init(float x, float y);
};
struct TBgBioBook_Weapon : TBioBookPage {
  DigitField fieldLoadTime, fieldHealth, fieldAttack, fieldBuyingPrice;

  void update();
  void draw();
  void setLoadTime(int n);
  void setHealth(int n, int weaponCode);
  void setAttack(int n, int weaponCode);
  void setBuyingPrice(int n);
  void setBtnWeapon(int tipe);
  static void ImageKontrol(int kind, AssetAction command);
  static void init(float x, float y);
};
struct TBgBioBook_Enemy : TBioBookPage {
  DigitField fieldHealth, fieldAttack, fieldSpeed;

  void update();
  void draw();
  void setHealth(int n);
  void setAttack(int n);
  void setSpeed(int speedClass);
  void setBtnEnemy(int tipe);
  static void ImageKontrol(int kind, AssetAction command);
  static void init(float x, float y);
};
extern TBgBioBook_Plant bgBioBook_Plant;
extern TBgBioBook_Weapon bgBioBook_Weapon;
extern TBgBioBook_Enemy bgBioBook_Enemy;

// An entry of a page: its small picture shows only once unlocked.
struct TBioBookEntry {
  int x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0;
  int tipe = 0;       // place in the page, 1-based
  int isDiklik = 0;   // the chosen entry
  int isHover = 0, isUnlocked = 0;
  int xHandle = 0, yHandle = 0;
};
struct TBtnBioBook_Plant : TBioBookEntry {
  int tipePlant = 0;   // crop code
  void cekMouseEvent(const TMouseTester& probe);
  void loadContent();
  void update();
  void draw();
  static int getTipeBag(int code);
  static std::shared_ptr<TBtnBioBook_Plant> Generate(int tipe);
};
struct TBtnBioBook_Weapon : TBioBookEntry {
  int tipeWeapon = 0;   // weapon code
  void cekMouseEvent(const TMouseTester& probe);
  void loadContent();
  void update();
  void draw();
  static int getTipeBag(int code);
  static std::shared_ptr<TBtnBioBook_Weapon> Generate(int tipe);
};
struct TBtnBioBook_Enemy : TBioBookEntry {
  int tipeEnemy = 0;        // boar code
  int currFrameSpeed = 0;   // speed class 0-8
  void cekMouseEvent(const TMouseTester& probe);
  void loadContent();
  void update();
  void draw();
  static std::shared_ptr<TBtnBioBook_Enemy> Generate(int tipe);
};
extern TList<TBtnBioBook_Plant> btnBioBook_Plant_List;
extern TList<TBtnBioBook_Weapon> btnBioBook_Weapon_List;
extern TList<TBtnBioBook_Enemy> btnBioBook_Enemy_List;

// Close (1) and the two page buttons (2, 3) of a page.
struct TBioBookNavigasi {
  int x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0;
  int isDiklik = 0, isDraw = 1;
  int xHandle = 0, yHandle = 0;
  void update();
  void draw();
};
struct TBioBookPlant_BtnNavigasi : TBioBookNavigasi {
  void cekMouseEvent(const TMouseTester& probe);
  static std::shared_ptr<TBioBookPlant_BtnNavigasi> Generate(int tipe);
};
struct TBioBookWeapon_BtnNavigasi : TBioBookNavigasi {
  void cekMouseEvent(const TMouseTester& probe);
  static std::shared_ptr<TBioBookWeapon_BtnNavigasi> Generate(int tipe);
};
struct TBioBookEnemy_BtnNavigasi : TBioBookNavigasi {
  void cekMouseEvent(const TMouseTester& probe);
  static std::shared_ptr<TBioBookEnemy_BtnNavigasi> Generate(int tipe);
};
extern TList<TBioBookPlant_BtnNavigasi> bioBookPlant_BtnNavigasi_List;
extern TList<TBioBookWeapon_BtnNavigasi> bioBookWeapon_BtnNavigasi_List;
extern TList<TBioBookEnemy_BtnNavigasi> bioBookEnemy_BtnNavigasi_List;

// The pages, for the callers that open the book on one of them.
enum { BIO_PAGE_PLANT = 1, BIO_PAGE_WEAPON = 2, BIO_PAGE_ENEMY = 3 };

void generateBioBook();
void generateBioBookWeapon();
void generateBioBookEnemy();
void hapusBioBookPlant();
void hapusBioBookWeapon();
void hapusBioBookEnemy();
// 1 opens the book, 2 closes it.
void setBioBookAktif(int mode);
// Only `page` shows.
void showBioBookPage(int page);
// The book opened on the boar page with the entry of boar `kind` chosen
// (a kind with no entry chooses nothing).
void openBioBookOnBoar(int kind);
// Every frame of the scenes that show it: the page that shows.
void updateBioBook();
void updateBioBookWeapon();
void updateBioBookEnemy();
// The shown page's entries, then its page buttons (the dispatcher's step).
void bioBookInput(const TMouseTester& probe);
