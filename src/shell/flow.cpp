// The flow table's one instance; the app fills it in at start-up.
#include "shell/flow.h"

GameFlow gameFlow;
