// Fuzzes the level timer's saved record: any line is either refused or
// gives fields inside their values that write back to a record read alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "battle/control/level_timer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string line(reinterpret_cast<const char*>(data), size);
  TimerRecord r;
  if (!parseTimerRecord(line, r)) return 0;
  auto flag = [](int v) { return v == 0 || v == 1; };
  if (!flag(r.isRunOut) || !flag(r.isDrawStar) || !flag(r.isDrawSmallStarSpinAnim) || !flag(r.isTimerPPU_On))
    std::abort();
  if (r.currFrameSmallStarSpinAnim < 0 || r.currFrameSmallStarSpinAnim > 27) std::abort();
  if (r.stepAnimSmallStarSpinAnim < 1 || r.stepAnimSmallStarSpinAnim > 4) std::abort();
  if (r.tipeStar != "NONE" && r.tipeStar != "SILVER" && r.tipeStar != "GOLD") std::abort();
  TimerRecord again;
  if (!parseTimerRecord(timerRecordLine(r), again) || again.tipeStar != r.tipeStar ||
      again.timerPPU_counter != r.timerPPU_counter || again.xFill != r.xFill)
    std::abort();
  return 0;
}
