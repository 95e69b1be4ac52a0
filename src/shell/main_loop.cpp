/*
 * Every entry does nothing: a pass returns false, and both exits return 0.
 */
#include "shell/main_loop.h"
void gameStartup() {}
bool gameLoopPass() { return false; }
int gameShutdown() { return 0; }
int gameMain() { return 0; }
