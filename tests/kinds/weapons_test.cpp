// The weapon rows against assets/manifest (the field's pictures and their
// frames, the shot, the hit effect, the held bag's strip, the hit sound),
// the bag range, and the lists that walk the panel weapons in an order of
// their own (the shop's unlocks, the story's rewards, the chooser's tiles,
// the bio book): each holds every panel weapon once, and the bio book reads
// the profile's marks in the shop's order.
#include "kinds/weapons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/panels/new_item.h"
#include "battle/panels/weapon_choice.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "shop/bio_book.h"
#include "shop/shop_tabs.h"
#include "support/listed_files.h"

// Its own namespace: a unity batch puts the boar rows' test beside it.
namespace weapon_rows_test {
namespace {

std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The plant whose set holds a row's pictures: a second form's parent.
const WeaponKind& setOf(const WeaponKind& k) {
  const WeaponKind* parent = k.parent ? weaponRowOf(k.parent) : nullptr;
  return parent ? *parent : k;
}
std::string folderOf(int k) { return "images/senjata/senjata" + std::to_string(k) + "/"; }

// A field picture: the kind's own strip, or one named whole from another kind's folder.
std::string fieldPath(const WeaponKind& k, const std::string& name) {
  const std::string own = "animSenjata_";
  if (name.rfind(own, 0) == 0) return folderOf(std::stoi(name.substr(own.size()))) + name + ".png";
  return folderOf(k.k) + own + std::to_string(k.k) + "_" + name + ".png";
}
// A picture the set lists whole (a shot, a hit effect): where its list says,
// else the kind's folder.
std::string setPath(const WeaponKind& k, const std::string& name) {
  for (const std::string& e : ff::listItems(setOf(k).pictures))
    if (e.find('/') != std::string::npos && baseName(e) == name) return "images/" + e + ".png";
  return folderOf(k.k) + name + ".png";
}

// What is wrong with a row against the manifest, one line a fault.
std::vector<std::string> rowFaults(const WeaponKind& k, const std::map<std::string, ff::ListedFile>& listed) {
  std::vector<std::string> faults;
  const std::string at = "kind " + std::to_string(k.code) + ": ";
  auto check = [&](const std::string& path, int frames) {
    const auto it = listed.find(path);
    if (it == listed.end()) faults.push_back(at + path + " is not in assets/manifest");
    else if (frames > it->second.count)
      faults.push_back(at + path + ": " + std::to_string(frames) + " frames of " + std::to_string(it->second.count) +
                       " cells");
  };
  auto field = [&](const TrapPic& p) {
    if (p.name) check(fieldPath(k, p.name), p.frames);
  };
  for (const TrapPic& p : k.idle) field(p);
  for (const TrapPic& p : k.action) field(p);
  field(k.dead);
  field(k.shadow);
  if (!k.idle[0].name) faults.push_back(at + "no idle strip");
  if (k.shot.picture) check(setPath(k, k.shot.picture), k.shot.frames);
  if (k.hit.picture) check(setPath(k, k.hit.picture), k.hit.frames);
  if (k.parent == 0) check(fieldPath(k, k.cursor), 1);
  if (k.shot.picture && *k.shot.hitSound) {
    bool own = false;
    for (const std::string& sound : ff::listItems(setOf(k).sounds)) own = own || baseName(sound) == k.shot.hitSound;
    if (!own) faults.push_back(at + "the hit sound " + k.shot.hitSound + " is not a sound of its set");
  }
  if ((k.flight == WeaponFlight::None) != (k.shot.picture == nullptr))
    faults.push_back(at + "a shot without a flight or a flight without a shot");
  return faults;
}

std::string joined(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& f : v) out += f + "\n";
  return out;
}

std::vector<int> panelBags() {
  std::vector<int> bags;
  for (const auto& w : kWeaponKinds)
    if (w.panel) bags.push_back(w.bagCode);
  std::sort(bags.begin(), bags.end());
  return bags;
}

}  // namespace

TEST(WeaponRows, EveryPictureIsTheManifests) {
  const auto listed = ff::listedFiles();
  ASSERT_GT(listed.size(), 500u) << "assets/manifest";
  for (const WeaponKind& k : kWeaponRows) EXPECT_EQ(joined(rowFaults(k, listed)), "");
}

TEST(WeaponRows, AMistypedRowIsCaught) {
  const auto listed = ff::listedFiles();
  const WeaponKind good{.code = 211, .k = 1, .flight = WeaponFlight::Straight,
                        .shot = {"weaponSenjata_1", 0, 0, 0, 0, 0, 1, "beatPig"}, .hit = {"effKena_Senjata_1", 8},
                        .pictures = "Idle_1 75x94/15, weaponSenjata_1, effKena_Senjata_1 38x38/8",
                        .sounds = "shoot, enemy/beatPig", .idle = {{"Idle_1", 15}}, .dead = {"Idle_1", 15}};
  ASSERT_EQ(joined(rowFaults(good, listed)), "");
  const struct {
    WeaponKind row;
    const char* fault;
  } cases[] = {
      {{.code = 211, .k = 1, .idle = {{"Idle_l", 15}}}, "animSenjata_1_Idle_l.png is not in"},
      {{.code = 211, .k = 1, .idle = {{"Idle_1", 16}}}, "16 frames of 15 cells"},
      {{.code = 211, .k = 1, .idle = {{"Idle_1", 15}}, .action = {{}, {"Attack_9", 15}}}, "Attack_9.png is not in"},
      {{.code = 211, .k = 1, .idle = {{"Idle_1", 15}}, .dead = {"animSenjata_11_Idle_4", 15}},
       "senjata11/animSenjata_11_Idle_4.png is not in"},
      {{.code = 211, .k = 1, .cursor = "Idle_2", .idle = {{"Idle_1", 15}}}, "animSenjata_1_Idle_2.png is not in"},
      {{.code = 211, .k = 1, .action = {{"Attack_1", 15}}}, "no idle strip"},
      {{.code = 211, .k = 1, .flight = WeaponFlight::Straight, .shot = {"weaponSenjata_2", 0, 0, 0, 0, 0, 1, ""},
        .idle = {{"Idle_1", 15}}},
       "senjata1/weaponSenjata_2.png is not in"},
      {{.code = 211, .k = 1, .hit = {"effKena_Senjata_1", 9}, .idle = {{"Idle_1", 15}}}, "9 frames of 8 cells"},
      {{.code = 211, .k = 1, .flight = WeaponFlight::Straight, .shot = {"weaponSenjata_1", 0, 0, 0, 0, 0, 1, "beatPgi"},
        .sounds = "shoot, enemy/beatPig", .idle = {{"Idle_1", 15}}},
       "beatPgi is not a sound of its set"},
      {{.code = 211, .k = 1, .shot = {"weaponSenjata_1", 0, 0, 0, 0, 0, 1, ""}, .idle = {{"Idle_1", 15}}},
       "a shot without a flight"},
  };
  for (const auto& c : cases)
    EXPECT_NE(joined(rowFaults(c.row, listed)).find(c.fault), std::string::npos) << c.fault;
}

// The bags run from the Star Fruit's 511 to the Banana Cannon's 597; the
// empty slot, the seeds, the tools and the second forms' bags lie outside.
TEST(WeaponRows, TheBagRangeIsThePanelWeaponsBags) {
  EXPECT_EQ(kFirstWeaponBag, 511);
  EXPECT_EQ(kLastWeaponBag, 597);
  for (const auto& w : kWeaponKinds) EXPECT_TRUE(isWeaponBag(w.bagCode)) << w.bagCode;
  const struct {
    int code;
    bool bag;
  } cases[] = {{511, true}, {585, true}, {597, true}, {500, false}, {510, false}, {598, false},
               {599, false}, {489, false}, {611, false}, {285, false}, {0, false}};
  for (const auto& c : cases) EXPECT_EQ(isWeaponBag(c.code), c.bag) << c.code;
  // Each bag reads its plant, a second form's bag too.
  EXPECT_EQ(weaponCodeOfBag(585), 285);
  EXPECT_EQ(weaponCodeOfBag(598), 298);
  EXPECT_EQ(weaponCodeOfBag(WEAPON_BAG_EMPTY), 0);
  EXPECT_EQ(weaponKindOfCode(299)->weaponCode, 297);
}

TEST(PanelWeapons, EachOrderHoldsEveryPanelWeaponOnce) {
  const std::vector<int> want = panelBags();
  ASSERT_EQ(want.size(), 24u);
  std::map<std::string, std::vector<int>> orders;
  orders["the shop's unlocks"].assign(std::begin(kWeaponUnlockCodes), std::end(kWeaponUnlockCodes));
  for (const auto& t : kWeaponTiles) orders["the chooser's tiles"].push_back(t.bag);
  for (int season = 1; season <= 5; ++season)
    for (int level = 1; level <= 10; ++level)
      if (int code = storyReward(season, level); isWeaponBag(code)) orders["the story's rewards"].push_back(code);
  hapusBioBookWeapon();
  for (int t = 1; auto e = TBtnBioBook_Weapon::Generate(t); ++t)
    orders["the bio book"].push_back(weaponBagOf(e->tipeWeapon));
  hapusBioBookWeapon();
  ASSERT_EQ(orders.size(), 4u);
  for (auto& [name, bags] : orders) {
    std::sort(bags.begin(), bags.end());
    EXPECT_EQ(bags, want) << name;
  }
}

// A weapon's mark is its place in the shop's order: the bio book shows that
// weapon open, and only it.
TEST(PanelWeapons, TheBioBookReadsTheMarksInTheShopsOrder) {
  for (size_t i = 0; i < std::size(kWeaponUnlockCodes); ++i) {
    std::fill(std::begin(arrUnlockWeapon), std::end(arrUnlockWeapon), 0);
    arrUnlockWeapon[i] = unlockMarkOfCode(kWeaponUnlockCodes[i]);
    EXPECT_EQ(unlockedWeaponCount(), 1) << kWeaponUnlockCodes[i];
    hapusBioBookWeapon();
    std::vector<int> open;
    for (int t = 1; auto e = TBtnBioBook_Weapon::Generate(t); ++t)
      if (e->isUnlocked) open.push_back(weaponBagOf(e->tipeWeapon));
    EXPECT_EQ(open, std::vector<int>{kWeaponUnlockCodes[i]});
  }
  hapusBioBookWeapon();
  std::fill(std::begin(arrUnlockWeapon), std::end(arrUnlockWeapon), 0);
}

}  // namespace weapon_rows_test
