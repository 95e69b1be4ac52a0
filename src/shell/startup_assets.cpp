// Start-up pictures, loaded once in a fixed order.
#include "shell/startup_assets.h"

#include "platform/img.h"
#include "shell/asset_slots.h"

int imageWhiteBG = 0;
int imageMakerLogo = 0;
int imagePublisherLogo = 0;
int imagePublisherLogoLeft = 0;
int imagePublisherLogoRight = 0;
int imageMouseProbe = 0;
int imageBGDefault = 0;
int imageBGCurrent = 0;
int imageBGLeft = 0;
int imageBGRight = 0;
int imagePanelBottom = 0;
int topPanelImage = 0;
int imageGridMarker = 0;

namespace {
struct StartupPicture {
  int* slot;   // null: the slot of the file's stem (the armour pieces, which
               // the boar loaders load again into the same slot)
  const char* path;
  int flags;
};
constexpr int F = IMG_FILTERED;
constexpr int D = IMG_DEFAULT;
const StartupPicture kStartupPictures[] = {
    {&imageWhiteBG, "./images/PutihBG.jpg", F},
    {&imageMakerLogo, "./images/QuillnestLogo.png", F},
    {&imagePublisherLogo, "./images/logo_publisher.jpg", F},
    {&imagePublisherLogoLeft, "./images/logo_publisher_left.jpg", F},
    {&imagePublisherLogoRight, "./images/logo_publisher_right.jpg", F},
    {&imageMouseProbe, "./images/shuriken.png", D},
    {nullptr, "./images//enemy/musuh4/animMusuh_4_Topi_1.png", D},
    {nullptr, "./images//enemy/musuh6/animMusuh_6_Tameng_1.png", D},
    {nullptr, "./images//enemy/musuh11/animMusuh_11b_Peti_1.png", D},
    {nullptr, "./images//enemy/musuh12/animMusuh_12b_Rompi_1.png", D},
    {nullptr, "./images//enemy/musuh18/animMusuh_18b_Rompi_1.png", D},
    {nullptr, "./images//enemy/musuh21/animMusuh_21_Setir_1.png", D},
    {&imageBGDefault, "./images//utama/bg_tengah1.jpg", F},
    {&imageBGLeft, "./images//utama/bg_kiri1.jpg", F},
    {&imagePanelBottom, "./images//interface/panelBawah1.png", F},
    {&topPanelImage, "./images//interface/panelAtas1_1.png", F},
    {&imageGridMarker, "./images//utama/placemarker.png", F},
};
}  // namespace

void loadStartupPictures() {
  for (const auto& p : kStartupPictures) {
    int& slot = p.slot ? *p.slot : assetSlot(assetStem(p.path));
    if (slot) continue;
    slot = imgLoadImage(p.path, p.flags);
    if (p.slot == &imageBGDefault) imageBGCurrent = imageBGDefault;
  }
}
