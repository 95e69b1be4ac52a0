// Loading and releasing the pictures and sounds of seeds, weapons and boars by item code.
#pragma once
#include "shell/asset_action.h"
#include <functional>
#include <string>
#include <vector>

// Seeds: seed-bag codes 411-489.
void ImageKontrolTanaman(int code, AssetAction action);
// The seed's withered picture, loaded on first call (AssetAction::Unload of the seed releases it).
int loadWitheredPlantPicture(int code);
// Weapons: bag codes 511-597 (the bag strip; AssetAction::Unload also frees the plant),
// plant codes 211-297 (the plant's pictures and sounds), 500 (the bag cover).
void ImageKontrolSenjata(int code, AssetAction action);
// Boars: every boar code; AssetAction::Load of any code also loads the shared death and
// frozen pictures, AssetAction::Unload of BOAR_SHARED_RELEASE_CODE releases them.
void ImageKontrolMusuh(int code, AssetAction action);

// Outside every item-code range: releases what all boar kinds share.
constexpr int BOAR_SHARED_RELEASE_CODE = 999;
// The weapon-bag cover picture.
constexpr int WEAPON_COVER_CODE = 500;

// Decodes every file a code's AssetAction::Load can ask for ahead of need
// (a boar with its paired form), so that loading it later costs no decoding.
// What is loaded or prepared stays decoded until the UnloadAll* calls of
// leaving the scene.
void prepareItemAssets(int code);

void UnloadAllTanaman();
void UnloadAllSenjata();
void UnloadAllMusuh();

// The code of the boar or boar shot last removed from the field (0 none).
extern int lastRemovedEnemyTipe;
// Once per battle frame: frees the last removed kind (and its paired form)
// when nothing of either is left.
void ReleaseAssetUnUsedMusuh();
// Frees the weapons that no bag, placed weapon, demonstration weapon or chest needs.
void ReleaseAssetUnUsedTrap();

// What is still on the field, asked by the release checks. The lists that
// know fill these in; an empty hook answers "none left".
struct AssetUseHooks {
  std::function<bool(int tipe)> boarButtonWithTipe;     // btnBoar_List (boar mania)
  std::function<bool(int tipe)> boarWithTipe;           // enemyAnim_List
  std::function<bool(int tipe)> demoBoarWithTipe;       // nitm_EnemyAnim_List
  std::function<bool(int tipe)> boarShotWithTipe;       // enemyWeapon_List
  std::function<int(int tipe)> boarPairOf;              // TEnemyAnim.getIdPasangan
  std::function<bool(int bagCode)> weaponBagWithTipe;   // bagTrap_List
  std::function<bool()> weaponBagShowsCover;            // a bag with isDrawCover 1
  std::function<bool(int plantCode)> placedWeaponWithTipe;  // trapAnim_List
  std::function<bool()> newItemShown;                   // newItem.isAdaNewItem
  std::function<bool(int plantCode)> demoWeaponWithTipe;    // nitm_TrapAnim_List
  std::function<bool(int bagCode)> chestHoldingWeapon;  // treasureChest_List isiPeti
  // TDisturber.ImageKontrol: the boss loads the season-5 hazard with 5002.
  std::function<void(int code, AssetAction action)> disturberImageKontrol;
  // The same hazard's files decoded ahead of need (prepareItemAssets of the boss).
  std::function<void(int code)> disturberPrepare;
};
AssetUseHooks& assetUseHooks();

// The paired form of a boar kind from the loader table (armoured <-> plain), 0 none.
int boarPairFromTable(int tipe);

// The handle of a code's picture or sound named by file stem. Most files have
// one slot per stem (assetSlotValue(stem) reads the same); a file a kind borrows
// from another folder ("effKena_Senjata_1" of weapon 286) has a slot of its own.
int itemAssetSlot(int code, const std::string& stem);

// One file a loader can ask for.
struct LoaderAsset {
  std::string path;     // as loaded: "./images//..." or "./sounds//sfx/..."
  std::string slot;     // the asset-slot key
  int cellW = 0, cellH = 0, cells = 0;   // cells 0: a single picture
  bool sound = false;
};
// Every file a code's AssetAction::Load can ask for (seeds with their crop strips, boars
// with the shared pictures), in loading order.
void forEachLoaderAsset(int code, const std::function<void(const LoaderAsset&)>& fn);
// Every seed, weapon (bag, plant, cover) and boar code the loaders know.
void forEachLoaderCode(const std::function<void(int code)>& fn);

// What is wrong in the loader tables' picture lists (a mistyped cell size,
// an unknown mark), one line each; start-up refuses to run on any.
std::vector<std::string> loaderTableFaults();
// What is wrong with one picture entry of a table, "" when nothing.
std::string pictureEntryFault(const std::string& entry);
