// The seed, weapon and boar loaders against the generated game folder.
#include "kinds/boars.h"
#include "shell/asset_loaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/img.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "shell/asset_loaders_tables.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/startup_assets.h"

namespace fs = std::filesystem;

namespace {

// Value of currModeSpecial that, together with MODE_SPECIALGAMES, selects the harvest special
// game; only there do seed loads fill the "animCrop_" strips.
constexpr int kSpecialHarvest = 94892;
// Value of currModeExtra used with MODE_EXTRAGAMES so that a chest holding a weapon counts as a
// use of it in the release check.
constexpr int kExtraChests = 93469;

// The game's paths are relative: run inside the generated game folder.
bool isWitheredSlot(const std::string& slot) {
  // rfind(prefix, 0) == 0 is a prefix test. The size guard keeps compare's start position inside
  // the string. For example, "animPlant_3_Dead" is true and "animPlant_3" is false.
  return slot.rfind("animPlant_", 0) == 0 && slot.size() > 5 && slot.compare(slot.size() - 5, 5, "_Dead") == 0;
}

// Each test starts in the generated game folder with the default modes, empty hooks and no removed
// boar reported. Teardown unloads all three families, so filled slots never leak into the next
// test.
class AssetLoaders : public ::testing::Test {
 protected:
  void SetUp() override {
    // The working directory is saved before the change and restored in TearDown, because every
    // loader path is relative to the game folder.
    oldDir_ = fs::current_path();
    fs::current_path(FF_GAME_DIR);
    // Hooks left by an earlier test may capture locals that no longer exist, so they are reset
    // before any loader can call them.
    assetUseHooks() = AssetUseHooks{};
    currGameMode = MODE_BATTLE;
    currModeSpecial = MODE_SPECIAL_1;
    currModeExtra = MODE_EXTRA_1;
    lastRemovedEnemyTipe = 0;
    // One known sound is loaded to see whether this build decodes sounds. The handle is released
    // and garbage collected at once, so live() starts from the same count either way.
    int probe = sndLoadSound("./sounds//sfx/trap/shoot.ogg");
    soundsDecode_ = probe != 0;
    rtReleaseHandle(probe);
    rtCollectGarbage();
  }
  void TearDown() override {
    // All three families are unloaded before the hooks are cleared, so any hook the release path
    // consults still exists while it runs.
    UnloadAllMusuh();
    UnloadAllTanaman();
    UnloadAllSenjata();
    assetUseHooks() = AssetUseHooks{};
    fs::current_path(oldDir_);
  }

  // The filled slots as a sorted set, so before/after comparisons ignore load order.
  static std::set<std::string> loaded() {
    auto v = loadedAssetSlots();
    return {v.begin(), v.end()};
  }
  // Live image plus sound handles. The tests use it to check that a load makes exactly one handle
  // per newly filled slot and that an unload gives them all back.
  static int live() { return rtLiveHandles(RT_IMAGE) + rtLiveHandles(RT_SOUND); }

  // The slots one AssetAction::Load of a code should fill, with the plain form of an
  // armoured kind and (in the harvest special game) the crop strips.
  std::set<std::string> expectedSlots(int code) const {
    // Crop strips count only in the harvest special game, mirroring the loaders' own choice.
    std::set<std::string> out;
    bool cropMode = currGameMode == MODE_SPECIALGAMES && currModeSpecial == kSpecialHarvest;
    forEachLoaderAsset(code, [&](const LoaderAsset& a) {
      // Sound rows are expected only when the SetUp probe showed that sounds decode.
      if (a.sound && !soundsDecode_) return;
      if (!cropMode && a.slot.rfind("animCrop_", 0) == 0) return;
      if (isWitheredSlot(a.slot)) return;   // loaded by the first crop that needs it
      out.insert(a.slot);
    });
    // An armoured kind also brings its plain form, so the plain form's slots are added
    // recursively; std::set::merge leaves duplicates behind harmlessly.
    for (const auto& r : kBoarKinds)
      if (r.code == code && r.plainForm) out.merge(expectedSlots(r.plainForm));
    return out;
  }

  // Restored in TearDown.
  fs::path oldDir_;
  // Set once per test by the SetUp probe; expectedSlots, filesOf and the sound checks read it.
  bool soundsDecode_ = false;
};

// The first picture of a boar kind's own set (after the two shared ones).
std::string markOf(int code) {
  // Slots are collected in loader order, and index 2 is taken. A kind with two or fewer slots
  // yields an empty name.
  std::vector<std::string> slots;
  forEachLoaderAsset(code, [&](const LoaderAsset& a) { slots.push_back(a.slot); });
  return slots.size() > 2 ? slots[2] : std::string();
}

TEST_F(AssetLoaders, LoadFillsExactlyTheSetAndUnloadEmptiesIt) {
  // Start-up armour slots are filled first, so the later loads must reuse those handles rather
  // than count them as new.
  loadStartupPictures();                  // the armour slots start filled
  // The shared boar pictures are already in `before` for every later code, so each code's
  // expectation adds only its own set.
  ImageKontrolMusuh(300, AssetAction::Load);         // a boar code without a row: the shared pictures only
  ASSERT_NE(assetSlotValue("animMusuh_Dead_Skull"), 0);
  ASSERT_NE(assetSlotValue("animMusuh_Frozen_1"), 0);
  // Every code is run twice: once in battle, and once in the harvest special game, where seed
  // codes also fill crop strips.
  for (int mode : {MODE_BATTLE, MODE_SPECIALGAMES}) {
    currGameMode = mode;
    currModeSpecial = mode == MODE_SPECIALGAMES ? kSpecialHarvest : MODE_SPECIAL_1;
    forEachLoaderCode([&](int code) {
      SCOPED_TRACE("code " + std::to_string(code) + " mode " + std::to_string(mode));
      auto before = loaded();
      int liveBefore = live();
      // The loader is chosen by code range: 400–499 goes to the seed loader, 200–299 (plants) and
      // 500–599 (bags) go to the weapon loader, and everything else goes to the boar loader.
      void (*kontrol)(int, AssetAction) = code >= 400 && code < 500 ? ImageKontrolTanaman
                                                 : code >= 200 && code < 300 ? ImageKontrolSenjata
                                                 : code >= 500 && code < 600 ? ImageKontrolSenjata
                                                                             : ImageKontrolMusuh;
      kontrol(code, AssetAction::Load);
      auto want = before;
      want.merge(expectedSlots(code));
      auto after = loaded();
      EXPECT_EQ(after, want);
      // A slot loaded again (the armour of start-up) gave its old handle back.
      int added = 0;
      for (const auto& s : after) added += before.count(s) ? 0 : 1;
      EXPECT_EQ(live(), liveBefore + added);

      std::map<std::string, int> handles;
      for (const auto& s : after) handles[s] = assetSlotValue(s);
      // A second Load of the same code must change no handle and make no handle: loading is
      // idempotent.
      kontrol(code, AssetAction::Load);
      for (const auto& [s, h] : handles) EXPECT_EQ(assetSlotValue(s), h) << s;
      EXPECT_EQ(live(), liveBefore + added);

      // A plant code releases nothing; its bag code frees the plant.
      int unloadCode = code >= 211 && code <= 297 ? code + 300 : code;
      // For a plant, Unload on the plant code itself must leave every slot in place. The bag is
      // then loaded, so its own slots exist before the bag's unload releases both.
      if (unloadCode != code) {
        kontrol(code, AssetAction::Unload);
        EXPECT_EQ(loaded(), after);
        kontrol(unloadCode, AssetAction::Load);
      }
      // After the unload, both the slot set and the live-handle count must be back to their values
      // before this code.
      kontrol(unloadCode, AssetAction::Unload);
      EXPECT_EQ(loaded(), before);
      EXPECT_EQ(live(), liveBefore);
    });
  }
  // No handle was released twice across all codes and modes.
  EXPECT_EQ(rtDoubleReleases(), 0);
}

TEST_F(AssetLoaders, UnloadAllGivesEverythingBack) {
  loadStartupPictures();
  auto startup = loaded();
  int liveStart = live();
  // The harvest game is chosen so that crop strips are loaded too and must also be given back.
  currGameMode = MODE_SPECIALGAMES;
  currModeSpecial = kSpecialHarvest;
  // Every code is passed to all three loaders, so the unload-alls face whatever each loader
  // accepted.
  forEachLoaderCode([](int code) {
    ImageKontrolTanaman(code, AssetAction::Load);
    ImageKontrolSenjata(code, AssetAction::Load);
    ImageKontrolMusuh(code, AssetAction::Load);
  });
  // A plant loaded by its plant code alone goes with the scene too.
  ImageKontrolSenjata(511, AssetAction::Unload);
  ImageKontrolSenjata(211, AssetAction::Load);
  ASSERT_NE(assetSlotValue("animSenjata_1_Idle_1"), 0);
  UnloadAllMusuh();
  UnloadAllTanaman();
  UnloadAllSenjata();
  EXPECT_EQ(loaded(), startup);   // the armour pieces stay drawable
  EXPECT_EQ(live(), liveStart);
  // The start-up handles must still be valid images, so no unload-all released a handle that
  // start-up owns.
  for (const auto& s : startup) EXPECT_TRUE(imgValid(assetSlotValue(s))) << s;

  // The skateboard's plain form loaded on its own (a restored level) goes too.
  ImageKontrolMusuh(334, AssetAction::Load);
  ASSERT_NE(assetSlotValue("animMusuh_5a_Walk_1"), 0);
  UnloadAllMusuh();
  EXPECT_EQ(loaded(), startup);
  EXPECT_EQ(live(), liveStart);
  EXPECT_EQ(rtDoubleReleases(), 0);
}

TEST_F(AssetLoaders, SharedSlotsGoOnlyWhenNeitherKindNeedsThem) {
  // Loading the armoured kind 332 also fills the plain form's walk strip and the frozen picture
  // that both kinds use.
  ImageKontrolMusuh(332, AssetAction::Load);
  ASSERT_NE(assetSlotValue("animMusuh_4Awal_Walk_1"), 0);   // the plain form came along
  int frozen = assetSlotValue("animMusuh_4_Frozen_1");
  ASSERT_NE(frozen, 0);
  // Unloading 331 drops its own strips but must keep the shared frozen picture, with the same
  // handle, while 332 is loaded.
  ImageKontrolMusuh(331, AssetAction::Unload);
  EXPECT_EQ(assetSlotValue("animMusuh_4Awal_Walk_1"), 0);
  EXPECT_EQ(assetSlotValue("animMusuh_4_Frozen_1"), frozen);   // 332 still shows it
  ImageKontrolMusuh(332, AssetAction::Unload);
  EXPECT_EQ(assetSlotValue("animMusuh_4_Frozen_1"), 0);

  // 334 has a slot of its own for the same file.
  ImageKontrolMusuh(333, AssetAction::Load);
  EXPECT_NE(itemAssetSlot(334, "animMusuh_4_Frozen_1"), 0);
  EXPECT_EQ(assetSlotValue("animMusuh_4_Frozen_1"), 0);

  // GTEST_SKIP ends the test as skipped here, after the picture checks above have already run.
  if (!soundsDecode_) GTEST_SKIP() << "no sound decoder yet";
  // The same sharing rule is checked for a sound slot used by both 386 and 387.
  ImageKontrolMusuh(387, AssetAction::Load);
  int boomerang = assetSlotValue("boomerang");
  ASSERT_NE(boomerang, 0);
  ImageKontrolMusuh(386, AssetAction::Unload);
  EXPECT_EQ(assetSlotValue("boomerang"), boomerang);
  ImageKontrolMusuh(387, AssetAction::Unload);
  EXPECT_EQ(assetSlotValue("boomerang"), 0);
}

TEST_F(AssetLoaders, BorrowedFilesHaveSlotsOfTheirOwn) {
  // Loading 211 and 286 gives each its own handle for the same hit-effect name, one per item.
  ImageKontrolSenjata(211, AssetAction::Load);
  ImageKontrolSenjata(286, AssetAction::Load);
  int own = itemAssetSlot(211, "effKena_Senjata_1");
  int borrowed = itemAssetSlot(286, "effKena_Senjata_1");
  ASSERT_NE(own, 0);
  ASSERT_NE(borrowed, 0);
  EXPECT_NE(own, borrowed);
  // The bag code 586 resolves to its plant 286's slot.
  EXPECT_EQ(itemAssetSlot(586, "effKena_Senjata_1"), borrowed);   // the bag code reads its plant
  // Loading and unloading 586 releases 286's copy; the named slot still holds a valid picture for
  // weapon 1.
  ImageKontrolSenjata(586, AssetAction::Load);
  ImageKontrolSenjata(586, AssetAction::Unload);
  EXPECT_TRUE(imgValid(assetSlotValue("effKena_Senjata_1")));     // weapon 1 keeps its own

  // No two files ever land in one slot.
  std::map<std::string, std::string> pathOfSlot;
  // emplace leaves an existing entry and reports fresh == false, so a repeated slot passes only if
  // it names the same path.
  forEachLoaderCode([&](int code) {
    forEachLoaderAsset(code, [&](const LoaderAsset& a) {
      auto [it, fresh] = pathOfSlot.emplace(a.slot, a.path);
      EXPECT_TRUE(fresh || it->second == a.path)
          << a.slot << ": " << it->second << " and " << a.path;
    });
  });
}

TEST_F(AssetLoaders, CropStripsOnlyWhenFirstLoadedInTheHarvestGame) {
  // Battle mode: the seed's plant picture loads, but no crop strip does.
  ImageKontrolTanaman(411, AssetAction::Load);
  EXPECT_NE(assetSlotValue("animPlant_1"), 0);
  EXPECT_EQ(assetSlotValue("animCrop_1"), 0);
  currGameMode = MODE_SPECIALGAMES;
  currModeSpecial = kSpecialHarvest;
  // The seed is already loaded, so switching to the harvest game and loading again adds no crop
  // strip.
  ImageKontrolTanaman(411, AssetAction::Load);   // already loaded: keeps no crop strip
  EXPECT_EQ(assetSlotValue("animCrop_1"), 0);
  ImageKontrolTanaman(411, AssetAction::Unload);
  // A fresh load in the harvest game fills the crop strip with the frame count and width checked
  // below.
  ImageKontrolTanaman(411, AssetAction::Load);
  EXPECT_EQ(imgFrames(assetSlotValue("animCrop_1")), 30);
  EXPECT_EQ(imgWidth(assetSlotValue("animCrop_1")), 47);
  // Unloading clears the crop strip and the seed's loading button.
  ImageKontrolTanaman(411, AssetAction::Unload);
  EXPECT_EQ(assetSlotValue("animCrop_1"), 0);
  EXPECT_EQ(assetSlotValue("btnBibit_1_Loading"), 0);
}

TEST_F(AssetLoaders, BagUnloadWithoutItsStripKeepsThePlantButDropsTheSounds) {
  ImageKontrolSenjata(211, AssetAction::Load);
  int idle = assetSlotValue("animSenjata_1_Idle_1");
  ASSERT_NE(idle, 0);
  // Bag 511 is unloaded while its strip was never loaded: the plant's idle picture keeps its
  // handle, but the bag's sounds are released.
  ImageKontrolSenjata(511, AssetAction::Unload);
  EXPECT_EQ(assetSlotValue("animSenjata_1_Idle_1"), idle);
  EXPECT_EQ(assetSlotValue("shoot"), 0);
  EXPECT_EQ(assetSlotValue("beatPig"), 0);
  // The remaining checks need decoded sounds.
  if (!soundsDecode_) return;
  ImageKontrolSenjata(211, AssetAction::Load);
  EXPECT_NE(assetSlotValue("shoot"), 0);
  // The loop flag follows the table row: 282's chew sound loops and its eat sound does not.
  ImageKontrolSenjata(282, AssetAction::Load);
  EXPECT_TRUE(sndSoundLoops(assetSlotValue("predatorFlowerChew")));
  EXPECT_FALSE(sndSoundLoops(assetSlotValue("predatorFlowerEat")));
}

TEST_F(AssetLoaders, BossLoadsTheHazardWithItsSet) {
  std::vector<std::pair<int, AssetAction>> calls;
  // The hook records every call that the boar loader makes to the disturber loader.
  assetUseHooks().disturberImageKontrol = [&](int code, AssetAction a) {
    calls.emplace_back(code, a);
  };
  // Two loads of 398 must ask for disturber 5002 exactly once; the second load finds the set
  // already loaded.
  ImageKontrolMusuh(398, AssetAction::Load);
  ImageKontrolMusuh(398, AssetAction::Load);
  EXPECT_EQ(calls, (std::vector<std::pair<int, AssetAction>>{{5002, AssetAction::Load}}));
  EXPECT_NE(assetSlotValue("animMusuh_25_Ship_Body_1"), 0);
  EXPECT_NE(assetSlotValue("bossHP_bar"), 0);
  // Unloading clears the boss body and its frozen picture.
  ImageKontrolMusuh(398, AssetAction::Unload);
  EXPECT_EQ(assetSlotValue("animMusuh_25_Ship_Body_1"), 0);
  EXPECT_EQ(assetSlotValue("animMusuh_25_Frozen_1"), 0);

  // Decoded ahead, the hazard comes too, and nothing is loaded.
  std::vector<int> prepared;
  // prepareItemAssets must hand the hazard to disturberPrepare only: it makes no
  // disturberImageKontrol call and fills no slot.
  assetUseHooks().disturberPrepare = [&](int code) { prepared.push_back(code); };
  calls.clear();
  prepareItemAssets(398);
  EXPECT_EQ(prepared, std::vector<int>{5002});
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(assetSlotValue("animMusuh_25_Ship_Body_1"), 0);
}

TEST_F(AssetLoaders, UnknownCodesLoadNothing) {
  int liveBefore = live();
  const auto before = loaded();
  // Codes with no loader branch make no handle and fill no slot.
  ImageKontrolSenjata(219, AssetAction::Load);   // a second form: no branch of its own
  ImageKontrolTanaman(402, AssetAction::Load);
  EXPECT_EQ(live(), liveBefore);
  EXPECT_EQ(loaded(), before);
  // An unknown boar code still fills the two shared boar pictures.
  ImageKontrolMusuh(12345, AssetAction::Load);   // only the shared pictures
  auto shared = before;
  shared.insert({"animMusuh_Dead_Skull", "animMusuh_Frozen_1"});
  EXPECT_EQ(loaded(), shared);
  EXPECT_EQ(imgFrames(assetSlotValue("animMusuh_Dead_Skull")), 22);
  // Unloading a kind that was never loaded releases nothing.
  ImageKontrolMusuh(311, AssetAction::Unload);   // not loaded: nothing to release
  EXPECT_EQ(loaded(), shared);
  // btnBoar is filled by hand with a 4×4 image. Unloading BOAR_SHARED_RELEASE_CODE releases it
  // along with the shared pictures, so both the slot set and the live count return to where they
  // started.
  assetSlot("btnBoar") = imgCreateImage(4, 4);
  ImageKontrolMusuh(BOAR_SHARED_RELEASE_CODE, AssetAction::Unload);
  EXPECT_EQ(loaded(), before);
  EXPECT_EQ(live(), liveBefore);
}

// The field as the release check sees it, driven by hand.
struct FakeField {
  // Multisets of tipes that the hooks answer for.
  std::multiset<int> boars, buttons, demoBoars, shots;
  std::multiset<int> bags, placed, demoWeapons, chests;
  // newItem and cover answer the two flag hooks.
  bool newItem = false, cover = false;
  // Each hook holds a reference to this object's members or to `this`, so the object must stay in
  // place while release functions run. Tests that reassign it call install again.
  void install() {
    // has(s) yields a predicate bound to one multiset by reference that answers whether it holds
    // the given tipe.
    auto has = [](std::multiset<int>& s) { return [&s](int t) { return s.count(t) > 0; }; };
    auto& h = assetUseHooks();
    h.boarWithTipe = has(boars);
    h.boarButtonWithTipe = has(buttons);
    h.demoBoarWithTipe = has(demoBoars);
    h.boarShotWithTipe = has(shots);
    h.weaponBagWithTipe = has(bags);
    h.placedWeaponWithTipe = has(placed);
    h.demoWeaponWithTipe = has(demoWeapons);
    h.chestHoldingWeapon = has(chests);
    h.newItemShown = [this] { return newItem; };
    h.weaponBagShowsCover = [this] { return cover; };
  }
};

TEST_F(AssetLoaders, BoarKindGoesOnceNothingOfItOrItsPairIsLeft) {
  FakeField field;
  field.install();
  struct Case {
    const char* what;
    int kind;                 // loaded, then reported removed
    void (*setUp)(FakeField&);
    int mode;
    bool released;
  };
  const Case cases[] = {
      {"plain form still walks", 332, [](FakeField& f) { f.boars = {331}; }, MODE_BATTLE, false},
      {"armoured form still walks", 331, [](FakeField& f) { f.boars = {332}; }, MODE_BATTLE, false},
      {"nothing left", 332, [](FakeField& f) { f.boars = {311}; }, MODE_BATTLE, true},
      {"plain form last: both go", 331, [](FakeField&) {}, MODE_BATTLE, true},
      {"arrow still flying", 313, [](FakeField& f) { f.shots = {313}; }, MODE_BATTLE, false},
      {"a shot of another kind", 311, [](FakeField& f) { f.shots = {311}; }, MODE_BATTLE, true},
      {"boar button in boar mania", 321, [](FakeField& f) { f.buttons = {321}; }, MODE_BOARMANIA,
       false},
      {"boar button outside boar mania", 321, [](FakeField& f) { f.buttons = {321}; }, MODE_BATTLE,
       true},
      {"demonstration boar", 382, [](FakeField& f) { f.demoBoars = {381}; }, MODE_BATTLE, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from an empty field with its hooks installed.
    field = FakeField{};
    field.install();
    c.setUp(field);
    currGameMode = c.mode;
    // The case's kind and its pair (if any) are both loaded, so the release decision covers the
    // pair together.
    int pair = boarPairFromTable(c.kind);
    ImageKontrolMusuh(c.kind, AssetAction::Load);
    if (pair) ImageKontrolMusuh(pair, AssetAction::Load);
    // Sets the removed-boar report that ReleaseAssetUnUsedMusuh acts on.
    lastRemovedEnemyTipe = c.kind;
    ReleaseAssetUnUsedMusuh();
    // The release must clear the report.
    EXPECT_EQ(lastRemovedEnemyTipe, 0);
    // For both kinds, the marker picture must be empty exactly when the case expects a release;
    // for example, "arrow still flying" keeps 313 because a shot of tipe 313 remains.
    for (int k : {c.kind, pair})
      if (k) {
        EXPECT_EQ(assetSlotValue(markOf(k)) == 0, c.released) << "kind " << k;
      }
    // Slots are cleared between cases, so each case loads from scratch.
    UnloadAllMusuh();
  }
  // Nothing reported: nothing happens.
  ImageKontrolMusuh(311, AssetAction::Load);
  ReleaseAssetUnUsedMusuh();
  EXPECT_NE(assetSlotValue("animMusuh_1_Idle_1"), 0);
}

TEST_F(AssetLoaders, UnusedWeaponsGoAndUsedOnesStay) {
  FakeField field;
  field.install();
  // Six bags and their plants (bag minus 300) are loaded, for weapons 1–6.
  for (int bag : {511, 521, 531, 541, 551, 561}) {
    ImageKontrolSenjata(bag, AssetAction::Load);
    ImageKontrolSenjata(bag - 300, AssetAction::Load);
  }
  ImageKontrolSenjata(571, AssetAction::Load);        // a bag whose plant is not loaded yet
  ImageKontrolSenjata(WEAPON_COVER_CODE, AssetAction::Load);
  // What holds each weapon in this field: bag 571 lying out, plant 231 placed, plant 251 shown
  // while the new item is on screen, and bag 521 in a chest during the chests extra game.
  field.bags = {571};
  field.placed = {231};
  field.demoWeapons = {251};
  field.newItem = true;
  currGameMode = MODE_EXTRAGAMES;
  currModeExtra = kExtraChests;
  field.chests = {521};
  ReleaseAssetUnUsedTrap();
  EXPECT_EQ(assetSlotValue("animSenjata_1_Idle_1"), 0);     // nothing needs weapon 1
  EXPECT_EQ(assetSlotValue("btnSenjata_1_Loading"), 0);
  EXPECT_NE(assetSlotValue("animSenjata_2_Idle_1"), 0);     // in a chest
  EXPECT_NE(assetSlotValue("animSenjata_3_Idle_1"), 0);     // placed
  // Weapons 4 and 6 have no holder, so they go, as does the cover, whose flag is false.
  EXPECT_EQ(assetSlotValue("animSenjata_4_Idle_1"), 0);
  EXPECT_NE(assetSlotValue("animSenjata_5_Idle_1"), 0);     // on the demonstration field
  EXPECT_EQ(assetSlotValue("animSenjata_6_Idle_1"), 0);
  EXPECT_NE(assetSlotValue("animSenjata_7_Idle_1"), 0);     // its bag loads the plant
  EXPECT_EQ(assetSlotValue("btnSenjata_Cover"), 0);

  // The dual-guns special game always keeps weapon 541; a shown cover stays.
  currGameMode = MODE_SPECIALGAMES;
  currModeSpecial = 94877;
  // The fresh field has the cover shown and nothing else, so weapon 3 is now released; weapon 4
  // and the cover stay.
  field = FakeField{};
  field.install();
  field.cover = true;
  ImageKontrolSenjata(541, AssetAction::Load);
  ImageKontrolSenjata(241, AssetAction::Load);
  ImageKontrolSenjata(WEAPON_COVER_CODE, AssetAction::Load);
  ReleaseAssetUnUsedTrap();
  EXPECT_NE(assetSlotValue("animSenjata_4_Idle_1"), 0);
  EXPECT_NE(assetSlotValue("btnSenjata_Cover"), 0);
  EXPECT_EQ(assetSlotValue("animSenjata_3_Idle_1"), 0);
  // The demonstration field counts only while the new item is shown.
  field.demoWeapons = {251};
  ImageKontrolSenjata(551, AssetAction::Load);
  ImageKontrolSenjata(251, AssetAction::Load);
  ReleaseAssetUnUsedTrap();
  EXPECT_EQ(assetSlotValue("animSenjata_5_Idle_1"), 0);
}

}  // namespace

// A seed's withered picture: one cell of the seed's size, loaded on the first
// call only, released with the seed's set.
TEST_F(AssetLoaders, WitheredPictureLoadsOnFirstNeedAndGoesWithItsSeed) {
  // For each seed row, the withered slot stays empty after a plain load and is filled only by
  // loadWitheredPlantPicture.
  for (const auto& r : asset_tables::kSeeds) {
    SCOPED_TRACE("seed " + std::to_string(r.code));
    const int n = r.n;
    const std::string slot = "animPlant_" + std::to_string(n) + "_Dead";
    ImageKontrolTanaman(r.code, AssetAction::Load);
    EXPECT_EQ(assetSlotValue(slot), 0);
    int pic = loadWitheredPlantPicture(r.code);
    ASSERT_NE(pic, 0);
    EXPECT_EQ(assetSlotValue(slot), pic);
    // One frame sized to the seed row's cell.
    EXPECT_EQ(imgWidth(pic), r.cellW);
    EXPECT_EQ(imgHeight(pic), r.cellH);
    EXPECT_EQ(imgFrames(pic), 1);
    // A second call returns the same handle rather than loading again.
    EXPECT_EQ(loadWitheredPlantPicture(r.code), pic);
    ImageKontrolTanaman(r.code, AssetAction::Unload);
    EXPECT_EQ(assetSlotValue(slot), 0);
  }
  // A code with no seed row returns 0.
  EXPECT_EQ(loadWitheredPlantPicture(999), 0);
}

namespace {
// The distinct picture and sound files a code's prepareItemAssets decodes.
std::pair<size_t, size_t> filesOf(int code, bool sounds) {
  // Distinct paths are counted because a file shared by several slots is decoded once. Crop strips
  // are left out because prepareItemAssets is run outside the harvest game, and the plain form is
  // added for an armoured kind.
  std::set<std::string> pics, snds;
  auto add = [&](int c) {
    forEachLoaderAsset(c, [&](const LoaderAsset& a) {
      if (a.slot.rfind("animCrop_", 0) == 0) return;   // the harvest game's alone
      (a.sound ? snds : pics).insert(a.path);
    });
  };
  add(code);
  for (const auto& r : kBoarKinds)
    if (r.code == code && r.plainForm) add(r.plainForm);
  return {pics.size(), sounds ? snds.size() : 0};
}
}  // namespace

TEST_F(AssetLoaders, PreparedAndLoadedFilesStayDecodedUntilTheSceneIsLeft) {
  // Takes the first boar kind that has a plain form, so both kinds' files are involved.
  int armoured = 0;
  for (const auto& r : kBoarKinds)
    if (r.plainForm && !armoured) armoured = r.code;
  ASSERT_NE(armoured, 0);
  const int seed = asset_tables::kSeeds[0].code;
  // The first weapon's plant code is derived as its bag minus 300.
  const int plant = asset_tables::kWeapons[0].bag - 300;
  struct Case {
    int code;
    void (*kontrol)(int, AssetAction);
    int unloadCode;
    void (*unloadAll)();
  } cases[] = {{armoured, ImageKontrolMusuh, armoured, UnloadAllMusuh},
               {plant, ImageKontrolSenjata, plant + 300, UnloadAllSenjata},
               {seed, ImageKontrolTanaman, seed, UnloadAllTanaman}};
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    auto before = loaded();
    // Preparing decodes files and keeps them, but makes no slot handle; the kept counts must equal
    // the distinct files filesOf finds.
    prepareItemAssets(c.code);
    EXPECT_EQ(loaded(), before) << "preparing makes no handle";
    const auto [pics, snds] = filesOf(c.code, soundsDecode_);
    EXPECT_EQ(static_cast<size_t>(imgKeptCount()), pics);
    EXPECT_EQ(static_cast<size_t>(sndKeptCount()), snds);

    // Loading takes what was prepared; released, it stays for the next load.
    c.kontrol(c.code, AssetAction::Load);
    auto want = before;
    want.merge(expectedSlots(c.code));
    EXPECT_EQ(loaded(), want);
    EXPECT_EQ(static_cast<size_t>(imgKeptCount()), pics) << "nothing decoded again";
    // A plant is released only through its bag, so the bag is loaded too and `want` is refreshed
    // to include its slots.
    if (c.unloadCode != c.code) {   // a plant goes with its bag's strip
      c.kontrol(c.unloadCode, AssetAction::Load);
      want = loaded();
    }
    // After the unload and reload, the slots must be the same and the kept count unchanged: the
    // unload left the decoded files kept.
    const int kept = imgKeptCount();
    c.kontrol(c.unloadCode, AssetAction::Unload);
    EXPECT_LT(loaded().size(), want.size());
    c.kontrol(c.code, AssetAction::Load);
    if (c.unloadCode != c.code) c.kontrol(c.unloadCode, AssetAction::Load);
    EXPECT_EQ(loaded(), want);
    EXPECT_EQ(imgKeptCount(), kept);
    // Sounds are skipped via rtHandleKind; each new picture must have a positive width.
    for (const auto& s : want)
      if (!before.count(s) && rtHandleKind(assetSlotValue(s)) == RT_IMAGE) {
        EXPECT_GT(imgWidth(assetSlotValue(s)), 0) << s;
      }

    // Only leaving the scene (the unload-all) empties the kept picture and sound caches.
    c.unloadAll();
    EXPECT_EQ(imgKeptCount(), 0);
    EXPECT_EQ(sndKeptCount(), 0);
  }

  // Loaded without preparing: kept all the same.
  ImageKontrolMusuh(armoured, AssetAction::Load);
  EXPECT_GT(imgKeptCount(), 0);
  UnloadAllMusuh();
  EXPECT_EQ(imgKeptCount(), 0);
}
