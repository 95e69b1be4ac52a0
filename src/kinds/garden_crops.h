// What every garden crop is worth, by the seed bag's order number: kind
// data the garden grows and the battle's harvest flights and level saves
// read. Standard library only: this is the kinds floor.
#pragma once

struct GardenCropRow {
  int order;           // the seed bag's place, 1-18
  int seed;            // seed code
  int crop;            // crop code (seed - 300)
  int reHarvestTime;   // seconds to grow again; 0 harvests once
  int hargaJual;       // coins a harvest pays; 0 gives one unit of fodder instead
};

inline constexpr GardenCropRow kGardenCrops[] = {
    {1, 411, 111, 90, 25},   {2, 431, 131, 90, 25},   {3, 421, 121, 90, 25},   {4, 441, 141, 180, 50},
    {5, 451, 151, 90, 25},   {6, 461, 161, 0, 200},   {7, 471, 171, 90, 25},   {8, 481, 181, 180, 50},
    {9, 482, 182, 90, 25},   {10, 483, 183, 0, 200},  {11, 484, 184, 90, 25},  {12, 485, 185, 180, 50},
    {13, 486, 186, 90, 25},  {14, 487, 187, 0, 200},  {15, 488, 188, 90, 25},  {16, 489, 189, 180, 50},
    {17, 402, 102, 180, 0},  {18, 404, 104, 180, 0},
};

// The row of a crop code, nullptr for a code no garden crop has.
constexpr const GardenCropRow* gardenCropRow(int cropCode) {
  for (const auto& r : kGardenCrops)
    if (r.crop == cropCode) return &r;
  return nullptr;
}
