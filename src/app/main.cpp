// The program's entry: everything happens in the game's main routine.
#include "app/main_loop.h"

int main() { return gameMain(); }
