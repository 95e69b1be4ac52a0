// The statistics files of seeds, crops, weapons and obstacles: a value no
// kind can have is named once with its file and line, an empty one too,
// and reads as the design's own figure (the Star Fruit's bag loads in 5 s,
// its harvest pays 50; its weapon costs 50, strikes 1 every 1.5 s; the
// grass pays 25 for clearing).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/control/obstacles.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/weapon_stats.h"
#include "platform/headless/headless.h"
#include "support/harness.h"

namespace design_stats {

// The file's value lines (2, 4, ...) after their label lines.
std::string statsFile(const std::vector<std::string>& values) {
  std::string text;
  for (const auto& v : values) text += "label\n" + v + "\n";
  return text;
}

TEST(DesignStats, ARefusedValueIsNamedOnceAndReadsItsDefault) {
  ff::Harness h;
  h.privateSetting();
  const std::string weapon = "./setting/senjata_trap/Star Fruit.txt";
  const std::string plant = "./setting/plant/Star Fruit.txt";
  const std::string obstacle = "./setting/rintangan/Rumput.txt";
  const struct {
    const char* what;
    std::string file, text;
    std::function<bool()> readsItsDefault;
    std::string said;
  } cases[] = {
      {"a weapon's attack of nan", weapon, statsFile({"5", "50", "6", "nan", "1.5", "8", "0"}),
       [] { return readWeaponStats("Star Fruit").att == 1; }, "line 8: nan"},
      {"a weapon's price past any", weapon, statsFile({"5", "999999", "6", "1", "1.5", "8", "0"}),
       [] { return readWeaponStats("Star Fruit").hargaBeli == 50; }, "line 4: 999999"},
      {"a weapon's interval below 0", weapon, statsFile({"5", "50", "6", "1", "-1.5", "8", "0"}),
       [] { return readWeaponStats("Star Fruit").tembakSeconds == 1.5f; }, "line 10: -1.5"},
      {"a seed bag's loading of junk", plant, statsFile({"soon", "50", "15", "40"}),
       [] { return TBagPlant::loadFileSetting("Star Fruit").loadingTime == 5.0f; }, "line 2: soon"},
      {"a crop's price below 0", plant, statsFile({"5", "-50", "15", "40"}),
       [] { return TPlantAnim::loadFileSetting("Star Fruit").hargaJual == 50; }, "line 4: -50"},
      {"a crop's price left empty", plant, statsFile({"5", "", "15", "40"}),
       [] { return TPlantAnim::loadFileSetting("Star Fruit").hargaJual == 50; }, "line 4: (empty)"},
      {"a crop's price past any", plant, statsFile({"5", "2147483647", "15", "40"}),
       [] { return TPlantAnim::loadFileSetting("Star Fruit").hargaJual == 50; }, "line 4: 2147483647"},
      {"an obstacle's points of infinity", obstacle, statsFile({"inf"}),
       [] { return TObstacleTanam::loadFileSetting("Rumput") == 25; }, "line 2: inf"},
  };
  // The built files pass unnamed (before the cases write over them).
  ff::inChild("the built files", [&] {
    EXPECT_EQ(readWeaponStats("Star Fruit").att, 1);
    EXPECT_FLOAT_EQ(TBagPlant::loadFileSetting("Star Fruit").loadingTime, 5.0f);
    EXPECT_EQ(TPlantAnim::loadFileSetting("Star Fruit").hargaJual, 50);
    EXPECT_EQ(TObstacleTanam::loadFileSetting("Rumput"), 25);
    EXPECT_TRUE(hl::errors().empty());
  });
  for (const auto& c : cases) {
    ff::inChild(c.what, [&] {
      h.writeFile(c.file, c.text);
      EXPECT_TRUE(c.readsItsDefault());
      EXPECT_TRUE(c.readsItsDefault());
      EXPECT_EQ(hl::errors(), std::vector<std::string>{"Refused value => " + c.file + " " + c.said});
    });
  }
}

}  // namespace design_stats
