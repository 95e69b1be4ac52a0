// The wall-clock day rule and the dwarf's half-hour hire, on the headless
// wall clock.
#include <gtest/gtest.h>

#include <string>

#include "farm/garden_day.h"
#include "farm/garden_scene.h"
#include "persist/profile.h"
#include "platform/headless/headless.h"
#include "platform/sys.h"

namespace garden_day_test {

// A wall-clock moment: year, month, day, hour, minute, second.
struct Stamp {
  int y, mo, d, h, mi, s;
};

void setClock(const Stamp& t) { hl::setWallClock(t.y, t.mo, t.d, t.h, t.mi, t.s); }

// A holder's day as it was stored at `from`.
struct Holder {
  int dayCounter = 0;
  int selisih = 0;
  std::string tahunAwal, tahunBaru;
  explicit Holder(const Stamp& from) {
    setClock(from);
    dayCounter = daySecondsNow();
    tahunAwal = tahunBaru = sysCurrentDate();
  }
};

int printedCount(const std::string& line) {
  int n = 0;
  for (const auto& l : hl::printed()) n += l == line ? 1 : 0;
  return n;
}

// 10800 s is the three hours the day rule allows.
constexpr int kCropDay = 10800;
const char* const kOver = "sudah 1 hari (3 jam)";

struct DayCase {
  const char* name;
  Stamp stored, now;
  bool over;
  const char* line;   // printed when over
};

constexpr Stamp kTen = {2026, 12, 14, 10, 0, 0};
// The same-date cases are consistent with measuring time forward round a twelve-hour face. From
// 10:00 to 01:00 is then 3 h = 10800 s, not over, and 01:00:01 is 10801 s. To 09:00 is 11 h, and
// from 23:00 back to 08:00 is 9 h; both are over. A change of date, month or year ends the day
// with its own line.
const DayCase kDayCases[] = {
    {"three hours exactly", kTen, {2026, 12, 14, 13, 0, 0}, false, nullptr},
    {"one second past three hours", kTen, {2026, 12, 14, 13, 0, 1}, true, kOver},
    {"earlier on the same date counts over twelve hours", kTen, {2026, 12, 14, 9, 0, 0}, true, kOver},
    {"one o'clock is nine hours back on the twelve-hour face", kTen, {2026, 12, 14, 1, 0, 0}, false, nullptr},
    {"one second later is over", kTen, {2026, 12, 14, 1, 0, 1}, true, kOver},
    {"next date", {2026, 12, 14, 23, 0, 0}, {2026, 12, 15, 1, 0, 0}, true, "sudah 1 hari (3 jam), karna TGL BEDA"},
    {"next month", {2026, 11, 30, 23, 0, 0}, {2026, 12, 1, 0, 30, 0}, true, "sudah 1 hari (3 jam), karna BULAN BEDA"},
    {"next year", {2026, 12, 31, 23, 0, 0}, {2027, 1, 1, 0, 30, 0}, true, "sudah 1 hari (3 jam), karna TAHUN BEDA"},
    {"clock set back over twelve hours", {2026, 12, 14, 23, 0, 0}, {2026, 12, 14, 8, 0, 0}, true, kOver},
};

TEST(GardenDayRule, EndsAfterThreeHoursOrANewDate) {
  for (const auto& c : kDayCases) {
    SCOPED_TRACE(c.name);
    hl::reset();
    Holder h(c.stored);
    const std::string stored = h.tahunAwal;
    setClock(c.now);
    // Over or not, tahunBaru becomes today. tahunAwal moves to it only when the day is over.
    const bool over = dayRuleOver(h.dayCounter, kCropDay, h.selisih, h.tahunAwal, h.tahunBaru);
    EXPECT_EQ(over, c.over);
    EXPECT_EQ(h.tahunBaru, sysCurrentDate());
    if (c.over) {
      EXPECT_EQ(printedCount(c.line), 1);
      EXPECT_EQ(h.tahunAwal, h.tahunBaru);
    } else {
      EXPECT_EQ(h.tahunAwal, stored);
      EXPECT_EQ(printedCount(kOver), 0);
    }
  }
}

TEST(GardenDayRule, ElapsedSecondsFollowTheClock) {
  hl::reset();
  Holder h(kTen);
  hl::advance(600 * 1000);
  EXPECT_FALSE(dayRuleOver(h.dayCounter, kCropDay, h.selisih, h.tahunAwal, h.tahunBaru));
  // selisih receives the elapsed seconds even when the day is not over: 600 s here.
  EXPECT_EQ(h.selisih, 600);
}

class GardenDwarfHire : public ::testing::Test {
 protected:
  void SetUp() override {
    hl::reset();
    setClock(kTen);
    moneygame = 1000;
    TGarden_BtnKurcaci::Generate(300, 500);
  }
  // A reference to the global button, so every test acts on the same one that Generate sets up.
  TGarden_BtnKurcaci& btn = garden_BtnKurcaci;
};

TEST_F(GardenDwarfHire, NeedsTwoHundredCoins) {
  // At 199 coins the button is unavailable, and hiring changes neither the money nor the counter.
  // At 200 coins it becomes available at frame 29, and the hire takes all 200 coins. The dwarf
  // then appears at (300, 480), 20 above the button's y of 500.
  moneygame = 199;
  btn.update();
  EXPECT_EQ(btn.isAvaiable, 0);
  EXPECT_EQ(btn.currFrame, 0);
  btn.hire();
  EXPECT_EQ(moneygame, 199);
  EXPECT_EQ(btn.loadingCounter, 0);
  EXPECT_EQ(garden_AnimKurcaci.isDraw, 0);

  moneygame = 200;
  btn.update();
  EXPECT_EQ(btn.isAvaiable, 1);
  EXPECT_EQ(btn.currFrame, 29);
  btn.hire();
  EXPECT_EQ(moneygame, 0);
  EXPECT_EQ(btn.currFrame, 0);
  EXPECT_EQ(garden_AnimKurcaci.isDraw, 1);
  EXPECT_EQ(garden_AnimKurcaci.x, 300);
  EXPECT_EQ(garden_AnimKurcaci.y, 480);
  // A second click while hired pays nothing more.
  moneygame = 500;
  btn.hire();
  EXPECT_EQ(moneygame, 500);
}

TEST_F(GardenDwarfHire, BarFillsOverHalfAnHourThenTheDwarfLeaves) {
  btn.update();
  btn.hire();
  hl::advance(600 * 1000);
  btn.update();
  // 600 s of the 1800 s hire shows frame 9 of a bar whose full frame is 29.
  EXPECT_EQ(btn.currFrame, 9);
  hl::advance(1200 * 1000);   // 1800 s: still hired
  btn.update();
  EXPECT_GT(btn.loadingCounter, 0);
  EXPECT_EQ(garden_AnimKurcaci.isDraw, 1);
  // One more second makes 1801 s, ending the hire and resetting the bar to frame 29.
  hl::advance(1000);
  btn.update();
  EXPECT_EQ(btn.loadingCounter, 0);
  EXPECT_EQ(btn.currFrame, 29);
  EXPECT_EQ(garden_AnimKurcaci.isDraw, 0);
}

struct HireCase {
  const char* name;
  Stamp hired, check;
  bool gone;
};
// An hour crossing midnight ends the hire by the new date. Hired at 00:00, the dwarf is still
// there at 00:30:01 and gone at 00:30:02. A clock set back one minute ends it at once.
const HireCase kHireCases[] = {
    {"hired before midnight leaves on the new date", {2026, 12, 14, 23, 50, 0}, {2026, 12, 15, 0, 0, 0}, true},
    {"hired at midnight is still there at 00:30:01", {2026, 12, 14, 0, 0, 0}, {2026, 12, 14, 0, 30, 1}, false},
    {"hired at midnight leaves at 00:30:02", {2026, 12, 14, 0, 0, 0}, {2026, 12, 14, 0, 30, 2}, true},
    {"clock set back a minute", kTen, {2026, 12, 14, 9, 59, 0}, true},
};

TEST_F(GardenDwarfHire, EndsOnTheDayRuleEvenAroundMidnight) {
  for (const auto& c : kHireCases) {
    SCOPED_TRACE(c.name);
    setClock(c.hired);
    moneygame = 1000;
    TGarden_BtnKurcaci::Generate(300, 500);
    btn.update();
    btn.hire();
    ASSERT_GT(btn.loadingCounter, 0);
    setClock(c.check);
    btn.update();
    EXPECT_EQ(btn.loadingCounter == 0, c.gone);
    EXPECT_EQ(garden_AnimKurcaci.isDraw == 0, c.gone);
  }
}

}  // namespace garden_day_test
