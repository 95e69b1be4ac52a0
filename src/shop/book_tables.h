// The item orders the trophies, the bio book and the diary walk.
#pragma once

// The 18 garden seeds by order number (index + 1): the order of
// arrUnlockPlant, arrGardenPlanted and the garden counters.
constexpr int GARDEN_SEED_ORDER[18] = {411, 431, 421, 441, 451, 461, 471, 481, 482,
                                       483, 484, 485, 486, 487, 488, 489, 402, 404};
// The order number of a seed code, 0 for none.
constexpr int gardenSeedOrder(int seedCode) {
  for (int i = 0; i < 18; ++i)
    if (GARDEN_SEED_ORDER[i] == seedCode) return i + 1;
  return 0;
}
