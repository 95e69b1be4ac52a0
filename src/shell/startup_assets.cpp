// Start-up pictures, loaded once in a fixed order.
#include "shell/startup_assets.h"

#include "platform/img.h"
#include "shell/asset_table.h"

int imageBGCurrent = 0;

namespace {
constexpr int F = IMG_FILTERED;
constexpr int D = IMG_DEFAULT;
// The armour pieces sit in the slots of their file stems, where the boar
// loaders load them again.
constexpr AssetRow kStartupPictures[] = {
    {"./images/PutihBG.jpg", "imageWhiteBG", 0, 0, 0, F},
    {"./images/QuillnestLogo.png", "imageMakerLogo", 0, 0, 0, F},
    {"./images/logo_publisher.jpg", "imagePublisherLogo", 0, 0, 0, F},
    {"./images/logo_publisher_left.jpg", "imagePublisherLogoLeft", 0, 0, 0, F},
    {"./images/logo_publisher_right.jpg", "imagePublisherLogoRight", 0, 0, 0, F},
    {"./images/shuriken.png", "imageMouseProbe", 0, 0, 0, D},
    {"./images//enemy/musuh4/animMusuh_4_Topi_1.png", "animMusuh_4_Topi_1", 0, 0, 0, D},
    {"./images//enemy/musuh6/animMusuh_6_Tameng_1.png", "animMusuh_6_Tameng_1", 0, 0, 0, D},
    {"./images//enemy/musuh11/animMusuh_11b_Peti_1.png", "animMusuh_11b_Peti_1", 0, 0, 0, D},
    {"./images//enemy/musuh12/animMusuh_12b_Rompi_1.png", "animMusuh_12b_Rompi_1", 0, 0, 0, D},
    {"./images//enemy/musuh18/animMusuh_18b_Rompi_1.png", "animMusuh_18b_Rompi_1", 0, 0, 0, D},
    {"./images//enemy/musuh21/animMusuh_21_Setir_1.png", "animMusuh_21_Setir_1", 0, 0, 0, D},
    {"./images//utama/bg_tengah1.jpg", "imageBGDefault", 0, 0, 0, F},
    {"./images//utama/bg_kiri1.jpg", "imageBGLeft", 0, 0, 0, F},
    {"./images//interface/panelBawah1.png", "imagePanelBottom", 0, 0, 0, F},
    {"./images//interface/panelAtas1_1.png", "topPanelImage", 0, 0, 0, F},
    {"./images//utama/placemarker.png", "imageGridMarker", 0, 0, 0, F},
    // Our own, for the battle's HUD: a weapon slot of the top bar (an empty
    // one's well, a held one's bar round its card) and the coin before the
    // money.
    {"./images//interface/panelAtasSlot.png", "panelAtasSlot", 66, 110, 2, F},
    {"./images//interface/moneyDollar.png", "moneyDollar", 0, 0, 0, F},
};
}  // namespace

void loadStartupPictures() {
  for (const auto& r : kStartupPictures) {
    if (assetSlotValue(std::string(r.slot))) continue;
    loadAssetRow(r);
    if (r.slot == "imageBGDefault") imageBGCurrent = imageBGDefault;
  }
}

void forEachStartupPicture(const std::function<void(const AssetRow&)>& fn) {
  for (const auto& r : kStartupPictures) fn(r);
}
