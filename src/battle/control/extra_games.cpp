// The extra mini-games: jackpot, hammer and treasure chests.
#include "battle/control/extra_games.h"

#include "shell/asset_loaders.h"
#include "shell/pending.h"

void ImageKontrolJackpot(AssetAction) { PENDING("jackpot pictures"); }
void ImageKontrolHammer(AssetAction) { PENDING("hammer pictures"); }
void ImageKontrolTreasureChest(AssetAction) { PENDING("treasure-chest pictures"); }

TList<TAnimHammerExtra> animHammerExtra_List;
void TAnimHammerExtra::update() { PENDING("hammer game"); }
void TAnimHammerExtra::draw() { PENDING("hammer game"); }
std::shared_ptr<TAnimHammerExtra> TAnimHammerExtra::Generate(int row, int column, int x, int y, int kind,
                                                             int targetId, TWorld& world) {
  PENDING("hammer blow: pictures, sound and the strike");
  auto h = std::make_shared<TAnimHammerExtra>();
  h->world = &world;
  h->x = static_cast<float>(x);
  h->y = static_cast<float>(y);
  h->noBaris = row;
  h->noKolom = column;
  h->tipe = kind;
  h->idTarget = targetId;
  world.animHammerExtra_List.addLast(h);
  return h;
}
TList<TTreasureChest> treasureChest_List;
void TTreasureChest::cekMouseEvent(const TMouseTester&) { PENDING("treasure chest pointer"); }
void TTreasureChest::cekIsi(int, int) { PENDING("opening a treasure chest"); }
void hookTreasureChestAssets() {
  assetUseHooks().chestHoldingWeapon = [](int bagCode) {
    for (auto c : treasureChest_List)
      if (c->isiPeti == bagCode) return true;
    return false;
  };
}
TBgPanelJackpot bgPanelJackpot;
void TBgPanelJackpot::cekMouseEvent(const TMouseTester&) { PENDING("jackpot machine click"); }
void TBgPanelJackpot::init(float, float) { PENDING("jackpot machine"); }
void TBgPanelJackpot::update() { PENDING("jackpot machine"); }
void generateTreasureChests() { PENDING("treasure chests"); }
