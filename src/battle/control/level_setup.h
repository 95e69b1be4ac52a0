// Level set-up per game mode: the pieces a level starts with, its harvest
// targets, weapon-bag slots and clock.
#pragma once
#include <functional>

#include "shell/asset_table.h"

// Harvest targets and harvested counts per seed-bag slot (index 0 = slot 1),
// and the targets as the level began.
extern int arrHarvestTarget[4];
extern int arrHarvestCount[4];
extern int arrHarvestTargetStart[4];
// Weapon-bag slots of the top panel: 0 or 4-9.
extern int totalBagTrapSlot;

// Builds the level of the current mode and position (once per start): the
// rows of its mode or game, and the steps of the modes that have more.
void setupLevelByMode();
// The seed bag a slot gets when its planting-target file cannot say which
// (missing, cut short, or a seed name that is no kind): the slot's plant of
// the unlock order, where its target asks harvests (slot 1 of 1-1 its Star
// Fruit, so the lesson plays through).
void giveFallbackSeedBag(int slot);

// Stores the slot count and loads the top panel that has that many slots.
void setTotalBagTrapSlot(int count);
// Every top-panel row, one per slot count.
void forEachTopPanelRow(const std::function<void(const AssetRow&)>& fn);
