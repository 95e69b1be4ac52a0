// Every boar row against assets/manifest: each picture of its list is
// listed, a strip with the cell size and count the manifest gives, and the
// battle shows no more frames of a strip than it has cells; the slots, the
// cursor's strip, the armour and frozen pictures and the sounds are the
// row's own. A mistyped row is caught.
#include "kinds/boars.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "support/listed_files.h"

namespace {

// Turns a string_view into a std::string so it can be joined with operator+ in the paths and fault
// lines below.
std::string s(std::string_view v) { return std::string(v); }

// Where the game finds a picture of the list.
std::string picturePath(std::string_view name) {
  // The test below expects 4Awal_Walk_1 to land at images/enemy/musuh4/animMusuh_4Awal_Walk_1.png;
  // a name whose folder has no lead is taken as a path below images/ as written.
  const BoarPictureFolder folder = boarPictureFolder(name);
  const BoarPictureStem file = boarPictureStem(name);
  if (folder.lead.empty()) return "images/" + s(name) + ".png";
  return "images/" + s(folder.lead) + s(folder.number) + "/" + s(file.lead) + s(file.tail) + ".png";
}

std::string soundPath(const std::string& name) {
  // A bare name is looked for in sounds/sfx/enemy/ and a name with a slash is taken from
  // sounds/sfx/ as given, so "pigArowShoot" becomes sounds/sfx/enemy/pigArowShoot.ogg.
  return "sounds/sfx/" + (name.find('/') == std::string::npos ? "enemy/" + name : name) + ".ogg";
}

// What is wrong with a row against the manifest, one line a fault.
std::vector<std::string> rowFaults(const BoarKind& k, const std::map<std::string, ff::ListedFile>& listed) {
  std::vector<std::string> faults;
  const std::string at = "kind " + std::to_string(k.code) + ": ";
  // Holds only non-skull picture names, so the later checks can tell whether a name is one of the
  // row's own pictures.
  std::set<std::string> names;
  std::set<int> slots;
  forEachBoarPicture(k, [&](const BoarPicture& p) {
    if (p.skull) {
      // Every skull entry shares one strip, and its manifest count must equal the frames the entry
      // claims.
      const auto it = listed.find("images/enemy/" + s(kBoarSkullStrip) + ".png");
      if (it == listed.end() || it->second.count != p.frames)
        faults.push_back(at + "the shared skull strip is not the manifest's");
    } else {
      names.insert(s(p.name));
    }
    forEachBoarSlot(p.slots, [&](int slot) {
      // insert returns false for a slot already taken, so a slot used twice in the row is
      // reported, as is one outside 0 to ENEMY_SLOTS-1.
      if (slot < 0 || slot >= ENEMY_SLOTS || !slots.insert(slot).second)
        faults.push_back(at + "slot " + std::to_string(slot) + " is no slot or is filled twice");
    });
    // Skull and repeated entries have no file of their own to check, and a repeat that fills no
    // slot adds nothing.
    if (p.skull || p.again) {
      if (p.again && p.slots.empty()) faults.push_back(at + s(p.name) + " is listed twice for nothing");
      return;
    }
    const std::string path = picturePath(p.name);
    const auto it = listed.find(path);
    if (it == listed.end()) {
      faults.push_back(at + path + " is not in assets/manifest");
      return;
    }
    const std::string cells =
        p.cells ? std::to_string(p.cellW) + "x" + std::to_string(p.cellH) + " " + std::to_string(p.cells) : "";
    if (p.cells && it->second.cells != cells)
      faults.push_back(at + path + ": the row says " + cells + ", the manifest " + it->second.cells);
    const int has = it->second.count;
    // Only an entry shown in a slot is held to its strip's cell count; for example "=25" on a
    // 20-cell strip gives "25 frames of 20 cells".
    if (!p.slots.empty() && p.frames > has)
      faults.push_back(at + path + ": " + std::to_string(p.frames) + " frames of " + std::to_string(has) + " cells");
  });
  if (!slots.count(0)) faults.push_back(at + "nothing in slot 0 for the cursor to show");
  // Since names leaves out skull entries, a first-slot name missing from it is reported, as with
  // the row "0 Skull".
  if (!boarFirstSlotName(k).empty() && !names.count(s(boarFirstSlotName(k))))
    faults.push_back(at + "the cursor's strip is the shared skull");
  // An empty field means the row has no such picture and is not checked.
  for (std::string_view own : {k.acc, k.frozen, k.frozen2})
    if (!own.empty() && !names.count(s(own))) faults.push_back(at + s(own) + " is not a picture of its list");
  for (const std::string& name : ff::listItems(k.sounds))
    if (!listed.count(soundPath(name))) faults.push_back(at + soundPath(name) + " is not in assets/manifest");
  for (std::string_view own : {k.hitSound, k.comeSound})
    if (!own.empty() && !listed.count(soundPath(s(own))))
      faults.push_back(at + soundPath(s(own)) + " is not in assets/manifest");
  return faults;
}

std::string joined(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& f : v) out += f + "\n";
  return out;
}

}  // namespace

TEST(BoarRows, EveryPictureAndSoundIsTheManifests) {
  const auto listed = ff::listedFiles();
  // The manifest must load with over 500 entries, or every lookup below would fail for the wrong
  // reason.
  ASSERT_GT(listed.size(), 500u) << "assets/manifest";
  int pictures = 0;
  for (const BoarKind& k : kBoarKinds) {
    // Comparing against "" shows every fault of the row in the failure message.
    EXPECT_EQ(joined(rowFaults(k, listed)), "");
    forEachBoarPicture(k, [&](const BoarPicture&) { ++pictures; });
  }
  // Guards against a walk that visits no pictures and so passes with nothing checked.
  EXPECT_GT(pictures, 250);
}

TEST(BoarRows, AMistypedRowIsCaught) {
  const auto listed = ff::listedFiles();
  // A row with no faults; each case below changes one thing from it.
  const BoarKind good{.code = 311, .pictures = "0 1_Idle_1 117x158/20, 1 1_Walk_1 127x151/35, 8 Skull"};
  EXPECT_EQ(joined(rowFaults(good, listed)), "");
  const struct {
    BoarKind row;
    const char* fault;
  } cases[] = {
      {{.code = 311, .pictures = "0 1_Idle_1 117x185/20"}, "the manifest 117x158 20"},
      {{.code = 311, .pictures = "0 1_Idle_1 117x158/21"}, "the manifest 117x158 20"},
      {{.code = 311, .pictures = "0 1_Idle_l 117x158/20"}, "not in assets/manifest"},
      {{.code = 311, .pictures = "0 1_Idle_1 117x158/20 =25"}, "25 frames of 20 cells"},
      {{.code = 311, .pictures = "0 1_Idle_1 117x158/20, 0 1_Walk_1 127x151/35"}, "filled twice"},
      {{.code = 311, .pictures = "1 1_Walk_1 127x151/35"}, "nothing in slot 0"},
      {{.code = 311, .pictures = "0 Skull"}, "the cursor's strip is the shared skull"},
      {{.code = 311, .pictures = "0 1_Idle_1 117x158/20", .frozen = "1_Frozen_1"}, "not a picture of its list"},
      {{.code = 311, .pictures = "0 1_Idle_1 117x158/20", .sounds = "pigArowShoot"}, "pigArowShoot.ogg is not"},
      {{.code = 311, .pictures = "0 1_Idle_1 117x158/20", .hitSound = "beatPgi"}, "beatPgi.ogg is not"},
  };
  for (const auto& c : cases)
    EXPECT_NE(joined(rowFaults(c.row, listed)).find(c.fault), std::string::npos) << c.fault;
}

// The list's form as the battle and the loader read it: slots, the loader's
// entry, the frames shown.
TEST(BoarRows, APictureEntryReadsAsItIsWritten) {
  struct Want {
    std::string slots, entry, name;
    int cells, frames;
    bool skull, again;
  };
  // Covers several slots, no slot, "=18" below a 20-cell strip, the m and k marks, a skull, a
  // repeat with "=20", and a slashed path with "@".
  const BoarKind row{.code = 311,
                     .pictures = "0,1 4Awal_Walk_1 190x140/35, 4_Topi_1 m k, 5 19a_Attack_2 221x195/20 =18, "
                                 "3 13_Walk_1_Roll m, 8 Skull, 2 4Awal_Walk_1 =20, "
                                 "senjata/senjata2/weaponSenjata_2 @"};
  // The entry keeps the name and size but drops the slots and "=N", and a picture without a size
  // reads as 0 cells and 1 frame.
  const std::vector<Want> want = {
      {"0,1", "4Awal_Walk_1 190x140/35", "4Awal_Walk_1", 35, 35, false, false},
      {"", "4_Topi_1 m k", "4_Topi_1", 0, 1, false, false},
      {"5", "19a_Attack_2 221x195/20", "19a_Attack_2", 20, 18, false, false},
      {"3", "13_Walk_1_Roll m", "13_Walk_1_Roll", 0, 1, false, false},
      {"8", "", "Skull", 0, kBoarSkullFrames, true, false},
      {"2", "4Awal_Walk_1", "4Awal_Walk_1", 0, 20, false, true},
      {"", "senjata/senjata2/weaponSenjata_2 @", "senjata/senjata2/weaponSenjata_2", 0, 1, false, false},
  };
  std::vector<Want> got;
  forEachBoarPicture(row, [&](const BoarPicture& p) {
    got.push_back({s(p.slots), s(p.entry), s(p.name), p.cells, p.frames, p.skull, p.again});
  });
  // Stops the test before the loop can index past the end of got.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    // Names the picture in any failure inside this iteration.
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(got[i].slots, want[i].slots);
    EXPECT_EQ(got[i].entry, want[i].entry);
    EXPECT_EQ(got[i].name, want[i].name);
    EXPECT_EQ(got[i].cells, want[i].cells);
    EXPECT_EQ(got[i].frames, want[i].frames);
    EXPECT_EQ(got[i].skull, want[i].skull);
    EXPECT_EQ(got[i].again, want[i].again);
  }
  EXPECT_EQ(picturePath("4Awal_Walk_1"), "images/enemy/musuh4/animMusuh_4Awal_Walk_1.png");
  // The cursor's strip is the slot-0 picture, here the one filling slots 0 and 1.
  EXPECT_EQ(s(boarFirstSlotName(row)), "4Awal_Walk_1");
  std::vector<int> slots;
  // The list is split on commas and numbers of more than one digit read whole.
  forEachBoarSlot("0,1,12", [&](int n) { slots.push_back(n); });
  EXPECT_EQ(slots, (std::vector<int>{0, 1, 12}));
}
