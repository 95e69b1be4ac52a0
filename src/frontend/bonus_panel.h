// The bonus wallpapers panel and the credits panel of the main menu.
#pragma once
#include <memory>
#include <string>

#include "frontend/panel_widgets.h"
#include "platform/lst.h"
#include "shell/asset_action.h"

struct TMouseTester;

// The wallpapers board: six thumbnails, a preview that grows out of the
// thumbnail clicked and flies back into it, a close and a get button.
struct TBgBonusPanel {
  float x = 0, y = 0;   // top left
  int image = 0;        // the middle background, 0 while the panel is not built
  int imageWSKiri = 0, imageWSKanan = 0;
  int isMuncul = 0, isBonusPanelAktif = 0, isDiklik = 0;
  float xTitle = 0, yTitle = 0;
  int imageTitle = 0;
  float xPreview = 0, yPreview = 0, xPreview_Asli = 0, yPreview_Asli = 0, xPreview_Tujuan = 0,
        yPreview_Tujuan = 0;
  int imagePreview = 0, isTampilPreview = 0;
  std::string animPreview = "NONE";    // "BUKA" growing, "TUTUP" shrinking, "NONE" still
  std::string animPreview2 = "NONE";   // "MOVE" or "NONE"
  float scalePreview = 0, fadePreview = 0;
  int noPreviewSelect = 0, tipeBtn = 0;
  float xHandle = 0, yHandle = 0;

  void update();
  void draw();
  void updatePreview();
  void drawPreview();
  // Opens the preview of wallpaper n out of its thumbnail, or closes the
  // preview shown.
  void setAnimPreview(int n);
  void cekMouseEvent(const TMouseTester& probe);
  static float dist(float x1, float y1, float x2, float y2);
  // Load and Unload with the layout (2 wide, 1 narrow); LoadPreview with
  // the wallpaper number, 1-6 only.
  enum class Command { Load, Unload, LoadPreview };
  static void ImageKontrol(int layoutOrNumber, Command command);
  static void init(float x, float y);
};
extern TBgBonusPanel bgBonusPanel;

struct TBtnBonusPanel {
  float x = 0, y = 0;
  int image = 0, currFrame = 0;
  int tipe = 0;   // wallpaper 1-6
  int isDiklik = 0, isHover = 0;
  float xHandle = 0, yHandle = 0;

  void cekMouseEvent(const TMouseTester& probe);
  void update();
  void draw();
  static std::shared_ptr<TBtnBonusPanel> Generate(int n);
};
extern TList<TBtnBonusPanel> btnBonusPanel_List;

struct TBonusPanel_BtnNavigasi : TPanelNavButton {   // tipe 1 close, 2 get
  void cekMouseEvent(const TMouseTester& probe);
  static std::shared_ptr<TBonusPanel_BtnNavigasi> Generate(int tipe);
};
extern TList<TBonusPanel_BtnNavigasi> bonusPanel_BtnNavigasi_List;

// The folder the get button opens, relative to the game folder.
constexpr const char* kWallpaperFolder = "./images//bonus/wallpaper/";

// Builds the bonus panel (wallpaper thumbnails and its buttons).
void generateBonusPanel();
// 1 shows the bonus panel, 2 hides it.
void tampilBonusPanel(int mode);
// Every main-menu frame: draws and runs the bonus panel while it shows.
void updateBonusPanel();
// Empties the thumbnail and button lists.
void hapusBonusPanel();

// The credits: one full-screen picture any click closes.
struct TBgPanelCredit {
  float x = 0, y = 0;
  int image = 0, imageWSKiri = 0, imageWSKanan = 0;
  int isMuncul = 0, isPanelCreditAktif = 0, isDiklik = 0, tipeBtn = 0;
  float xHandle = 0, yHandle = 0;

  void update();
  void draw();
  void cekMouseEvent(const TMouseTester& probe);
  static void ImageKontrol(int layout, AssetAction command);
  static void init(float x, float y);
};
extern TBgPanelCredit bgPanelCredit;

// Every main-menu frame: draws the credits while they show.
void updatePanelCredit();
// Builds the credits panel (opened from the options in the main menu).
void generatePanelCredit();
// 1 shows the credits panel and gives it the mouse, 2 hides it.
void setPanelCreditAktif(int k);
