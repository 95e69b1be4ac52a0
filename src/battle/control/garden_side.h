// The garden as the field's tools and harvest flights reach it while it is
// the scene: its crops under a tool, its tool buttons, the points a flight
// aims at and what a landed flight gives. The garden fills it in at start-up
// (installGardenSide in farm/garden_crops.h); the battle never includes the
// garden.
#pragma once

struct TAnimPanenBuah;

struct GardenSide {
  // A spray or fertilizer set down takes one use of its button.
  void (*useToolButton)(int code) = [](int) {};
  // A clearing tool set down on the crop of its cell: it is being cut; the
  // tool gone: it waits for a tool again.
  void (*cropBeingCut)(int row, int column) = [](int, int) {};
  void (*cropToolDone)(int row, int column) = [](int, int) {};
  // The sickle cuts ripe paddy and grass, the shovel digs a crop up (true
  // when one was there), the gold can waters a crop that needs it.
  void (*sickleCuts)(int row, int column) = [](int, int) {};
  bool (*digUp)(int row, int column) = [](int, int) { return false; };
  void (*water)(int row, int column) = [](int, int) {};
  // A harvest's flight: where it goes and where its glow plays; its landing
  // (fodder, or the sale's glow at the garden's money).
  void (*flightPoints)(TAnimPanenBuah& f, float& targetX, float& targetY, float& glowX, float& glowY) =
      [](TAnimPanenBuah&, float&, float&, float&, float&) {};
  void (*harvestLands)(int crop, int price) = [](int, int) {};
};
extern GardenSide gardenSide;
