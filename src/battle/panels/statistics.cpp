// The end-of-level statistics panel.
#include "battle/panels/statistics.h"

#include "shell/game_state.h"
#include "shell/pending.h"

TBgStatistik bgStatistik;
TList<TBtnStatistik> btnStatistik_List;
void TBgStatistik::cekMouseEvent(const TMouseTester&) { PENDING("statistics: skipping the tally"); }
void TBtnStatistik::cekMouseEvent(const TMouseTester&) { PENDING("statistics buttons"); }
void updateStatistik() { PENDING("statistics panel"); }
void generateStatistik() { PENDING("statistics panel"); }
void TBgStatistik::kontrolPanel(int show) {
  PENDING("statistics tally");
  isMuncul = show;
  isPaused = show;
}
