// The wall-clock day rule shared by the garden and the pens.
#include "farm/garden_day.h"

#include "platform/sys.h"
#include "shell/text_helpers.h"

namespace garden_day {
constexpr int kHalfDay = 43200;   // "12:0:0": the rule counts over twelve hours, not twenty-four
const char* const kOverLine = "sudah 1 hari (3 jam)";
}  // namespace garden_day

int daySecondsNow() { return timeToSeconds(sysCurrentTime()); }

bool dayRuleOver(int dayCounter, int limit, int& selisih, std::string& tahunAwal, std::string& tahunBaru) {
  const int now = daySecondsNow();
  selisih = now >= dayCounter ? now - dayCounter : garden_day::kHalfDay - (dayCounter - now);
  tahunBaru = sysCurrentDate();
  const char* why = nullptr;
  if (selisih > limit) {
    why = garden_day::kOverLine;
  } else if (dateYear(tahunAwal) != dateYear(tahunBaru)) {
    why = "sudah 1 hari (3 jam), karna TAHUN BEDA";
  } else if (dateMonth(tahunAwal) != dateMonth(tahunBaru)) {
    why = "sudah 1 hari (3 jam), karna BULAN BEDA";
  } else if (dateDay(tahunAwal) != dateDay(tahunBaru)) {
    why = "sudah 1 hari (3 jam), karna TGL BEDA";
  } else if (selisih < 0) {
    why = garden_day::kOverLine;   // the clock went back more than twelve hours
  }
  if (why == nullptr) return false;
  sysDebugPrint(why);
  tahunAwal = tahunBaru;
  return true;
}
