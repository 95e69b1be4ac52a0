// Level clock globals; the timer's behaviour comes with the battle.
#include "battle/control/level_timer.h"

float waktuGame = 300.0f;
float lamaGame = 300.0f;
float batasWaktuSilver = 0.0f;
TTimerGame timerGame;
