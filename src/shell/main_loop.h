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
