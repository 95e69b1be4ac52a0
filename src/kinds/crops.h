// The crops, one row each: everything the game knows of a kind, read by
// the battle, the garden, the loaders, the cursor, the item names and the
// tools. Adding a crop is a row here, its pictures in assets/manifest and
// its numbers in data/setting/design.txt (docs/adding.md, "Adding a crop").
// Standard library only: this is the kinds floor, below the shell.
#pragma once

#include <string_view>

// The crops' codes on the field, as the saves and the statistics write them.
enum CropCode : int {
  CROP_STAR_FRUIT = 111,
  CROP_TOMATO = 121,
  CROP_GREEN_PEPPER = 131,
  CROP_LONG_BEANS = 141,
  CROP_RADISH = 151,
  CROP_CARROT = 161,
  CROP_TURNIP = 171,
  CROP_DRAGON_FRUIT = 181,
  CROP_PINEAPPLE = 182,
  CROP_ONION = 183,
  CROP_PAPAYA = 184,
  CROP_CORN = 185,
  CROP_PUMPKIN = 186,
  CROP_WATER_MELON = 187,
  CROP_COCONUT = 188,
  CROP_BANANA = 189,
};
// Their seed bags: the crop's code + 300.
enum SeedCode : int {
  SEED_STAR_FRUIT = CROP_STAR_FRUIT + 300,
  SEED_TOMATO = CROP_TOMATO + 300,
  SEED_GREEN_PEPPER = CROP_GREEN_PEPPER + 300,
  SEED_LONG_BEANS = CROP_LONG_BEANS + 300,
  SEED_RADISH = CROP_RADISH + 300,
  SEED_CARROT = CROP_CARROT + 300,
  SEED_TURNIP = CROP_TURNIP + 300,
  SEED_DRAGON_FRUIT = CROP_DRAGON_FRUIT + 300,
  SEED_PINEAPPLE = CROP_PINEAPPLE + 300,
  SEED_ONION = CROP_ONION + 300,
  SEED_PAPAYA = CROP_PAPAYA + 300,
  SEED_CORN = CROP_CORN + 300,
  SEED_PUMPKIN = CROP_PUMPKIN + 300,
  SEED_WATER_MELON = CROP_WATER_MELON + 300,
  SEED_COCONUT = CROP_COCONUT + 300,
  SEED_BANANA = CROP_BANANA + 300,
};

// `growth`: the loader's growth strips after "animPlant_<n>", ", " between
// them: "-" the first (no suffix), then "b", "c", "c_2", "d".
struct CropKind {
  int n = 0;                      // picture index: folder "plant/plant<n>"
  std::string_view name = {};     // "./setting/plant/" + name + ".txt"
  int cropCode = 0;               // CropCode
  int bagCode = 0;                // its seed bag: crop code + 300
  std::string_view seedName = {}; // tooltip and item name of its seed bag
  int bioIndex = 0;               // entry in the harvest counters, 1-based
  int maxhp = 8;
  int maxhpExtra3 = 8;            // in the hammer game
  bool secondNeed = false;        // may ask for a second tool while it regrows
  bool secondSparkle = false;     // a sparkle of its own after the first harvest
  int yOffset = 0;                // drawn lower than the others
  int cellW = 0, cellH = 0;       // the growth strips' cell
  const char* growth = "";
  int cropW = 0, cropH = 0;       // the crop strip of the harvest special game; 0 none
};

// In picture order.
inline constexpr CropKind kCropKinds[] = {
    {.n = 1, .name = "Star Fruit", .cropCode = CROP_STAR_FRUIT, .bagCode = SEED_STAR_FRUIT,
     .seedName = "Star Fruit Seed",
     .bioIndex = 1, .secondNeed = true,
     .cellW = 82, .cellH = 81, .growth = "-,b,c,d", .cropW = 47, .cropH = 55},
    {.n = 2, .name = "Tomato", .cropCode = CROP_TOMATO, .bagCode = SEED_TOMATO, .seedName = "Tomato Seed",
     .bioIndex = 3, .maxhpExtra3 = 12, .secondNeed = true,
     .cellW = 75, .cellH = 77, .growth = "-,b,c,d"},
    {.n = 3, .name = "Green Pepper", .cropCode = CROP_GREEN_PEPPER, .bagCode = SEED_GREEN_PEPPER,
     .seedName = "Green Pepper Seed",
     .bioIndex = 2, .secondNeed = true,
     .cellW = 82, .cellH = 84, .growth = "-,b,c,d"},
    {.n = 4, .name = "Long Beans", .cropCode = CROP_LONG_BEANS, .bagCode = SEED_LONG_BEANS,
     .seedName = "Long Beans Seed",
     .bioIndex = 4, .secondNeed = true,
     .cellW = 71, .cellH = 85, .growth = "-,b,c,d", .cropW = 44, .cropH = 41},
    {.n = 5, .name = "Radish", .cropCode = CROP_RADISH, .bagCode = SEED_RADISH, .seedName = "Radish Seed",
     .bioIndex = 5, .secondNeed = true,
     .cellW = 70, .cellH = 83, .growth = "-,b,c,d"},
    {.n = 6, .name = "Carrot", .cropCode = CROP_CARROT, .bagCode = SEED_CARROT, .seedName = "Carrot Seed",
     .bioIndex = 6, .maxhpExtra3 = 12,
     .cellW = 70, .cellH = 74, .growth = "-,c,d"},
    {.n = 7, .name = "Turnip", .cropCode = CROP_TURNIP, .bagCode = SEED_TURNIP, .seedName = "Turnip Seed",
     .bioIndex = 7, .secondNeed = true,
     .cellW = 69, .cellH = 87, .growth = "-,b,c,d"},
    {.n = 8, .name = "Dragon Fruit", .cropCode = CROP_DRAGON_FRUIT, .bagCode = SEED_DRAGON_FRUIT,
     .seedName = "Dragon Fruit Seed",
     .bioIndex = 8, .secondNeed = true,
     .cellW = 83, .cellH = 77, .growth = "-,b,c,d", .cropW = 58, .cropH = 63},
    {.n = 9, .name = "Pineapple", .cropCode = CROP_PINEAPPLE, .bagCode = SEED_PINEAPPLE, .seedName = "Pineapple Seed",
     .bioIndex = 9, .secondNeed = true,
     .cellW = 87, .cellH = 81, .growth = "-,b,c,d"},
    {.n = 10, .name = "Onion", .cropCode = CROP_ONION, .bagCode = SEED_ONION, .seedName = "Onion Seed",
     .bioIndex = 10,
     .cellW = 70, .cellH = 83, .growth = "-,c,d"},
    {.n = 11, .name = "Papaya", .cropCode = CROP_PAPAYA, .bagCode = SEED_PAPAYA, .seedName = "Papaya Seed",
     .bioIndex = 11, .secondNeed = true,
     .cellW = 76, .cellH = 86, .growth = "-,b,c,d"},
    {.n = 12, .name = "Corn", .cropCode = CROP_CORN, .bagCode = SEED_CORN, .seedName = "Corn Seed",
     .bioIndex = 12, .secondNeed = true,
     .cellW = 71, .cellH = 92, .growth = "-,b,c,d", .cropW = 42, .cropH = 52},
    {.n = 13, .name = "Pumpkin", .cropCode = CROP_PUMPKIN, .bagCode = SEED_PUMPKIN, .seedName = "Pumpkin Seed",
     .bioIndex = 13, .secondNeed = true, .yOffset = 10,
     .cellW = 74, .cellH = 70, .growth = "-,b,c,d"},
    {.n = 14, .name = "Water Melon", .cropCode = CROP_WATER_MELON, .bagCode = SEED_WATER_MELON,
     .seedName = "Water Melon Seed",
     .bioIndex = 14,
     .cellW = 91, .cellH = 84, .growth = "-,c,d"},
    {.n = 15, .name = "Coconut", .cropCode = CROP_COCONUT, .bagCode = SEED_COCONUT, .seedName = "Coconut Seed",
     .bioIndex = 15, .secondNeed = true, .secondSparkle = true,
     .cellW = 85, .cellH = 84, .growth = "-,b,c,c_2,d"},
    {.n = 16, .name = "Banana", .cropCode = CROP_BANANA, .bagCode = SEED_BANANA, .seedName = "Banana Seed",
     .bioIndex = 16, .secondNeed = true, .secondSparkle = true,
     .cellW = 78, .cellH = 93, .growth = "-,b,c,c_2,d"},
};

// The kind of a crop code or of a seed-bag code; null when unknown.
constexpr const CropKind* cropKindOf(int cropCode) {
  for (const auto& k : kCropKinds)
    if (k.cropCode == cropCode) return &k;
  return nullptr;
}
constexpr const CropKind* cropKindOfSeed(int bagCode) {
  for (const auto& k : kCropKinds)
    if (k.bagCode == bagCode) return &k;
  return nullptr;
}
// The kind of a picture index; null when none has it.
constexpr const CropKind* cropKindOfPicture(int n) {
  for (const auto& k : kCropKinds)
    if (k.n == n) return &k;
  return nullptr;
}
