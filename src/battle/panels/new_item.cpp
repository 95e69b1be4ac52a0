// The new-item reward: where it rests, its panel, its flight home.
#include "battle/panels/new_item.h"

#include <algorithm>
#include <cmath>

#include "battle/control/dwarf.h"
#include "battle/control/farm_tools.h"
#include "battle/control/hud.h"
#include "battle/control/level_setup.h"
#include "battle/control/obstacles.h"
#include "battle/plants/bag_trap.h"
#include "battle/control/world.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "kinds/weapons.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/asset_loaders.h"
#include "shell/asset_table.h"
#include "shell/balloons.h"
#include "shell/farmer.h"
#include "shell/btn_menu.h"
#include "shell/cursor.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/grid.h"
#include "shell/mouse_tester.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "platform/sys.h"
#include "platform/inp.h"

// Runs the reward a level hands out and its information panel. currentReward picks the code from
// the story table or the playing row; Generate and kontrolPanel place it on a cell through
// setItem, which loads its pictures with ImageKontrol and builds the demonstration scene. The item
// rests in its glow (stepAnim 0) until clicked, flies to the panel centre (stepAnim 2) where
// TBgPanelNewItem shows name, description and demonstration, and the OK button's nextStep sends it
// home (stepAnim 3) to the target findTarget chose, where finish ends it. The globals newItem,
// bgPanelNewItem, btnPanelNewItem_List and the shownBox cache are shared by all of these.
TNewItem newItem;
TBgPanelNewItem bgPanelNewItem;
TList<TBtnPanelNewItem> btnPanelNewItem_List;

namespace new_item_parts {

// The reward codes that have no named constant elsewhere; kRewardMoney pays 100 into moneygame,
// never past kRewardMoneyCap.
constexpr int kRewardMoney = 781;
constexpr int kRewardPot = 687;
constexpr int kRewardDwarf = 3000;
constexpr int kRewardMoneyCap = 9999999;
// Pixels per frame for both flights, the one to the panel and the one home.
constexpr float kRewardFlightSpeed = 30;

// Indexed [season - 1][level - 1] by storyReward; for example, season 2, level 3 gives BAG_CARROT.
constexpr int kStoryRewardTable[5][10] = {
    {BAG_STAR_FRUIT, 631, BAG_GREEN_PEPPER, BAG_HAWTHORN, BAG_TOMATO, 661, 3000, BAG_LONG_BEANS, 4001, BAG_RATTAN_TRAP},
    {BAG_RADISH, 4002, BAG_CARROT, BAG_PREDATOR_FLOWER, 4003, BAG_TURNIP, 4005, BAG_CACTUS, BAG_DRAGON_FRUIT, 611},
    {BAG_PINEAPPLE, 4006, BAG_PRICKLY_GRASS, BAG_ONION, 4007, BAG_PAPAYA, BAG_GINSENG, 4009, BAG_CORN, 681},
    {BAG_SNOW_PUMPKIN, 4010, BAG_WATERMELON_FROZEN, BAG_TREE_CONVOLUTION, BAG_COCONUT_BOWLING, BAG_TREE_FAN, 4011,
     BAG_BANANA_CANNON, 781, 781},
    {781, 781, 781, 781, 781, 781, 781, 781, 781, 781},
};

constexpr const char* kNewItemFolder = "./images//panel/newitem/";
constexpr AssetRow kNewItemGlow{"./images//panel/newitem/newItem_Cahaya.png", "newItem_Cahaya", 381, 381, 60,
                                IMG_DEFAULT};
// Chosen by TBgPanelNewItem::Generate: index 0 for weapons and anything unlisted, 1 for tools and
// the dwarf, 2 for the pot, 3 for BAG_TREE_FAN.
constexpr AssetRow kNewItemPanels[] = {
    {"./images//panel/newitem/panelNewItem_BG.png", "panelNewItem_BG"},
    {"./images//panel/newitem/panelNewItem_BG2.png", "panelNewItem_BG2"},
    {"./images//panel/newitem/panelNewItem_BG3.png", "panelNewItem_BG3"},
    {"./images//panel/newitem/panelNewItem_BG4.png", "panelNewItem_BG4"},
};
constexpr AssetRow kNewItemNameWeapon{"./images//panel/newitem/panelNewItem_Name_Weapon.png", "panelNewItem_Name_Weapon",
                               252, 17, 24};
constexpr AssetRow kNewItemNameTool{"./images//panel/newitem/panelNewItem_Name_Tool.png", "panelNewItem_Name_Tool", 252,
                             17, 9};
constexpr AssetRow kRewardChest{"./images//extra/extra10/ext10_treasureChest.png", "ext10_treasureChest"};
constexpr AssetRow kRewardGoldStrip{"./images//enemy/musuh11/itemDropGold_1.png", "itemDropGold_1", 104, 78, 15};
constexpr AssetRow kNewItemButtons{"./images/ButtonSet1.png", "ButtonSet1"};
constexpr AssetRow kSoundGetPlant{"./sounds//sfx/main/getPlant.ogg", "newItem_getPlant"};
constexpr AssetRow kSoundOpenBox{"./sounds//sfx/main/openBox.ogg", "newItem_openBox"};

// Each weapon bag's description picture.
struct RewardStem {
  int code;
  const char* stem;
};
constexpr RewardStem kRewardWeaponStems[] = {
    {BAG_STAR_FRUIT, "trap1_starfruit"},
    {BAG_TOMATO, "trap2_tomato"},
    {BAG_GREEN_PEPPER, "trap3_greenpepper"},
    {BAG_LONG_BEANS, "trap4_longbeans"},
    {BAG_HAWTHORN, "trap5_hawthorn"},
    {BAG_RATTAN_TRAP, "trap6_rattan"},
    {BAG_RADISH, "trap7_radish"},
    {BAG_CARROT, "trap8_carrot"},
    {BAG_PREDATOR_FLOWER, "trap9_flowerpredator"},
    {BAG_TURNIP, "trap10_turnip"},
    {BAG_CACTUS, "trap11_cactus"},
    {BAG_DRAGON_FRUIT, "trap12_dragonfruit"},
    {BAG_PINEAPPLE, "trap13_pineapple"},
    {BAG_ONION, "trap14_onion"},
    {BAG_PRICKLY_GRASS, "trap15_pricklygrass"},
    {BAG_PAPAYA, "trap16_papaya"},
    {BAG_GINSENG, "trap17_ginseng"},
    {BAG_CORN, "trap18_corn"},
    {BAG_SNOW_PUMPKIN, "trap19_pumpkin"},
    {BAG_TREE_CONVOLUTION, "trap20_convolutiontree"},
    {BAG_WATERMELON_FROZEN, "trap21_watermelon"},
    {BAG_COCONUT_BOWLING, "trap22_coconut"},
    {BAG_TREE_FAN, "trap23_ravenala"},
    {BAG_BANANA_CANNON, "trap24_banana"},
};
// Tool codes paired with their description picture; the dwarf's code is listed here too, so it
// gets a description the same way.
constexpr RewardStem kRewardToolStems[] = {{611, "tool1_fertilizer"}, {621, "tool2_hoe"},    {631, "tool3_sickle"},
                                 {641, "tool4_hammer"},     {651, "tool5_axe"},    {661, "tool6_shovel"},
                                 {681, "tool8_bugspray"},   {687, "tool14_pot"},   {3000, "helper"}};
struct RewardFeature {
  int code;
  const char* name;   // logoNewItem_<name> and panelInfo_<name>
  const char* stem;   // description
};
constexpr RewardFeature kRewardFeatures[] = {
    {4001, "JeanShop", "unlocked1_shop"},      {4002, "BioBook", "unlocked2_bio"},
    {4003, "Garden", "unlocked1_shop"},        {4004, "TrophyRoom", "unlocked2_bio"},
    {4005, "DiaryBook", "unlocked2_bio"},      {4006, "SpecialGames", "unlocked6_special"},
    {4007, "MiniGames", "unlocked6_special"},  {4008, "GoldOre", "unlocked8_gold"},
    {4009, "Henhouse", "unlocked1_shop"},      {4010, "Sheepfold", "unlocked1_shop"},
    {4011, "Cowhouse", "unlocked1_shop"},
};

// The clearing tools have no button of their own: their pictures come with
// the obstacle each clears.
struct ClearingTool {
  int tool, obstacle;
};
// Each pair is a tool code and the obstacle code whose pictures are loaded with it.
constexpr ClearingTool kClearingTools[] = {{621, 821}, {631, 811}, {641, 831}, {651, 841}};
// Returns 0 when the tool clears nothing, which ImageKontrol reads as no obstacle to load.
int obstacleClearedBy(int tool) {
  for (const auto& c : kClearingTools)
    if (c.tool == tool) return c.obstacle;
  return 0;
}

bool isRewardWeapon(int code) { return isWeaponBag(code); }
// Any code from 611 to 690 counts as a tool, including the pot.
bool isRewardTool(int code) { return code >= 611 && code <= 690; }
bool isRewardFeature(int code) { return code >= 4001 && code <= 4011; }

const RewardFeature* rewardFeatureOf(int code) {
  for (const auto& f : kRewardFeatures)
    if (f.code == code) return &f;
  return nullptr;
}

// Searches the weapon, tool and feature tables in that order; an empty result means no description
// picture is loaded.
std::string rewardDescriptionStem(int code) {
  for (const auto& w : kRewardWeaponStems)
    if (w.code == code) return w.stem;
  for (const auto& t : kRewardToolStems)
    if (t.code == code) return t.stem;
  if (const RewardFeature* f = rewardFeatureOf(code)) return f->stem;
  return "";
}

// A picture of the new-item folder kept under its own slot while a reward uses it.
int loadNewItemPicture(const std::string& file) {
  // For example, file "logoNewItem_Garden" gives the folder path ending in that name plus ".png"
  // and the slot "newItem_logoNewItem_Garden"; ImageKontrolNewItem releases these same slot names.
  const std::string path = std::string(kNewItemFolder) + file + ".png";
  const std::string slot = "newItem_" + file;
  // A handle already in the slot is reused, so loading the same picture twice costs nothing.
  if (int h = assetSlotValue(slot)) return h;
  AssetRow r{path, slot};
  return loadAssetRow(r);
}

int centredNewItem(int image) {
  // A zero handle passes through untouched, so callers can chain this on a failed load.
  if (image) imgMidHandle(image);
  return image;
}

// The middle of the field background where it is drawn: xBGBattle already
// holds the wide layout's offset once the level is laid out.
float newItemPanelX() { return xBGBattle + static_cast<float>(imgWidth(imageBGCurrent) / 2); }
// The height is halved as an integer before the cast, so an odd height loses half a pixel.
float newItemPanelY() { return static_cast<float>(imgHeight(imageBGCurrent) / 2); }

// Moves (x, y) toward (tx, ty) by whole-pixel steps; true on arrival.
bool stepNewItemToward(float& x, float& y, float tx, float ty, float speed) {
  const float dx = tx - x, dy = ty - y;
  // Within one step the point snaps onto the target, so the last step is never overshot; for
  // example, 10 px short at speed 30 arrives at once.
  if (std::sqrt(dx * dx + dy * dy) <= speed) {
    x = tx;
    y = ty;
    return true;
  }
  const float a = std::atan2(dy, dx);
  // Each step is truncated toward zero: at 45 degrees and speed 30 the move is 21 px on each axis,
  // not 21.2.
  x += std::trunc(speed * std::cos(a));
  y += std::trunc(speed * std::sin(a));
  return false;
}

std::shared_ptr<TBagTrap> lastRewardBag() {
  std::shared_ptr<TBagTrap> last;
  // Picks the bag with the highest noUrut; an empty bag list gives null.
  for (auto b : bagTrap_List)
    if (!last || b->noUrut > last->noUrut) last = b;
  return last;
}

std::shared_ptr<TFarmTool> rewardToolButton(int code) {
  for (auto t : farmTool_List)
    if (t->tipe == code) return t;
  return nullptr;
}

void playNewItemSound(int sound) {
  if (sound) sndPlaySound(sound, sfxChannelInfo);
}

// The part of a picture's frame that shows (alpha from half up), found once
// for the reward's picture.
struct ShownBox {
  // frame -1 marks the cache as empty, since no real frame matches it.
  int image = 0, frame = -1;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// One cached box only: a new image or frame recomputes it, and setItem and the panel's Generate
// clear it because a handle may be reused.
ShownBox shownBox;
const ShownBox& shownBoxOf(int image, int frame) {
  ShownBox& b = shownBox;
  if (b.image == image && b.frame == frame) return b;
  const int w = imgWidth(image), h = imgHeight(image);
  int x0 = w, y0 = h, x1 = 0, y1 = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((imgPixel(image, frame, x, y) & 0xffu) >= 128) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x + 1);
        y1 = std::max(y1, y + 1);
      }
  // A frame with no shown pixel falls back to the whole picture, so later divisions by its size
  // stay above zero.
  if (x1 == 0) x0 = y0 = 0, x1 = w, y1 = h;
  b = {image, frame, static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1)};
  return b;
}

// The resting item stands on its cell as a planted one would: what shows of
// a weapon or the dwarf on the middle of the cell's foot, of anything else
// in the cell's middle. The offset from (x, y) that puts it there, and the
// middle of what shows, which the glow is centred on.
struct RestSpot {
  float dx, dy, midX, midY;
};
RestSpot restSpot(const TNewItem& n) {
  // Without a picture there is nothing to place: no offset, and the glow sits on (x, y).
  if (!n.image) return {0, 0, n.x, n.y};
  const int c = std::clamp(n.noKolom, 0, 12), r = std::clamp(n.noBaris, 0, 5);
  const float cw = static_cast<float>(imgWidth(imageGridMarker)), ch = static_cast<float>(imgHeight(imageGridMarker));
  const ShownBox& b = shownBoxOf(n.image, n.currFrame);
  const bool stands = isRewardWeapon(n.tipe) || n.tipe == kRewardDwarf;
  const float midX = static_cast<float>(arrColX[c]) + cw / 2;
  // A standing item has the bottom of its shown part 2 px above the cell's foot: for a cell 60 px
  // high at row y 100 and 40 shown pixels, midY is 100 + 60 - 2 - 20 = 138.
  const float midY = stands ? static_cast<float>(arrRowY[r]) + ch - 2 - (b.y1 - b.y0) / 2 : static_cast<float>(arrRowY[r]) + ch / 2;
  // Where the picture's frame then lies, its handle point with it.
  const float left = midX - (b.x0 + b.x1) / 2, top = midY - (b.y0 + b.y1) / 2;
  // Adding the handle turns the frame's top-left into the point gfxDrawImage takes; taking away
  // (x, y) leaves the offset that update later fades.
  return {left + imgHandleX(n.image) - n.x, top + imgHandleY(n.image) - n.y, midX, midY};
}

// While the panel shows, its medallion left of the name holds the item's
// picture, what shows of it scaled to fit (the panel's corner, 56 px right
// of its left edge and 40 px below its top).
constexpr float kMedallionX = 56, kMedallionY = 40, kMedallionSide = 40;
// Each frame multiplies the offset by this, so 20 px shrinks to 14, then 9.8, and the picture
// eases from its cell onto its true position.
constexpr float kRestOffsetFade = 0.7f;   // per frame of flight

}  // namespace new_item_parts

int storyReward(int season, int level) {
  using namespace new_item_parts;
  // Out-of-range places give 0, the code for no reward.
  if (season < 1 || season > 5 || level < 1 || level > 10) return 0;
  return kStoryRewardTable[season - 1][level - 1];
}

int currentReward() {
  using namespace new_item_parts;
  // Levels started from the selection menu never give a reward.
  if (isLevelBySelectionMenu == 1) return 0;
  // In battle mode currLevel is the season and currSublevel the level within it.
  if (currGameMode == MODE_BATTLE) return storyReward(currLevel, currSublevel);
  // The extra games of the story give their own reward at their place.
  const gamerules::GameRow& game = playingRow();
  if (!game.inStory || game.season != currLevel || game.level != currSublevel) return 0;
  return game.reward;
}

// --- the reward ---------------------------------------------------------------

void TNewItem::Generate() {
  using namespace new_item_parts;
  // Replaces every field with its default before placing the new reward, so nothing of the
  // previous level's reward carries over.
  newItem = TNewItem{};
  newItem.maxFrameCahaya = 60;
  newItem.kontrolPanel(1);
  // The reward stays hidden until panelTampil sets isDraw.
  newItem.isDraw = 0;
}

void TNewItem::kontrolPanel(int show) {
  using namespace new_item_parts;
  // Cleared first, so every early return below leaves the level with no reward.
  isAdaNewItem = 0;
  if (show != 1) return;
  if (isLevelBySelectionMenu == 1) {
    sysDebugPrint("isLevelBySelectionMenu =  TRUE");
    return;
  }
  const int code = currentReward();
  if (code == 0) return;
  // Weapons rest in column 2 and everything else in column 8, always on row 2; the last story
  // level uses column 5.
  int column = (isRewardWeapon(code) ? 2 : 8);
  if (currGameMode == MODE_BATTLE && currLevel == 5 && currSublevel == 10) column = 5;
  setItem(column, 2, code);
  isAdaNewItem = 1;
  // A weapon brings a bag of its own while a slot is free; the bag waits
  // hidden until the weapon lands in it.
  if (isRewardWeapon(code) && static_cast<int>(bagTrap_List.count()) < totalBagTrapSlot && !bagTrapWithTipe(code)) {
    auto b = TBagTrap::Generate(code, static_cast<int>(bagTrap_List.count()) + 1);
    b->isDraw = 0;
    // Frame 29 and a zero loading counter are set before the bag appears, together with isDraw 0
    // keeping it out of sight.
    b->currFrame = 29;
    b->loadingCounter = 0;
  }
}

void TNewItem::setItem(int column, int row, int code) {
  using namespace new_item_parts;
  // tipe is set before ImageKontrol, which reads the code from newItem.tipe rather than from its
  // arguments.
  tipe = code;
  shownBox = {};
  ImageKontrol(column, row, "LOAD");
  demoWorld.scene->build(code);
  noKolom = column;
  noBaris = row;
  // The resting position is taken from the next column and row, clamped to 13 and 6: column 2, row
  // 2 gives x = arrColX[3] - 26 and y = arrRowY[3] + 15.
  const int c = std::clamp(column + 1, 0, 13), r = std::clamp(row + 1, 0, 6);
  x = static_cast<float>(arrColX[c] - 26);
  y = static_cast<float>(arrRowY[r] + 15);
  imageCahaya = imageNewItem_Cahaya;
  // Tools keep the stepAnim already set; every other reward starts resting.
  if (!isRewardTool(code)) stepAnim = 0;
  // The glow hangs from its middle, which is on the resting item's.
  const RestSpot s = restSpot(*this);
  xDrawn = s.dx;
  yDrawn = s.dy;
  xCahaya = s.midX;
  yCahaya = s.midY;
}

void TNewItem::ImageKontrol(int, int, const std::string& mode) {
  using namespace new_item_parts;
  // "LOAD_CAHAYA" loads only the glow; any mode other than it and "LOAD" does nothing.
  if (mode == "LOAD_CAHAYA") {
    loadAssetRowIfEmpty(kNewItemGlow);
    return;
  }
  if (mode != "LOAD") return;
  TNewItem& n = newItem;
  const int code = n.tipe;
  centredNewItem(loadAssetRowIfEmpty(kNewItemGlow));
  loadAssetRowIfEmpty(kSoundGetPlant);
  loadAssetRowIfEmpty(kSoundOpenBox);
  int frame = 0;
  n.maxFrame = 1;
  if (isRewardWeapon(code)) {
    ImageKontrolSenjata(code, AssetAction::Load);
    // A weapon's pictures are loaded for its code and also for its code minus 300.
    ImageKontrolSenjata(code - 300, AssetAction::Load);
    n.image = cursorPictureFor(code, frame);
    n.maxFrame = std::max(1, imgFrames(n.image));
  } else if (isRewardTool(code)) {
    TFarmTool::ImageKontrol(code, "LOAD");
    if (const int obstacle = obstacleClearedBy(code)) TObstacleTanam::ImageKontrol(obstacle, "LOAD");
    // A tool keeps maxFrame 1, so it never animates in flight.
    n.image = cursorPictureFor(code, frame);
  } else if (code == kRewardDwarf) {
    n.image = imageAnimKurcaci_Idle_1;
    n.maxFrame = std::max(1, imgFrames(n.image));
  } else if (const RewardFeature* f = rewardFeatureOf(code)) {
    // Features and the money chest are centred here; weapon, tool and dwarf pictures keep the
    // handle they already have.
    n.image = centredNewItem(loadNewItemPicture(std::string("logoNewItem_") + f->name));
  } else if (code == kRewardMoney) {
    n.image = centredNewItem(loadAssetRowIfEmpty(kRewardChest));
  }
  // Whatever frame cursorPictureFor wrote, or 0 for the other kinds.
  n.currFrame = frame;
}

void ImageKontrolNewItem(AssetAction mode) {
  using namespace new_item_parts;
  // Any mode other than Unload loads just the glow; the rest loads on demand when a reward or
  // panel needs it.
  if (mode != AssetAction::Unload) {
    loadAssetRowIfEmpty(kNewItemGlow);
    return;
  }
  releaseAssetRow(kNewItemGlow);
  for (const auto& r : kNewItemPanels) releaseAssetRow(r);
  releaseAssetRow(kNewItemNameWeapon);
  releaseAssetRow(kNewItemNameTool);
  releaseAssetRow(kRewardGoldStrip);
  releaseAssetRow(kSoundGetPlant);
  releaseAssetRow(kSoundOpenBox);
  // Every description, logo and info slot that loadNewItemPicture could have filled is released,
  // used or not.
  for (const auto& s : kRewardWeaponStems) releaseAssetSlot(std::string("newItem_text_trap/") + s.stem);
  for (const auto& t : kRewardToolStems) releaseAssetSlot(std::string("newItem_text_trap/") + t.stem);
  for (const auto& f : kRewardFeatures) {
    releaseAssetSlot(std::string("newItem_logoNewItem_") + f.name);
    releaseAssetSlot(std::string("newItem_panelInfo_") + f.name);
    releaseAssetSlot(std::string("newItem_text_trap/") + f.stem);
  }
}

void TNewItem::panelTampil() {
  using namespace new_item_parts;
  isDraw = 1;
  // All sound is paused while the panel shows; the OK button stops the effects when it is pressed.
  pauseAllSound(1, 1);
  // The battle's hints go; the demonstration crops get their own.
  ballonTextPlant_List.clear();
  demoWorld.ballonTextPlant_List.clear();
  for (auto p : demoWorld.plantAnim_List) {
    auto b = std::make_shared<TBallonTextPlant>();
    b->noBaris = p->noBaris;
    b->noKolom = p->noKolom;
    b->x = p->x;
    b->y = p->y - 60;
    // 911 is the hint type each demonstration crop gets, one hint per crop, 60 px above it.
    b->resetTipe(911);   // the water hint, as a crop planted in battle gets
    demoWorld.ballonTextPlant_List.addLast(b);
  }
  // Money with a glow waits to be clicked; without one it pays now and the reward ends before
  // anything is drawn.
  if (imageCahaya == 0 && tipe == kRewardMoney) {
    // Nothing to click without the glow: the money is paid at once.
    moneygame = std::min(moneygame + 100, kRewardMoneyCap);
    demoWorld.scene->clear();
    finish();
    return;
  }
  // The pot, and any reward without a glow, skips resting and flies straight to the panel.
  if (tipe == kRewardPot || imageCahaya == 0) {
    stepAnim = 2;
    playAnim = 1;
    bgPanelNewItem.isMuncul = 1;
    speed = kRewardFlightSpeed;
  }
  playNewItemSound(soundGetPlant);
}

void TNewItem::cekMouseEvent(const TMouseTester& probe) {
  using namespace new_item_parts;
  // Clicks are ignored while the battle is stopped, while the item is moving (speed above 0) or
  // when there is no glow.
  if (isBattleStop != 0 || speed != 0 || imageCahaya == 0) return;
  if (stepAnim == 0) {
    if (!inpMouseHit(MOUSE_LEFT) || !probe.hits(imageCahaya, xCahaya, yCahaya, currFrameCahaya)) return;
    playNewItemSound(soundOpenBox);
    // Money skips the panel: the chest becomes the 15-frame gold strip and flies home at once.
    if (tipe == kRewardMoney) {
      image = centredNewItem(loadAssetRowIfEmpty(kRewardGoldStrip));
      currFrame = 0;
      maxFrame = 15;
      stepAnim = 3;
      playAnim = 1;
      speed = kRewardFlightSpeed;
      isDrawPanelInfo = 0;
      bgPanelNewItem.isMuncul = 0;
      demoWorld.scene->clear();
      findTarget();
      return;
    }
    // Any other reward goes from resting to its flight to the panel.
    nextStep();
  } else if (stepAnim == 2 && bgPanelNewItem.isMuncul == 1) {
    // Only while the panel shows do the buttons get the mouse.
    for (auto b : btnPanelNewItem_List) b->cekMouseEvent(probe);
  }
}

void TNewItem::nextStep() {
  using namespace new_item_parts;
  // Only two moves exist, rest to panel and panel to home; any other step is left as it is.
  if (stepAnim == 0) {
    stepAnim = 2;
    playAnim = 1;
    speed = kRewardFlightSpeed;
  } else if (stepAnim == 2) {
    stepAnim = 3;
    playAnim = 1;
    isDrawPanelInfo = 0;
    speed = kRewardFlightSpeed;
    bgPanelNewItem.isMuncul = 0;
    // The demonstration is cleared before leaving the panel, so its scene no longer draws over the
    // flight.
    demoWorld.scene->clear();
    findTarget();
  }
}

// The flight home aims at what stands now: a restore or a weapon choice may
// have remade the bags and buttons since the reward was placed.
void TNewItem::findTarget() {
  using namespace new_item_parts;
  float tx = 0, ty = 0;
  bool found = false;
  if (isRewardWeapon(tipe)) {
    auto b = bagTrapWithTipe(tipe);
    // Falls back to the newest bag when no bag holds this weapon, for example when all bag slots
    // were full.
    if (!b) b = lastRewardBag();
    if (b) {
      tx = b->x;
      ty = b->y;
      found = true;
    }
  } else if (isRewardTool(tipe)) {
    if (auto t = rewardToolButton(tipe)) {
      tx = t->x;
      ty = t->y;
      found = true;
    }
  } else if (tipe == kRewardDwarf) {
    tx = btnKurcaci.x;
    ty = btnKurcaci.y;
    found = true;
  } else if (isRewardFeature(tipe)) {
    tx = btnMenu.x;
    ty = btnMenu.y;
    found = true;
  } else if (tipe == kRewardMoney && !moneyGame_List.empty()) {
    tx = moneyGame_List.first()->x;
    ty = moneyGame_List.first()->y;
    found = true;
  }
  xTujuan = tx;
  yTujuan = ty;
  // Nothing to fly to: the reward ends where it is.
  if (!found) tipeBtn = -1;
  else tipeBtn = 0;
}

void TNewItem::finish() {
  using namespace new_item_parts;
  // speed 0 also makes cekMouseEvent accept clicks again should the object be reused without a
  // fresh Generate.
  speed = 0;
  playAnim = 0;
  isDraw = 0;
  isAdaNewItem = 0;
}

void TNewItem::update() {
  using namespace new_item_parts;
  // Nothing moves or draws before panelTampil has shown the reward.
  if (isDraw != 1) return;
  if (stepAnim == 0) {
    // The glow loops through its frames; a zero frame count would leave it still rather than
    // divide by zero.
    if (maxFrameCahaya > 0) currFrameCahaya = (currFrameCahaya + 1) % maxFrameCahaya;
  } else if (stepAnim == 2) {
    xDrawn *= kRestOffsetFade;
    yDrawn *= kRestOffsetFade;
    // The target is the panel centre, taken every frame; on arrival the flight stops and the panel
    // and demonstration appear.
    if (speed > 0 && stepNewItemToward(x, y, newItemPanelX(), newItemPanelY(), speed)) {
      speed = 0;
      isDrawPanelInfo = 1;
      bgPanelNewItem.isMuncul = 1;
    }
  } else if (stepAnim == 3) {
    xDrawn *= kRestOffsetFade;
    yDrawn *= kRestOffsetFade;
    // The clearing tools and the pot end where they are without flying home.
    const bool noFlight = tipe == 621 || tipe == 631 || tipe == 641 || tipe == 651 || tipe == kRewardPot;
    if (noFlight || tipeBtn == -1 || stepNewItemToward(x, y, xTujuan, yTujuan, speed)) {
      // A landed weapon reveals the bag hidden for it, or the newest bag when none holds it.
      if (isRewardWeapon(tipe) && tipe <= 561) {
        auto b = bagTrapWithTipe(tipe);
        if (!b) b = lastRewardBag();
        if (b) b->isDraw = 1;
      } else if (isRewardTool(tipe)) {
        if (auto t = rewardToolButton(tipe)) t->isDraw = 1;
      } else if (tipe == kRewardDwarf) {
        btnKurcaci.isDraw = 1;
      } else if (tipe == kRewardMoney) {
        // The money is paid on landing, 100 at a time and capped.
        moneygame = std::min(moneygame + 100, kRewardMoneyCap);
      }
      // Returns before drawing, so the finished item leaves no last frame behind.
      finish();
      return;
    }
    // The animation runs only while the item is still flying.
    if (maxFrame > 0) currFrame = (currFrame + 1) % maxFrame;
  }
  // Drawing happens here, so callers need not draw the reward separately.
  draw();
}

void TNewItem::draw() {
  using namespace new_item_parts;
  if (isDraw != 1) return;
  if (isDrawPanelInfo == 1) demoWorld.scene->frame();
  if (stepAnim == 0 && imageCahaya) gfxDrawImage(imageCahaya, xCahaya, yCahaya, currFrameCahaya);
  if (!image) return;
  // While the panel is open the item is drawn only in the medallion, not at (x, y).
  if (isDrawPanelInfo == 1 && stepAnim == 2) {
    // In the panel the demonstration shows the item at work, and the
    // medallion its picture.
    const TBgPanelNewItem& p = bgPanelNewItem;
    if (!p.image || !bgPanelNewItem.imageNama) return;
    const ShownBox& b = shownBoxOf(image, currFrame);
    const float w = b.x1 - b.x0, h = b.y1 - b.y0;
    // The larger side of what shows is fitted to 40 px, never enlarged beyond 1.25: an 80 by 50
    // box draws at 0.5, a 20 by 16 box at 1.25.
    const float sc = std::min(1.25f, kMedallionSide / std::max(1.0f, std::max(w, h)));
    const float mx = p.x - static_cast<float>(imgWidth(p.image)) / 2 + kMedallionX;
    const float my = p.y - static_cast<float>(imgHeight(p.image)) / 2 + kMedallionY;
    float sx = 1, sy = 1;
    // The current scale is saved and put back so later drawing is not shrunk.
    gfxGetScale(sx, sy);
    gfxSetScale(sc, sc);
    // Shifts by the distance from the handle to the shown box's middle, scaled, so that middle
    // lands on (mx, my).
    gfxDrawImage(image, mx - ((b.x0 + b.x1) / 2 - imgHandleX(image)) * sc,
                 my - ((b.y0 + b.y1) / 2 - imgHandleY(image)) * sc, currFrame);
    gfxSetScale(sx, sy);
    return;
  }
  gfxDrawImage(image, x + xDrawn, y + yDrawn, currFrame);
}

// --- the panel ----------------------------------------------------------------

void TBgPanelNewItem::Generate(int code) {
  using namespace new_item_parts;
  bgPanelNewItem = TBgPanelNewItem{};
  // Both this and setItem clear the cache, so a box worked out for an earlier picture is never
  // reused.
  shownBox = {};   // a handle may come back for another picture
  TBgPanelNewItem& p = bgPanelNewItem;
  p.x = newItemPanelX();
  p.y = newItemPanelY();
  const RewardFeature* f = rewardFeatureOf(code);
  // Features use their own info picture; the remaining checks run in order, so a tree fan gets the
  // fourth background even though it is a weapon.
  if (f) p.image = centredNewItem(loadNewItemPicture(std::string("panelInfo_") + f->name));
  else if (code == BAG_TREE_FAN) p.image = centredNewItem(loadAssetRowIfEmpty(kNewItemPanels[3]));
  else if (code == kRewardPot) p.image = centredNewItem(loadAssetRowIfEmpty(kNewItemPanels[2]));
  else if (isRewardTool(code) || code == kRewardDwarf) p.image = centredNewItem(loadAssetRowIfEmpty(kNewItemPanels[1]));
  else p.image = centredNewItem(loadAssetRowIfEmpty(kNewItemPanels[0]));
  const float top = p.y - static_cast<float>(imgHeight(p.image) / 2);
  const float bottom = p.y + static_cast<float>(imgHeight(p.image) / 2);
  p.xNama = p.x - 4;
  // The name strip sits 46 px below the panel's top and 4 px left of its centre.
  p.yNama = top + 46;
  if (isRewardWeapon(code)) p.imageNama = centredNewItem(loadAssetRowIfEmpty(kNewItemNameWeapon));
  else if (isRewardTool(code) || code == kRewardDwarf) p.imageNama = centredNewItem(loadAssetRowIfEmpty(kNewItemNameTool));
  // A code without a description stem keeps imageKet 0, and draw skips it.
  if (const std::string stem = rewardDescriptionStem(code); !stem.empty())
    p.imageKet = centredNewItem(loadNewItemPicture("text_trap/" + stem));
  // Feature panels put the description 5 px right and 85 px above the bottom; the others 10 px
  // right and 102 px above.
  p.xKet = p.x + (f ? 5.0f : 10.0f);
  p.yKet = bottom - (f ? 85.0f : 102.0f);
  // Loaded before the button is made, because the button takes its picture from this slot.
  loadAssetRowIfEmpty(kNewItemButtons);
  // The OK button goes 240 px below the panel's centre, for features 5 px right and 30 px higher.
  if (f) TBtnPanelNewItem::Generate(p.x + 5, p.y - 30 + 240, 1);
  else TBtnPanelNewItem::Generate(p.x, p.y + 240, 1);
}

void TBgPanelNewItem::draw() {
  using namespace new_item_parts;
  // Each part is drawn only when its picture loaded; the banana target and ginseng also need their
  // flags set.
  if (image) gfxDrawImage(image, x, y, 0);
  if (imageNama) gfxDrawImage(imageNama, xNama, yNama, currFrameNama);
  if (imageKet) gfxDrawImage(imageKet, xKet, yKet, 0);
  if (isDrawBananaTarget == 1 && imageBananaTarget) gfxDrawImage(imageBananaTarget, xBananaTarget, yBananaTarget, 0);
  if (isDrawGinsengAnim == 1 && imageGinsengAnim) gfxDrawImage(imageGinsengAnim, xGinsengAnim, yGinsengAnim, 0);
}

// A counter above 0 drops by one; below 1 the action is due.
bool TBgPanelNewItem::runDown() {
  using namespace new_item_parts;
  // For example, a counter of 3 runs down on the third call (3 to 2, 2 to 1, 1 to 0); a counter of
  // 0 is due at once.
  if (delayAdeganCounter > 0) --delayAdeganCounter;
  return delayAdeganCounter < 1;
}

void TBgPanelNewItem::advance() {
  using namespace new_item_parts;
  // Reloading from delayAdeganTime paces the next scene; noAdegan counts the scenes done.
  delayAdeganCounter = delayAdeganTime;
  ++noAdegan;
}

void TBgPanelNewItem::useToolKontrol(int row, int column, int tool) {
  using namespace new_item_parts;
  if (!runDown()) return;
  // Only these tool codes get an animation, yet the scene advances for any tool.
  if (tool == 621 || tool == 631 || tool == 641 || tool == 651 || tool == 661)
    TAnimFarmTool::Generate(row, column, tool, demoWorld);
  advance();
}

void TBgPanelNewItem::useToolKontrol2() {
  using namespace new_item_parts;
  if (!runDown()) return;
  // The first crop whose hint asks for the scene's tool gets it; the tool's
  // animation re-arms the script when it ends.
  std::shared_ptr<TPlantAnim> waiting;
  for (auto p : demoWorld.plantAnim_List)
    if (p->isDraw == 1 && p->state == 1 && p->stepTumbuh == 1) {
      waiting = p;
      break;
    }
  // With no crop waiting, the scene holds and the check runs again on the next call, the counter
  // already run down.
  if (!waiting) return;
  waiting->changeState(3);
  advance();
  // Set after advance, so this scene's long wait replaces the usual reload.
  delayAdeganCounter = 2525;
}

void TBgPanelNewItem::useKurcaciKontrol() {
  using namespace new_item_parts;
  // Runs only in scene 1, so the dwarf is placed once per demonstration.
  if (noAdegan != 1 || !runDown()) return;
  TAnimKurcaci& dwarf = demoWorld.scene->dwarf;
  dwarf.x = x;
  // The dwarf starts 20 px above the panel's centre, fully active, and looks for a harvest.
  dwarf.y = y - 20;
  dwarf.isDraw = 1;
  dwarf.activeCounter = dwarf.activeTime;
  dwarf.cariPanen();
  advance();
}

void TBgPanelNewItem::triggerBananaCannon(int row, int column) {
  using namespace new_item_parts;
  noBarisBananaTarget = row;
  noKolomBananaTarget = column;
  // The marker is hidden while the cannon is aimed.
  isDrawBananaTarget = 0;
  // The farmer, idle behind the panel, is the demonstration cannon's gunner.
  for (auto t : demoWorld.trapAnim_List)
    if (t->tipe == WEAPON_BANANA_CANNON) {
      farmerAnim.idObjDiKlik = t->id;
      farmerAnim.tipeBag = 297;
      farmerAnim.isAllowTargetBanana = 1;
      farmerAnim.isTargetSelected = 1;
      farmerAnim.noBaris = row;
      farmerAnim.noKolom = column;
      break;
    }
}

void TBgPanelNewItem::updatePosBananaTarget() {
  using namespace new_item_parts;
  isDrawBananaTarget = 1;
  // A countdown of 20 calls between moves.
  delayPindahBananaTarget -= 1;
  if (delayPindahBananaTarget > 0) return;
  delayPindahBananaTarget = 20;
  // The target walks one column right per move and stops at column 13.
  noKolomBananaTarget = std::min(noKolomBananaTarget + 1, 13);
  xBananaTarget = static_cast<float>(demoWorld.arrColX[noKolomBananaTarget]);
  // The cannon is fired only once the target has reached column 2.
  if (noKolomBananaTarget >= 2) triggerBananaCannon(noBarisBananaTarget, noKolomBananaTarget);
}

void TBgPanelNewItem::kasihGinseng(int row, int column) {
  using namespace new_item_parts;
  for (auto t : demoWorld.trapAnim_List)
    if (t->noBaris == row && t->noKolom == column && takesGinseng(*t)) {
      giveGinseng(*t, t->noUrut);
      return;
    }
}

void TBgPanelNewItem::updateGinseng() {
  using namespace new_item_parts;
  if (isDrawGinsengAnim != 1) return;
  // The ginseng flies 16 px per call toward a point 100 px right of and below where it started.
  const float tx = xGinsengAnimAwal + 100, ty = yGinsengAnimAwal + 100;
  if (stepNewItemToward(xGinsengAnim, yGinsengAnim, tx, ty, 16)) {
    isDrawGinsengAnim = 0;
    // On arrival only the first trap in the list is given ginseng, at its own cell.
    for (auto t : demoWorld.trapAnim_List) {
      kasihGinseng(t->noBaris, t->noKolom);
      break;
    }
  }
}

// --- the OK button --------------------------------------------------------------

std::shared_ptr<TBtnPanelNewItem> TBtnPanelNewItem::Generate(float x, float y, int tipe) {
  using namespace new_item_parts;
  auto b = std::make_shared<TBtnPanelNewItem>();
  b->x = x;
  b->y = y;
  b->tipe = tipe;
  // Reads the slot without loading it, so the picture must already be loaded, as
  // TBgPanelNewItem::Generate does before calling this.
  b->image = assetSlotValue("ButtonSet1");
  btnPanelNewItem_List.addLast(b);
  return b;
}

void TBtnPanelNewItem::draw() {
  using namespace new_item_parts;
  if (image) gfxDrawImage(image, x, y, currFrame);
}

void TBtnPanelNewItem::cekMouseEvent(const TMouseTester& probe) {
  using namespace new_item_parts;
  // Off the button it shows its up frame and forgets any press begun over it.
  if (!probe.hits(image, x, y, currFrame)) {
    currFrame = upFrame;
    isDiklik = 0;
    return;
  }
  currFrame = overFrame;
  // A press must begin or be held over the button before a click on it counts.
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    isDiklik = 0;
    // The OK button resumes the sequence: effects stop, the panel closes and the item starts home.
    if (tipe == 1) {
      stopAllSFX();
      bgPanelNewItem.isMuncul = 0;
      newItem.nextStep();
    }
  }
}
