// Item drops: what beaten boars, weapons and crops leave on a cell (power
// items, gold, weapon bags in a sack, fruit) until the player collects it.
#pragma once
#include <memory>

#include "battle/control/world.h"
#include "kinds/weapons.h"
#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TMouseTester;

// Shared pictures the first loading screen loads; each names the asset
// slot that holds its handle.
inline int& imageItemDropPower_1 = assetSlot("itemDropPower_1");
inline int& imageItemDropPower_2 = assetSlot("itemDropPower_2");
inline int& imageItemDropPower_3 = assetSlot("itemDropPower_3");

struct TItemDrop {
  TWorld* world = &battleWorld;
  float x = 0, y = 0;
  float xTujuan = 0, yTujuan = 0;   // where a collected drop flies
  int noBaris = 0, noKolom = 0;
  int image = 0;
  int currFrame = 0, maxFrame = 1;
  int tipe = 0;
  int poin = 1;                     // the amount it brings
  int isDiklik = 0;
  int playAnim = 0;                 // 1 once collected and flying
  float currSkala = 1;
  float xNilai = 0, yNilai = 0, yNilaiTujuan = 0;   // the amount picture
  int imageNilai = 0;
  float fadeNilai = 1, currSkalaNilai = 1;
  int currFrameNilai = 0;
  int isDrawNilai = 0;
  float currWaktuGame = 0;          // the clock as last seen
  float delayHilang = 12;           // game seconds left on the field; -1 never
  int isAdaKarung = 0;              // lies in a sack
  int stepAnim = 0;
  int noUrutTrap = 0;               // the slot a sack's bag took
  float xCahaya = 0, yCahaya = 0;   // the sack's glow
  int imageCahaya = 0;
  int currFrameCahaya = 0, maxFrameCahaya = 60;

  void hapus();
  // Once a battle frame: lifetime, frames, the flight and its delivery;
  // it draws too.
  void update();
  void draw();
  // A click on the drop, or a touch of a sack's glow, collects it.
  void cekMouseEvent(const TMouseTester& probe);
  // Arrived: what it brings is given and it goes.
  void deliver();
  static int dist(float x1, float y1, float x2, float y2);
  // A drop of item `code` lying on (column, row); null for an item no drop
  // can show or deliver.
  static std::shared_ptr<TItemDrop> Generate(int column, int row, int code, TWorld& world = battleWorld);
};
extern TList<TItemDrop> itemDrop_List;

// How a drop of a kind looks and what it brings.
struct ItemDropKind {
  int code;
  const char* picture;   // asset slot; null: the weapon's idle or the crop's strip
  float dx, dy;          // from the cell's top-left
  int frames;
  int amount;
  float lifetime;        // game seconds; -1 never goes
  bool sack;
  int bag;               // a crop's weapon bag
};
inline constexpr ItemDropKind kItemDropKinds[] = {
    {711, "itemDropPower_1", 55, 60, 30, 1, 12, false, 0},
    {721, "itemDropPower_2", 55, 60, 30, 1, 12, false, 0},
    {731, "itemDropPower_3", 55, 65, 30, 1, 12, false, 0},
    {781, "itemDropGold_1", 80, 90, 15, 100, 12, false, 0},
    {BAG_HAWTHORN, nullptr, 55, 60, 1, 1, -1, true, 0},
    {BAG_TREE_FAN, nullptr, 55, 60, 1, 1, -1, true, 0},
    {BAG_RATTAN_TRAP, nullptr, 55, 60, 1, 1, -1, true, 0},
    {BAG_PREDATOR_FLOWER, nullptr, 55, 60, 1, 1, -1, true, 0},
    {111, nullptr, 70, 80, 30, 1, 8, false, BAG_STAR_FRUIT},
    {141, nullptr, 70, 80, 30, 1, 8, false, BAG_LONG_BEANS},
    {181, nullptr, 70, 80, 30, 1, 8, false, BAG_DRAGON_FRUIT},
    {185, nullptr, 70, 80, 30, 1, 8, false, BAG_CORN},
};
const ItemDropKind* itemDropKindOf(int code);

// Flying speed of a collected drop, pixels a frame.
constexpr float ITEM_DROP_SPEED = 50.0f;
// In boar mania gold lies this far left and up of its place.
constexpr float BOARMANIA_GOLD_DX = -20.0f, BOARMANIA_GOLD_DY = -14.0f;
