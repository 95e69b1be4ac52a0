// Start-up, one pass of the main loop, and leaving: split so the headless
// harness can step the real loop.
#pragma once

void gameStartup();
// One pass; false once the loop is to end.
bool gameLoopPass();
// What happens after the loop: the exit save or "NOT KILLED". Returns 0.
int gameShutdown();
// The whole program: start-up, the loop, leaving. A second entry returns at once.
int gameMain();

// The final boss level (5-10 of the story or more battle): the battle frame
// runs the boss variants of the objects' update, draw and win check.
bool isFinalBossLevel();
// Which game-over frame an ended level runs.
enum class GameOverFrame { Pan, NoPan, Boss };
GameOverFrame gameOverFrameKind();
