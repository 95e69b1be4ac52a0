// The garden's and the pens' save files: what they hold, what comes back on
// return, a missing file, a write that fails and damaged files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/plants/harvest_flight.h"
#include "farm/farm_saves.h"
#include "farm/garden_day.h"
#include "farm/garden_scene.h"
#include "farm/ranch_fixture.h"
#include "farm/ranch_scene.h"
#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "persist/persist_fixture.h"
#include "platform/img.h"
#include "platform/sys.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/fs.h"
#include "platform/headless/headless.h"
#include "shell/balloons.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "app/level_control.h"
#include "shop/shop_buy.h"
#include "shop/shop_tabs.h"
#include "support/harness.h"

using namespace ranchtest;

namespace {

// Counts fields as the number of commas plus one. An empty line therefore counts as one field, and
// "a,b,c" counts as three. Nothing is trimmed or unquoted.
size_t fieldsOf(const std::string& line) { return static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1; }

// The path is the profile folder of "Bob", then the name again, then the suffix. With
// "_henhouse.lev" that gives the folder followed by "Bob_henhouse.lev".
std::string placePath(const std::string& suffix) { return profileFolderPath("Bob") + "Bob" + suffix; }

// The henhouse's next-place button: off to the sheepfold, saving on the way.
void leaveHenhouse(ff::Harness& h) {
  // Clicks the centre of every bottom-panel button whose tipe is 3. The centre is the button's
  // position plus half its image size. If no button matches, nothing is clicked and the level
  // check below fails.
  for (auto b : ranch_BtnPanelBawah_List)
    if (b->tipe == 3)
      ff::clickAt(h, static_cast<float>(b->x + imgWidth(b->image) / 2), static_cast<float>(b->y + imgHeight(b->image) / 2));
  h.step(2);
  // ASSERT_EQ inside a void helper only returns from this helper. The calling test goes on unless
  // it checks for a fatal failure itself.
  ASSERT_EQ(currLevelName, LEV_RANCH_SHEEPFOLD);
}

}  // namespace

// Two hens are owned and hen 1 is fed once. Leaving the henhouse then saves it, and the file is
// checked section by section: a count line, then that many records.
TEST(PenSave, ThePenComesBackAsItWasLeft) {
  ff::Harness h;
  menuReady(h);
  ownPens(2);
  enterPen(h, LEV_RANCH_HENHOUSE);
  feed(h, 1);
  auto hen = animalIn(1);
  const int started = hen->dayCounter;
  const std::string date = hen->tahunAwal;
  leaveHenhouse(h);

  const auto lines = placeLines(h, "_henhouse.lev");
  // Four count lines plus 2 + 2 + 8 + 2 records gives the minimum of 18 lines, so the indexing
  // below stays in range.
  ASSERT_GE(lines.size(), 18u);
  size_t at = 0;
  ASSERT_EQ(lines[at++], "2");
  for (int k = 0; k < 2; ++k) EXPECT_EQ(fieldsOf(lines[at++]), 16u);
  ASSERT_EQ(lines[at++], "2");
  for (int k = 0; k < 2; ++k) EXPECT_EQ(fieldsOf(lines[at++]), 7u);
  ASSERT_EQ(lines[at++], "8");
  for (int k = 0; k < 8; ++k) EXPECT_EQ(fieldsOf(lines[at++]), 7u);
  ASSERT_EQ(lines[at++], "2") << "a product place per animal";
  for (int k = 0; k < 2; ++k) EXPECT_EQ(fieldsOf(lines[at++]), 6u);
  EXPECT_EQ(at, lines.size()) << "nothing stale after the sections";

  ff::inChild("back within the meal", [&] {
    // The 600 s here is well inside the 10800 s day of the stored records. So hen 1 keeps its fed
    // state 3, its one meal, its stored day counter and its start date, and its trough still shows
    // full.
    later(h, 600);
    enterPen(h, LEV_RANCH_HENHOUSE);
    auto back = animalIn(1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->state, 3);
    EXPECT_EQ(back->jmlMakan, 1);
    EXPECT_EQ(back->dayCounter, started);
    EXPECT_EQ(back->tahunAwal, date);
    EXPECT_EQ(troughIn(1)->isDraw, 1);
    EXPECT_EQ(troughIn(1)->isEmpty, 0);
    EXPECT_EQ(animalIn(2)->state, 1);
  });
  ff::inChild("back after three hours and a second: hungry on the first frame", [&] {
    // 10801 s is one second past 10800 s, the three-hour boundary that the day rule treats as
    // over. On the first entry the hen is already back to state 1, and its trough is hidden.
    hl::advance(10801 * 1000);
    gameTitle.levelSelected = LEV_RANCH_HENHOUSE;
    enterPen(h, LEV_RANCH_HENHOUSE);
    EXPECT_EQ(animalIn(1)->state, 1);
    EXPECT_EQ(troughIn(1)->isDraw, 0);
  });
  ff::inChild("a chick bought since stands in a free slot", [&] {
    // Stock now says three hens while the file holds two. Hen 1 keeps its restored state, and a
    // third hen is spawned into slot 3.
    setGuarded(arrStockChicken[0], 3);
    enterPen(h, LEV_RANCH_HENHOUSE);
    EXPECT_EQ(ranch_TernakAnim_List.count(), 3);
    EXPECT_EQ(animalIn(1)->state, 3);
    EXPECT_TRUE(animalIn(3));
  });
}

// The buy button of tipe 2 raises sheep stock from 1 to 2. The cowhouse still shows one animal of
// tipe 1522, and its saved file still starts with a count of "1".
TEST(PenSave, ALambBoughtInTheCowhouseIsSavedNotShown) {
  ff::Harness h;
  menuReady(h);
  ownPens(1);
  moneygame = 10000;
  enterPen(h, LEV_RANCH_COWHOUSE);
  std::shared_ptr<TMenuShopSheep_BtnBuySheep> lamb;
  for (auto b : menuShopSheep_BtnBuySheep_List)
    if (b->tipe == 2) lamb = b;
  ASSERT_TRUE(lamb);
  ASSERT_TRUE(shopPurchase([&] { lamb->buyItem(); }));
  EXPECT_EQ(guardedValue(arrStockSheep[0]), 2);
  EXPECT_EQ(ranch_TernakAnim_List.count(), 1);
  for (auto a : ranch_TernakAnim_List) EXPECT_EQ(a->tipe, 1522);
  const auto lines = placeLines(h, "_cowhouse.lev");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "1");
}

TEST(PenSave, AMissingFileIsNotMadeAndOnlyTheProfileIsWritten) {
  ff::Harness h;
  menuReady(h);
  ownPens(1);
  std::filesystem::remove(placePath("_henhouse.lev"));
  std::filesystem::remove(placePath("_garden.lev"));
  // Read before entering, so the comparison below shows the profile was rewritten even though no
  // henhouse file was made.
  const std::string before = h.readFile(profileFilePath("Bob"));
  enterPen(h, LEV_RANCH_HENHOUSE);
  EXPECT_FALSE(h.exists(placePath("_henhouse.lev")));
  EXPECT_EQ(isLoadLevel, 0);
  EXPECT_NE(h.readFile(profileFilePath("Bob")), before) << "the profile is still saved";
  ff::inChild("the garden likewise", [&] {
    currLevelName = LEV_GARDEN;
    // Saving the garden with no garden file on disk makes none, and the garden's load flag stays
    // 0.
    saveGarden(2);
    EXPECT_FALSE(h.exists(placePath("_garden.lev")));
    EXPECT_EQ(arrIsLoadLevel_Garden[0], 0);
  });
}

// The single injected write failure lands on the henhouse file. That file stays byte-for-byte as
// before and the failure is logged with its path. Both load flags stay 1, and the profile, now
// holding money 4321, is still written.
TEST(PenSave, AFailedWriteKeepsTheOldFileAndItsRestore) {
  ff::Harness h;
  menuReady(h);
  ownPens(1);
  enterPen(h, LEV_RANCH_HENHOUSE);
  const std::string path = placePath("_henhouse.lev");
  const std::string old = h.readFile(path);
  ASSERT_FALSE(old.empty());
  EXPECT_EQ(arrIsLoadLevel_Garden[3], 1);
  feed(h, 1);
  moneygame = 4321;
  fsInjectWriteFailures(1);
  saveRanch(2);
  EXPECT_EQ(h.readFile(path), old);
  EXPECT_TRUE(hl::errorLine("Save failed => " + path));
  EXPECT_EQ(isLoadLevel, 1);
  EXPECT_EQ(arrIsLoadLevel_Garden[3], 1);
  const auto profile = fftest::crlfLines(h.readFile(profileFilePath("Bob")));
  // crlfLines splits the profile on CRLF. The money must appear as a whole line reading exactly
  // "4321".
  EXPECT_NE(std::find(profile.begin(), profile.end(), "4321"), profile.end()) << "the profile is still written";
}

namespace {

// A henhouse file: the records given, then the balloons, troughs and products empty.
std::string henFile(const std::vector<std::string>& animals, const std::string& count = "") {
  // A non-empty count overrides the record count. This lets a case claim, say, "2147483647"
  // records while only two follow.
  std::string s = (count.empty() ? std::to_string(animals.size()) : count) + "\r\n";
  for (const auto& a : animals) s += a + "\r\n";
  // Three "0" lines close the file with the other three sections empty.
  return s + "0\r\n0\r\n0\r\n";
}
std::string hen(int slot, const std::string& date = "14 Dec 2026", int kind = 1533) {
  // A record of 16 fields: kind, slot, thirteen fixed values and the date. This matches the
  // 16-field henhouse records checked above.
  return std::to_string(kind) + "," + std::to_string(slot) + ",0,0,3,1,3,2,4,0,5000,6000,36000,10800,3," + date;
}

}  // namespace

// Starts from a real save with money 777 and two hens owned, then overwrites only the henhouse
// file in each case. Whatever the file says, two valid hens stand. The Damaged line appears
// exactly when the case says so. Money, both chicken stocks and the other three place files are
// left untouched.
TEST(PenSave, DamagedFilesRestoreOnlyWhatHoldsUp) {
  ff::Harness h;
  menuReady(h);
  ownPens(2);
  moneygame = 777;
  enterPen(h, LEV_RANCH_HENHOUSE);
  leaveHenhouse(h);
  const std::string others[] = {"_garden.lev", "_sheepfold.lev", "_cowhouse.lev"};
  struct Case {
    const char* name;
    std::string file;
    int animals;    // how many are restored from it (the rest are spawned fresh)
    bool damaged;   // said so; the pen's capacity and the hens owned are the profile's
  };
  // Not every mismatch is damage. A hen in slot 5 of four, or a third record for two owned hens,
  // is dropped silently. A slot of 9, a wrong kind, a short record, a bad date, a duplicate slot,
  // a junk or oversized count, a truncated file or an empty one each log Damaged.
  const Case cases[] = {
      {"count 2147483647", henFile({hen(1), hen(2)}, "2147483647"), 2, true},
      {"a hen in slot 9", henFile({hen(9), hen(2)}), 1, true},
      {"a hen in slot 5 of four", henFile({hen(5)}), 0, false},
      {"a sheep in the henhouse", henFile({hen(1, "14 Dec 2026", 1511)}), 0, true},
      {"a 3-field record", henFile({"1533,1,0", hen(2)}), 1, true},
      {"a garbage date", henFile({hen(1, "99 Foo 20x6")}), 1, true},
      {"two on one slot", henFile({hen(1), hen(1)}), 1, true},
      {"three for two owned", henFile({hen(1), hen(2), hen(3)}), 2, false},
      {"junk fields take the set-up values", "1\r\n1533,1,a,b,c,d,e,f,g,h,i,j,k,l,m,n\r\nzz\r\n", 0, true},
      {"a junk count", "x\r\n" + hen(1) + "\r\n", 0, true},
      {"a short file", "2\r\n" + hen(1) + "\r\n", 1, true},
      {"empty", "", 0, true},
      {"whole", henFile({hen(1), hen(2)}), 2, false},
  };
  for (const Case& c : cases) {
    ff::inChild(c.name, [&] {
      std::vector<std::string> before;
      // Snapshotted inside each case, so the check at the end shows that loading the henhouse
      // writes none of the other place files.
      for (const auto& o : others) before.push_back(h.readFile(placePath(o)));
      h.writeFile(placePath("_henhouse.lev"), c.file);
      enterPen(h, LEV_RANCH_HENHOUSE);
      EXPECT_EQ(ranch_TernakAnim_List.count(), 2) << "the owned hens stand: restored or spawned";
      int restored = 0;
      for (auto a : ranch_TernakAnim_List) {
        EXPECT_GE(a->noUrut, 1);
        EXPECT_LE(a->noUrut, maxChicken);
        EXPECT_EQ(a->tipe, 1533);
        // Only states 1, 3 and 4 are accepted, even when junk fields were read for the record.
        EXPECT_TRUE(a->state == 1 || a->state == 3 || a->state == 4);
        EXPECT_TRUE(isDateText(a->tahunAwal)) << a->tahunAwal;
        EXPECT_GE(a->currFrame, 0);
        EXPECT_LT(a->currFrame, a->maxFrame);
        // A hen counts as restored from the file when its stepTumbuh is 2. A spawned hen is
        // expected to differ.
        restored += a->stepTumbuh == 2 ? 1 : 0;
      }
      EXPECT_EQ(restored, c.animals);
      EXPECT_EQ(hl::errorLine("Damaged => " + placePath("_henhouse.lev")), c.damaged);
      EXPECT_EQ(moneygame, 777);
      EXPECT_EQ(guardedValue(arrStockChicken[0]), 2);
      EXPECT_EQ(guardedValue(arrStockChicken[1]), 20);
      for (size_t k = 0; k < std::size(others); ++k) EXPECT_EQ(h.readFile(placePath(others[k])), before[k]) << others[k];
    });
  }
}

TEST(GardenSave, CropsBalloonsFlightsAndTheDwarfComeBack) {
  ff::Harness h;
  menuReady(h);
  ownPens(0);
  moneygame = 1000;
  setGuarded(arrStockSeed[0], 3);
  setGuarded(arrStockSeed[5], 3);
  enterPen(h, LEV_GARDEN);
  ASSERT_EQ(currLevelName, LEV_GARDEN);
  // A Star Fruit harvested once and ripe again on its re-harvest strip.
  auto crop = TGarden_PlantAnim::Generate(2, 3, 411, 1);
  crop->changeState(4);
  crop->state = 4;
  crop->stepTumbuh = 4;
  crop->currFrame = 12;
  const int strip = crop->image;
  ASSERT_EQ(strip, crop->imageReHarvest);
  // Cleared so the only flight saved is the one generated next.
  animPanenBuah_List.clear();
  // A Carrot's flight under way, the dwarf hired 20 minutes before leaving.
  TAnimPanenBuah::Generate(crop->x, crop->y, 161);
  garden_BtnKurcaci.hire();
  ASSERT_GT(garden_BtnKurcaci.loadingCounter, 0);
  const float hired = garden_BtnKurcaci.loadingCounter;
  later(h, 20 * 60);
  ASSERT_EQ(ballonTextPlant_List.count(), 1);
  const int money = moneygame;
  saveGarden(2);

  const auto lines = placeLines(h, "_garden.lev");
  size_t at = 0;
  // The garden file layout: one 23-field crop record, one 7-field record, two sections skipped by
  // their counts, then a count of 1 followed by lines of 16, 7 and 14 fields, and nothing after.
  ASSERT_EQ(lines.at(at++), "1");
  EXPECT_EQ(fieldsOf(lines.at(at++)), 23u);
  ASSERT_EQ(lines.at(at++), "1");
  EXPECT_EQ(fieldsOf(lines.at(at++)), 7u);
  // Each skipped section is its count line plus that many records. For example, a "0" line skips
  // just itself, and a "2" skips three lines.
  for (int shared = 0; shared < 2; ++shared) at += 1 + static_cast<size_t>(std::stoi(lines.at(at)));
  ASSERT_EQ(lines.at(at++), "1");
  EXPECT_EQ(fieldsOf(lines.at(at++)), 16u);
  EXPECT_EQ(fieldsOf(lines.at(at++)), 7u);
  EXPECT_EQ(fieldsOf(lines.at(at++)), 14u);
  EXPECT_EQ(at, lines.size());

  // Back five minutes later.
  enterPen(h, LEV_RANCH_HENHOUSE);
  // Five minutes spent away, added to the 20 minutes before the save, puts the hire 25 minutes
  // back.
  hl::advance(5 * 60 * 1000);
  enterPen(h, LEV_GARDEN);
  ASSERT_EQ(garden_PlantAnim_List.count(), 1);
  auto back = garden_PlantAnim_List.first();
  EXPECT_EQ(back->tipe, 111);
  EXPECT_EQ(back->image, back->imageReHarvest) << "the same strip";
  EXPECT_GE(back->currFrame, 12);
  EXPECT_EQ(back->stateact, 4);
  EXPECT_EQ(back->stepTumbuh, 4);
  EXPECT_EQ(arrGrid[2][3], 111);
  EXPECT_EQ(ballonTextPlant_List.count(), 1);
  // The counter comes back equal to its value right after the hire, so it did not change while the
  // dwarf stayed hired.
  EXPECT_EQ(garden_BtnKurcaci.loadingCounter, hired);
  EXPECT_EQ(garden_AnimKurcaci.isDraw, 1) << "still hired 25 minutes on";
  // The fruit flies on to the money glow and pays there.
  auto landed = [] {
    for (auto f : animPanenBuah_List)
      if (f->isDrawBuah == 1) return false;
    return true;
  };
  ASSERT_GE(h.runUntil(landed, 300), 0);
  // The flight saved in mid-air pays its 200 only once it lands after the reload.
  EXPECT_EQ(moneygame, money + 200) << "the Carrot's flight pays on landing";
  // 25 minutes plus 301 s is 1801 s past the hire. That is one second beyond the 1800 s hire,
  // which the hire tests also show ends it.
  later(h, 5 * 60 + 1);
  EXPECT_EQ(garden_BtnKurcaci.loadingCounter, 0) << "gone after 30 minutes in all";
  EXPECT_EQ(garden_AnimKurcaci.isDraw, 0);
}

// A Coconut harvested once sparkles on its second strip; back in the
// garden, it still does.
TEST(GardenSave, ARestoredCoconutSparklesOnItsSecondStrip) {
  ff::Harness h;
  menuReady(h);
  ownPens(0);
  setGuarded(arrStockSeed[14], 3);
  enterPen(h, LEV_GARDEN);
  auto coconut = TGarden_PlantAnim::Generate(2, 3, 488, 1);
  // Its first harvest leaves stateact at 4. The save must carry this through so the crop picks its
  // second strip when it comes back.
  coconut->changeState(4);   // its first harvest
  ASSERT_EQ(coconut->stateact, 4);
  saveGarden(2);
  enterPen(h, LEV_RANCH_HENHOUSE);
  enterPen(h, LEV_GARDEN);
  ASSERT_EQ(garden_PlantAnim_List.count(), 1);
  auto back = garden_PlantAnim_List.first();
  // Grown again to its sparkle.
  back->state = 3, back->currFrame = 14, back->maxFrame = 15, back->growCounter = 5, back->currFrameKilau2 = 3;
  ASSERT_TRUE(h.step());
  std::string drawn;
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Image && d.x == back->x && d.y == back->y) drawn = d.path;
  EXPECT_NE(drawn.find("animPlant_15c_2"), std::string::npos) << drawn;
}

TEST(GardenSave, DamagedCropRecordsAreSkipped) {
  ff::Harness h;
  menuReady(h);
  currLevelName = LEV_GARDEN;
  // Only columns 1 to 6 are open (0); every other cell holds -25, so crops placed there must be
  // refused.
  for (int r = 0; r < GRID_ROWS; ++r)
    for (int c = 0; c < GRID_COLS; ++c) arrGrid[r][c] = c >= 1 && c <= 6 ? 0 : -25;
  auto crop = [](int row, int column, int tipe) {
    // Twenty fixed fields after row, column and tipe make the 23 fields of a saved crop record.
    return std::to_string(row) + "," + std::to_string(column) + "," + std::to_string(tipe) +
           ",1,5,9,0,0,3,0,1,600,0,1,671,0,10,10,6000,0,36000,10800,14 Dec 2026";
  };
  // Out of these, only the crop at row 0, column 1 with tipe 111 is expected to be placed. The
  // refused records are: column 12, which is closed; the unknown tipe 999; row 7; the 3-field
  // record; a second crop on that same cell; and the junk lines. The oversized count alone already
  // marks the file damaged.
  const std::vector<std::string> lines = {
      "2147483647", crop(1, 12, 111), crop(2, 3, 999), crop(7, 2, 111), "1,2,3", crop(0, 1, 111), crop(0, 1, 131),
      "x", "garbage"};
  EXPECT_FALSE(applyGardenLines(lines)) << "a damaged file";
  ASSERT_EQ(garden_PlantAnim_List.count(), 1) << "only the crop on an open free cell";
  EXPECT_EQ(garden_PlantAnim_List.first()->noKolom, 1);
  // The refused crop leaves its closed cell at -25.
  EXPECT_EQ(arrGrid[1][12], -25);
}

// A garden file that cannot be read, or does not hold up, is named on
// standard error when the garden is entered; the garden opens all the same.
TEST(GardenSave, AFileThatIsNoSaveIsNamed) {
  ff::Harness h;
  menuReady(h);
  ownPens(1);
  setGuarded(arrStockSeed[0], 3);
  enterPen(h, LEV_GARDEN);
  TGarden_PlantAnim::Generate(2, 3, 411, 1);
  saveGarden(2);
  const std::string path = placePath("_garden.lev");
  const std::string whole = h.readFile(path);
  enterPen(h, LEV_RANCH_HENHOUSE);
  // A garden save leaves the garden's load flag at 1 before each case replaces the file.
  ASSERT_EQ(arrIsLoadLevel_Garden[0], 1);
  namespace stdfs = std::filesystem;
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* line;   // "" none
  } cases[] = {
      {"a FIFO", [&] { stdfs::remove(path), mkfifo(path.c_str(), 0600); }, "Cannot read => "},
      {"a folder", [&] { stdfs::remove(path); stdfs::create_directory(path); }, "Cannot read => "},
      {"a device", [&] { stdfs::remove(path); stdfs::create_symlink("/dev/null", path); }, "Cannot read => "},
      {"a file cut in its dwarf", [&] { h.writeFile(path, whole.substr(0, whole.rfind("\r\n", whole.size() - 3) + 2)); },
       "Damaged => "},
      {"whole", [] {}, ""},
  };
  for (const auto& c : cases) {
    // The cases share the disk: each starts from the whole file.
    stdfs::remove_all(path);
    h.writeFile(path, whole);
    ff::inChild(c.name, [&] {
      c.make();
      enterPen(h, LEV_GARDEN);
      EXPECT_EQ(currLevelName, LEV_GARDEN);
      for (const char* line : {"Cannot read => ", "Damaged => "})
        EXPECT_EQ(hl::errorLine(line + path), std::string(line) == c.line) << line;
      // 'C' is the first letter of "Cannot read => "; the empty line of "whole" starts with '\0'.
      if (*c.line == 'C') {
        EXPECT_TRUE(garden_PlantAnim_List.empty());
        // symlink_status checks the path itself rather than what a link points to. This shows the
        // odd entry was not swapped for a save file.
        EXPECT_FALSE(stdfs::is_regular_file(stdfs::symlink_status(path))) << "never replaced";
      } else {
        EXPECT_EQ(arrGrid[2][3], 111);
      }
    });
  }
}
