// The bio books on the headless harness: the digit fields a statistics
// file fills, what unlocks show, the page buttons, the book opened from a
// boar in battle, and that reading statistics builds nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/world.h"
#include "battle/level_fixture.h"
#include "battle/panels/weapon_choice.h"
#include "battle/panels/weapon_choice_fixture.h"
#include "battle/plants/trap_anim.h"
#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/profile_name.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/mouse_tester.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "shop/bio_book.h"
#include "shop/book_fixture.h"
#include "support/harness.h"

using ff::Harness;

namespace {

template <class L>
auto bioByTipe(L& list, int tipe) -> decltype(list.first()) {
  for (auto e : list)
    if (e->tipe == tipe) return e;
  return nullptr;
}

template <class L>
void clickBioNav(Harness& h, L& list, int tipe) {
  ff::clickButtonOf(h, list, tipe);
}

// What a field shows: per place the cell and picture, or -1 when hidden.
struct BioPlace {
  int cell;
  int image;
  bool operator==(const BioPlace& o) const { return cell == o.cell && image == o.image; }
};
std::vector<BioPlace> bioShown(const DigitField& f) {
  std::vector<BioPlace> out;
  for (int i = 0; i < f.digit; ++i) out.push_back(f.isTampil[i] ? BioPlace{f.currFrame[i], f.image[i]} : BioPlace{-1, 0});
  return out;
}
void PrintTo(const BioPlace& p, std::ostream* os) { *os << "(" << p.cell << ", " << p.image << ")"; }

void menuWithBook(Harness& h) { ff::menuWithFeature(h, featureBioBookUnlocked, MARK_FEATURE_BIOBOOK); }

void openFromMenu(Harness& h) {
  ff::openFromMenuBox(h, 11);
  ASSERT_EQ(bgBioBook_Plant.isBioBookAktif, 1);
}

size_t plainDraws(const std::string& file) {
  size_t n = 0;
  for (const auto& d : ff::drawsOf(file))
    if (d.alpha == 1.0f) ++n;
  return n;
}

bool anyBioSlotLoaded() {
  for (const auto& s : loadedAssetSlots())
    if (s.rfind("bio", 0) == 0) return true;
  return false;
}

void writeWeaponStats(const Harness& h, int code, int loading, int price, int hp, int att) {
  h.writeFile("setting/senjata_trap/" + TTrapAnim::getName(code) + ".txt",
              "Waktu Loading (detik)\r\n" + std::to_string(loading) + "\r\nHarga\r\n" + std::to_string(price) +
                  "\r\nHP\r\n" + std::to_string(hp) + "\r\nAttack\r\n" + std::to_string(att) + "\r\n");
}

// A point of a boar's body: the opaque pixel of the lower third of its
// picture nearest its rear (the side away from the farmhouse, and from the
// weapon choice's panel); x below 0 when there is none.
std::pair<float, float> bodyPoint(const TEnemyAnim& e) {
  const int frame = static_cast<int>(e.currFrame);
  const int w = imgWidth(e.image), ht = imgHeight(e.image);
  for (int iy = ht * 2 / 3; iy < ht; ++iy)
    for (int ix = w * 3 / 4; ix >= 0; --ix)
      if ((imgPixel(e.image, frame, ix, iy) & 0xff) >= 128)
        return {e.x - imgHandleX(e.image) + static_cast<float>(ix) + 1,
                e.y - imgHandleY(e.image) + static_cast<float>(iy) + 1};
  return {-1.0f, -1.0f};
}

}  // namespace

// Each case: one weapon's file, and what its load time, health, attack and
// price fields show (-1 hidden; D a digit cell, W a word cell).
TEST(BioBook, WeaponDigitFieldsFollowTheirRules) {
  Harness h;
  h.privateSetting();
  menuWithBook(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const struct {
    const char* name;
    int code, loading, price, hp, att;
    std::vector<int> load, health, attack, buy;   // cells, -1 hidden
    std::vector<int> wordPlacesHealth, wordPlacesAttack;   // 1-based places showing words
  } cases[] = {
      {"load 5", 211, 5, 50, 300, 2, {-1, 5, 10}, {-1, 3, 0, 0}, {-1, -1, 2}, {-1, 5, 0}, {}, {}},
      {"load 12", 211, 12, 50, 300, 2, {1, 2, 10}, {-1, 3, 0, 0}, {-1, -1, 2}, {-1, 5, 0}, {}, {}},
      {"load 120", 211, 120, 50, 300, 2, {1, 2, 0}, {-1, 3, 0, 0}, {-1, -1, 2}, {-1, 5, 0}, {}, {}},
      {"load 0", 211, 0, 0, 0, 1, {-1, 0, 10}, {-1, -1, -1, 0}, {-1, -1, 1}, {-1, -1, 0}, {}, {}},
      {"attack 0", 211, 7, 50, 300, 0, {-1, 7, 10}, {-1, 3, 0, 0}, {-1, -1, 0}, {-1, 5, 0}, {}, {3}},
      {"attack 0 of the water melon", 294, 7, 50, 300, 0, {-1, 7, 10}, {-1, 3, 0, 0}, {2, -1, -1}, {-1, 5, 0},
       {}, {1}},
      {"health 1000", 211, 7, 50, 1000, 4, {-1, 7, 10}, {-1, -1, -1, 0}, {-1, -1, 4}, {-1, 5, 0}, {4}, {}},
      {"health 999", 211, 7, 50, 999, 4, {-1, 7, 10}, {-1, 9, 9, 9}, {-1, -1, 4}, {-1, 5, 0}, {}, {}},
      {"ginseng's health", 290, 7, 50, 250, 4, {-1, 7, 10}, {-1, 1, 5, 0}, {-1, -1, 4}, {-1, 5, 0}, {2}, {}},
      // The reader refuses a negative attack: the Star Fruit's own 1 shows.
      {"a price too long and a negative attack", 211, 7, 12345, 300, -3, {-1, 7, 10}, {-1, 3, 0, 0},
       {-1, -1, 1}, {3, 4, 5}, {}, {}},
  };
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      writeWeaponStats(h, c.code, c.loading, c.price, c.hp, c.att);
      currProfileName = DEV_PROFILE_NAME;
      generateBioBook();
      setBioBookAktif(1);
      showBioBookPage(BIO_PAGE_WEAPON);
      std::shared_ptr<TBtnBioBook_Weapon> entry;
      for (auto e : btnBioBook_Weapon_List)
        if (e->tipeWeapon == c.code) entry = e;
      ASSERT_TRUE(entry);
      entry->loadContent();
      const TBgBioBook_Weapon& p = bgBioBook_Weapon;
      const int digits = assetSlotValue("bioplant_font1"), words = assetSlotValue("bioweapon_otherText");
      ASSERT_NE(digits, 0);
      ASSERT_NE(words, 0);
      auto expect = [&](const std::vector<int>& cells, const std::vector<int>& wordPlaces) {
        std::vector<BioPlace> out;
        for (size_t i = 0; i < cells.size(); ++i) {
          bool word = false;
          for (int w : wordPlaces) word = word || w == static_cast<int>(i) + 1;
          out.push_back(cells[i] < 0 ? BioPlace{-1, 0} : BioPlace{cells[i], word ? words : digits});
        }
        return out;
      };
      EXPECT_EQ(bioShown(p.fieldLoadTime), expect(c.load, {}));
      EXPECT_EQ(bioShown(p.fieldHealth), expect(c.health, c.wordPlacesHealth));
      EXPECT_EQ(bioShown(p.fieldAttack), expect(c.attack, c.wordPlacesAttack));
      EXPECT_EQ(bioShown(p.fieldBuyingPrice), expect(c.buy, {}));
      // Drawn: every bioShown place once, the digits in their row.
      h.step();
      size_t places = 0;
      for (const DigitField* f : {&p.fieldLoadTime, &p.fieldHealth, &p.fieldAttack, &p.fieldBuyingPrice})
        for (int i = 0; i < f->digit; ++i) places += f->isTampil[i];
      EXPECT_EQ(ff::drawsOf("bioplant_font1.png").size() + ff::drawsOf("bioweapon_otherText.png").size(), places);
    });
  }
}

// The plant page reads the seed's loading, the crop's growth and re-growth
// and its price from the one file.
TEST(BioBook, ThePlantPageShowsItsFileLineByLine) {
  Harness h;
  h.privateSetting();
  menuWithBook(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  h.writeFile("setting/plant/Star Fruit.txt",
              "Waktu Loading Bibit (detik)\r\n8\r\nHarga Jual\r\n75\r\nWaktu Tumbuh (detik)\r\n45.9\r\n"
              "Waktu Panen Ulang (detik)\r\n130\r\n");
  openFromMenu(h);
  const TBgBioBook_Plant& p = bgBioBook_Plant;
  const int d = assetSlotValue("bioplant_font1");
  EXPECT_EQ(bioShown(p.fieldLoadTime), (std::vector<BioPlace>{{-1, 0}, {8, d}, {10, d}}));
  EXPECT_EQ(bioShown(p.fieldHarvestTime), (std::vector<BioPlace>{{4, d}, {5, d}, {10, d}}));
  EXPECT_EQ(bioShown(p.fieldReHarvestTime), (std::vector<BioPlace>{{1, d}, {3, d}, {0, d}}));
  EXPECT_EQ(bioShown(p.fieldSellingPrice), (std::vector<BioPlace>{{-1, 0}, {7, d}, {5, d}}));
  // The price row starts 2 to the left, each row 37 lower.
  EXPECT_FLOAT_EQ(p.fieldSellingPrice.x[0], p.fieldLoadTime.x[0] - 2.0f);
  EXPECT_FLOAT_EQ(p.fieldSellingPrice.y[0], p.fieldLoadTime.y[0] + 111.0f);
  EXPECT_FLOAT_EQ(p.fieldLoadTime.x[1] - p.fieldLoadTime.x[0], 18.0f);
}

TEST(BioBook, TheDeveloperSeesEveryEntryAndOthersOnlyWhatTheyUnlocked) {
  Harness h;
  menuWithBook(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::inChild("the developer profile", [&] {
    currProfileName = DEV_PROFILE_NAME;
    openFromMenu(h);
    EXPECT_EQ(plainDraws("bioplant_btnSmallPlant.png"), 16u);
    clickBioNav(h, bioBookPlant_BtnNavigasi_List, 2);
    h.step();
    EXPECT_EQ(bgBioBook_Weapon.isMuncul, 1);
    EXPECT_EQ(bgBioBook_Plant.isMuncul, 0);
    EXPECT_EQ(bgBioBook_Plant.isBioBookAktif, 1);
    EXPECT_EQ(plainDraws("bioweapon_btnSmallWeapon.png"), 24u);
    EXPECT_EQ(ff::drawsOf("bioplant_btnSmallPlant.png").size(), 0u);
    clickBioNav(h, bioBookWeapon_BtnNavigasi_List, 2);
    h.step();
    EXPECT_EQ(bgBioBook_Enemy.isMuncul, 1);
    EXPECT_EQ(plainDraws("bioenemy_btnSmallEnemy.png"), 24u);
    // Round the ring back to the plants.
    clickBioNav(h, bioBookEnemy_BtnNavigasi_List, 2);
    EXPECT_EQ(bgBioBook_Plant.isMuncul, 1);
    EXPECT_EQ(bgBioBook_Enemy.isMuncul, 0);
  });
  ff::inChild("a player with two crops", [&] {
    arrUnlockPlant[0] = makeCheckValue(411);
    arrUnlockPlant[2] = makeCheckValue(421);
    arrUnlockPlant[3] = makeCheckValue(999);   // a check of another code
    openFromMenu(h);
    auto draws = ff::drawsOf("bioplant_btnSmallPlant.png");
    std::vector<int> frames;
    for (const auto& d : draws)
      if (d.alpha == 1.0f) frames.push_back(d.frame);
    EXPECT_EQ(frames, (std::vector<int>{0, 2}));
    // A page opens on its first entry, locked or not.
    clickBioNav(h, bioBookPlant_BtnNavigasi_List, 3);
    h.step();
    ASSERT_EQ(bgBioBook_Enemy.isMuncul, 1);
    EXPECT_EQ(bgBioBook_Enemy.isDrawBig, 1);
    EXPECT_EQ(bgBioBook_Enemy.currFrameBig, 0);
    EXPECT_EQ(bgBioBook_Enemy.isUnlock, 0);
    ASSERT_EQ(ff::drawsOf("bioenemy_bigEnemy.png").size(), 1u);
    EXPECT_EQ(ff::drawsOf("bioenemy_btnSmallEnemy.png").size(), 0u);
    // A locked entry takes no click.
    auto third = bioByTipe(btnBioBook_Enemy_List, 3);
    ff::clickAt(h, static_cast<float>(third->x), static_cast<float>(third->y));
    EXPECT_EQ(bgBioBook_Enemy.currFrameBig, 0);
    // Back to the plants: the unlocked tomato takes it.
    clickBioNav(h, bioBookEnemy_BtnNavigasi_List, 2);
    auto tomato = bioByTipe(btnBioBook_Plant_List, 3);
    ff::clickAt(h, static_cast<float>(tomato->x), static_cast<float>(tomato->y));
    EXPECT_EQ(bgBioBook_Plant.currFrameBig, 2);
    EXPECT_EQ(tomato->isDiklik, 1);
    EXPECT_EQ(bioByTipe(btnBioBook_Plant_List, 1)->isDiklik, 0);

    clickBioNav(h, bioBookPlant_BtnNavigasi_List, 1);
    EXPECT_EQ(bgBioBook_Plant.isBioBookAktif, 0);
    EXPECT_EQ(sndChannelSound(bgmChannel), bgmMain);
    EXPECT_EQ(bgmPanel, 0);
    EXPECT_FALSE(anyBioSlotLoaded());
    EXPECT_EQ(btnBioBook_Weapon_List.count(), 0);
    EXPECT_EQ(imageBGCurrent, imageMenuUtamaBG);
  });
}

// Statistics are read into records: choosing every entry allocates no
// sound channel and puts nothing on the field.
TEST(BioBook, ReadingStatisticsBuildsNoFieldObject) {
  Harness h;
  menuWithBook(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  currProfileName = DEV_PROFILE_NAME;
  openFromMenu(h);
  const int before = sndAllocChannel();
  for (int t = 2; t <= 16; ++t) {
    auto e = bioByTipe(btnBioBook_Plant_List, t);
    ff::clickAt(h, static_cast<float>(e->x), static_cast<float>(e->y));
    ASSERT_EQ(bgBioBook_Plant.currFrameBig, t - 1) << t;
  }
  clickBioNav(h, bioBookPlant_BtnNavigasi_List, 2);
  for (int t = 2; t <= 24; ++t) {
    auto e = bioByTipe(btnBioBook_Weapon_List, t);
    ff::clickAt(h, static_cast<float>(e->x), static_cast<float>(e->y));
    ASSERT_EQ(bgBioBook_Weapon.currFrameBig, t - 1) << t;
  }
  clickBioNav(h, bioBookWeapon_BtnNavigasi_List, 2);
  for (int t = 2; t <= 24; ++t) {
    auto e = bioByTipe(btnBioBook_Enemy_List, t);
    ff::clickAt(h, static_cast<float>(e->x), static_cast<float>(e->y));
    ASSERT_EQ(bgBioBook_Enemy.currFrameBig, t - 1) << t;
  }
  EXPECT_EQ(sndAllocChannel(), before + 1);
  EXPECT_EQ(battleWorld.trapAnim_List.count(), 0);
  EXPECT_EQ(battleWorld.bagTrap_List.count(), 0);
  EXPECT_EQ(battleWorld.enemyAnim_List.count(), 0);
  EXPECT_EQ(battleWorld.plantAnim_List.count(), 0);
  // Each choice loaded its own text picture.
  h.step();
  auto text = ff::drawsOf("enemy24_harness.png");
  EXPECT_EQ(text.size(), 1u);
}

// A boar of the line-up clicked before the fight opens the book on its
// page, whether or not the book has it yet; closing gives the battle its
// waiting music back and releases the book. Where the weapon choice's panel
// covers a boar, a click opens nothing.
TEST(BioBook, ABoarClickedBeforeTheFightOpensItsPage) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::enterLevel({MODE_BATTLE, 2, 3});
  ASSERT_TRUE(ff::untilChoiceShows(h));
  featureBioBookUnlocked = MARK_FEATURE_BIOBOOK;
  arrUnlockEnemy[1] = 0;
  // The line-up of this level opens with a Scythe Boar.
  auto first = enemyAnimPreview_List.first();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->tipe, 321);
  const auto [mx, my] = bodyPoint(*first);
  ASSERT_GE(mx, 0);
  ff::clickAt(h, mx, my);
  ASSERT_EQ(bgBioBook_Plant.isBioBookAktif, 1);
  EXPECT_EQ(bgBioBook_Enemy.isMuncul, 1);
  EXPECT_EQ(bgBioBook_Plant.isMuncul, 0);
  EXPECT_EQ(bgBioBook_Weapon.isMuncul, 0);
  EXPECT_EQ(bgBioBook_Enemy.currFrameBig, 1);
  EXPECT_EQ(bgBioBook_Enemy.isUnlock, 0);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmPanel);
  ff::hoverAt(h, 20, 20);
  h.step();
  for (const auto& d : ff::drawsOf("bioenemy_btnSmallEnemy.png")) EXPECT_NE(d.frame, 1);
  ASSERT_EQ(ff::drawsOf("bioenemy_bigEnemy.png").size(), 1u);
  EXPECT_EQ(ff::drawsOf("bioenemy_bigEnemy.png")[0].frame, 1);
  EXPECT_EQ(ff::drawsOf("enemy2_sycthe.png").size(), 1u);
  EXPECT_EQ(ff::drawsOf("panelPilihSenjata_BG.png").size(), 0u);
  // The panel's buttons under the book take nothing.
  EXPECT_EQ(bgPanelPilihSenjata.isMuncul, 1);

  clickBioNav(h, bioBookEnemy_BtnNavigasi_List, 1);
  EXPECT_EQ(bgBioBook_Plant.isBioBookAktif, 0);
  EXPECT_NE(bgmWaiting, 0);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmWaiting);
  EXPECT_FALSE(anyBioSlotLoaded());
  EXPECT_EQ(bgmPanel, 0);
  h.step();
  EXPECT_EQ(ff::drawsOf("panelPilihSenjata_BG.png").size(), 1u);
  EXPECT_EQ(isBattleStop, 1);

  // The panel's own bio button opens the book on its weapon page.
  auto bio = ff::choiceButton(BTN_PILIH_BIO);
  ASSERT_TRUE(bio);
  ff::clickChoice(h, *bio);
  ASSERT_EQ(bgBioBook_Plant.isBioBookAktif, 1);
  EXPECT_EQ(bgBioBook_Weapon.isMuncul, 1);
  EXPECT_EQ(bgBioBook_Plant.isMuncul + bgBioBook_Enemy.isMuncul, 0);
  clickBioNav(h, bioBookWeapon_BtnNavigasi_List, 1);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmWaiting);
  EXPECT_FALSE(anyBioSlotLoaded());

  // The part of a boar the panel covers is hidden: the boar stood under the
  // panel's middle, a click on its body there opens no book.
  ASSERT_EQ(bgPanelPilihSenjata.isMuncul, 1);
  const float shift = bgPanelPilihSenjata.x - first->x;
  first->x += shift;
  first->xAwal += shift;
  const auto [ux, uy] = bodyPoint(*first);
  ASSERT_GE(ux, 0);
  const int panel = bgPanelPilihSenjata.image;
  const float left = bgPanelPilihSenjata.x - imgHandleX(panel), top = bgPanelPilihSenjata.y - imgHandleY(panel);
  ASSERT_TRUE(ux > left && ux < left + static_cast<float>(imgWidth(panel)) && uy > top &&
              uy < top + static_cast<float>(imgHeight(panel)))
      << "the point is on the panel";
  ff::clickAt(h, ux, uy);
  EXPECT_EQ(bgBioBook_Plant.isBioBookAktif, 0);
  EXPECT_EQ(bgPanelPilihSenjata.isMuncul, 1);
}
