// Level set-up from the level-design files: seed bags and targets, obstacles,
// the boars of the line-up and the waves, the wave times and boar mania's
// stock and preset weapons.
#pragma once
#include <string>

#include "persist/level_design.h"

// The level-file context of the running game for (season, level).
LevelFileContext currentLevelFileContext(int season, int level);

// The wave variant read at the last wave load (0 random, 1 "a", 2 "b").
extern int waveVariant;

// The loaders; each takes the season or card and the level as its caller
// passes them. A file that cannot be opened changes nothing.
// The planting targets: false when the level has no whole file (missing,
// or short of its lines and named), so the set-up's defaults stand.
bool loadTargetTanamWaktuGame(int season, int level, const std::string& what);
void loadRintanganPerLevel(int season, int level);
void loadMusuhAwal(int season, int level);
void loadMusuhWave(int season, int level);
void loadWaveMuncul(int season, int level);
void loadMusuhBoarMania(int card, int level);
void loadSenjataTrapBoarMania(int card, int level);
