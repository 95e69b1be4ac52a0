// The end-of-level statistics panel.
#include "battle/panels/statistics.h"

#include "shell/pending.h"

TBgStatistik bgStatistik;
void updateStatistik() { PENDING("statistics panel"); }
