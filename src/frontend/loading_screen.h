// The loading screen between scenes, and the first-run variant that does the
// game's one-time start-up loading step by step on its counter.
#pragma once
#include "shell/asset_action.h"
#include <functional>
#include <memory>
#include <string_view>

#include "platform/lst.h"
#include "shell/asset_table.h"

struct TBgLoadingScreen {
  float x = 0, y = 0;
  int image = 0;
  int imageWSKiri = 0, imageWSKanan = 0;
  int counterLoading = 0;           // 0 to 101
  int isLoadingAssetFirstRT = 0;    // 1 while the first-run loading runs
  int angkaLakukanLoading = 50;     // the count of the scene switch: 20, 40, 50 or 80
  float xBoard = 0, yBoard = 0;
  int imageBoard = 0;               // first-run variant only

  void init(float x, float y);
  // kind 2 the wide layout, 1 narrow.
  void ImageKontrol(int kind, AssetAction mode);
  void MarkMuncul(int n);
  void update();
  void updateLoadingAsset();
  void draw();
};
extern TBgLoadingScreen bgLoadingScreen;

struct TLoadingScreenMark {
  float x = 0, y = 0;
  int image = 0;
  int tipe = 0;     // 1-6
  int isDraw = 0;

  static std::shared_ptr<TLoadingScreenMark> Generate(int tipe);
  void update();
};
extern TList<TLoadingScreenMark> loadingScreenMark_List;

// 1 until the first-run loading is over: the black pictures with the board.
extern int isFirstLoadingScreen;

// Leaves the current scene for the loading screen. kind 1: stops the music
// when stopMusic is non-zero, the effects, and releases every asset; 2: the
// same with the music always stopped; 3: music and effects stopped only.
// The scene the last loading screen was entered from.
extern int loadingFromScene;
void goToLoadingScreen(int kind, int stopMusic);
void generateLoadingScreen();
void updateLoadingScreen();

// The shared picture and sound lists of the first-run loading ('A' to 'I').
// Loading fills only empty slots and gives back a picture the unlocks no
// longer pick (one battle button of two); releasing empties them.
void loadLoadingList(char list);
void releaseLoadingList(char list);
// The row of a list that fills a slot, null when no list names it.
const AssetRow* loadingListRow(std::string_view slot);
// Every row of lists A to I and of the screen's own pictures.
void forEachLoadingScreenRow(const std::function<void(const AssetRow&)>& fn);
// How many files a list names, and how many of them are loaded now.
int loadingListSize(char list);
int loadingListLoaded(char list);
