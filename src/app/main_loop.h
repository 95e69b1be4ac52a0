// Start-up, one pass of the main loop, and leaving: split so the headless
// harness can step the real loop.
#pragma once
#include "shell/level_played.h"

void gameStartup();
// One pass; false once the loop is to end.
bool gameLoopPass();
// What happens after the loop: the exit save or "NOT KILLED". Returns 0.
int gameShutdown();
// The loop and leaving, as the program runs them after its start-up. A
// fault that reaches it (out of memory, anything else thrown) ends it too:
// a line on standard error, then the exit save where it can be made
// (status 3). The exit status.
int gameRun();
// The whole program: start-up, the loop, leaving. A second entry returns at once.
int gameMain();

// isFinalBossLevel(), the field rule asked of the level played, is the core's.
// Which game-over frame an ended level runs.
enum class GameOverFrame { Pan, NoPan, Boss };
GameOverFrame gameOverFrameKind();
