// Farm tools: the buttons that hand a tool to the farmer, and the tool
// actions that play on a cell and strike at their action frame.
#include "battle/control/farm_tools.h"
#include <algorithm>

#include "battle/control/battle_frame.h"
#include "battle/control/extra_games.h"
#include "battle/control/level_sections.h"
#include "battle/control/obstacles.h"
#include "battle/panels/new_item.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "battle/control/garden_side.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/txt.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/balloons.h"
#include "shell/common_sounds.h"
#include "shell/cursor.h"
#include "shell/distance.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "battle/control/item_names.h"
#include "shell/mouse_tester.h"
#include "shell/startup_assets.h"

// The global lists and buttons of the battle world's tools, together with the garden state that
// tool actions report to.
TList<TAnimFarmTool> animFarmTool_List;
TList<TFarmTool> farmTool_List;
TBtnWaterCan btnWaterCan;

GardenSide gardenSide;

namespace {

// Codes that this file tests directly; the other tools appear only in the tables.
constexpr int kWaterCan = 671, kPot = 687, kShovel = 661, kChestTool = 690;

// The tools with a button of their own (the clearing tools come with their
// obstacle, the watering can with its button).
struct ButtonToolAssets {
  int code;
  // The button position number that Generate turns into x and y (noUrut); 7 is the separate spot
  // used for the shovel.
  int place;
  AssetRow action, button, cursor, sound;
};
// The pot has no action strip and no sound row. Loaders skip rows with an empty path, and its
// action plays its cursor picture curTool_14.
constexpr ButtonToolAssets kButtonTools[] = {
    {611, 1, {"./images//tool/animTool_1.png", "animTool_1", 111, 169, 20},
     {"./images//tool/btnTool_1.png", "btnTool_1"}, {"./images//tool/curTool_1.png", "curTool_1"},
     {"./sounds//sfx/farmtool/pourFertilizer.ogg", "farmtool_pourFertilizer"}},
    {661, 7, {"./images//tool/animTool_6.png", "animTool_6", 171, 164, 10},
     {"./images//tool/btnTool_6.png", "btnTool_6"}, {"./images//tool/curTool_6.png", "curTool_6"},
     {"./sounds//sfx/farmtool/scop.ogg", "farmtool_scop"}},
    {681, 2, {"./images//tool/animTool_8.png", "animTool_8", 101, 119, 20},
     {"./images//tool/btnTool_8.png", "btnTool_8"}, {"./images//tool/curTool_8.png", "curTool_8"},
     {"./sounds//sfx/farmtool/spray.ogg", "farmtool_spray"}},
    {687, 1, {}, {"./images//tool/btnTool_14.png", "btnTool_14"}, {"./images//tool/curTool_14.png", "curTool_14"}, {}},
};

constexpr AssetRow kWaterCanAction{"./images//tool/animWaterCan.png", "animWaterCan", 109, 160, 15};
constexpr AssetRow kWaterCanActionGold{"./images//tool/animWaterCan_Gold.png", "animWaterCan_Gold", 271, 168, 27};
constexpr AssetRow kWaterCanButton{"./images//tool/btnWaterCan.png", "btnWaterCan"};
constexpr AssetRow kWaterCanButtonGold{"./images//tool/btnWaterCan_Gold.png", "btnWaterCan_Gold"};
constexpr AssetRow kWaterCanCursor{"./images//tool/curWaterCan.png", "curWaterCan"};
constexpr AssetRow kWaterCanCursorGold{"./images//tool/curWaterCan_Gold.png", "curWaterCan_Gold"};
constexpr AssetRow kWaterCanSound{"./sounds//sfx/farmtool/water.ogg", "farmtool_water"};

// A tool action: where it stands from the cell's corner, how long it plays
// (plain and gold), its picture and sound by slot, and the gold element.
struct ToolActionKind {
  int code;
  float dx, dy;
  int frames, goldFrames;
  const char* strip;       // slot stem of the plain strip ("" none)
  const char* sound;       // slot stem of its sound
  // The element index passed to isGoldTool.
  int goldElement;         // -1: no gold form
  // When bags are in use, Generate loads the strip through TObstacleTanam::ImageKontrol with this
  // code.
  int obstacle;            // whose loader brings the strip (0 none)
};
constexpr ToolActionKind kToolActions[] = {
    {611, -55, 0, 20, 20, "animTool_1", "farmtool_pourFertilizer", -1, 0},
    {621, -70, 0, 17, 19, "animTool_2", "farmtool_diggingSnow", 4, 821},
    {631, -18, 18, 17, 19, "animTool_3", "farmtool_grass", 1, 811},
    {641, -44, 18, 12, 21, "animTool_4", "farmtool_hammerStone", 3, 831},
    {651, -44, 18, 12, 14, "animTool_5", "farmtool_choppingWood", 2, 841},
    {661, -24, 18, 10, 10, "animTool_6", "farmtool_scop", -1, 0},
    {671, -45, -3, 15, 23, "animWaterCan", "farmtool_water", 0, 0},
    {681, -45, -5, 20, 20, "animTool_8", "farmtool_spray", -1, 0},
    {687, -20, 0, 1, 1, "curTool_14", "", -1, 0},
    // The chest tool borrows the axe's strip and sound.
    {690, -44, 18, 12, 12, "animTool_5", "farmtool_choppingWood", 2, 841},
};

// A linear lookup in each table that returns null for an unlisted code.
const ToolActionKind* actionKindOf(int code) {
  for (const auto& k : kToolActions)
    if (k.code == code) return &k;
  return nullptr;
}
const ButtonToolAssets* buttonToolOf(int code) {
  for (const auto& t : kButtonTools)
    if (t.code == code) return &t;
  return nullptr;
}

// These clearing tools have no button; they come with their obstacle and mark it as being cut.
bool isClearingToolCode(int code) { return code == 621 || code == 631 || code == 641 || code == 651; }
bool toolInGarden() { return currLevelName == LEV_GARDEN; }
// True only on a story row at exactly that season and sublevel.
bool toolOnStoryOrMore(int season, int level) {
  return playingRow().story && currLevel == season && currSublevel == level;
}

int slotPicture(const std::string& stem) { return assetSlotValue(stem); }

// A sound slot that is still empty plays nothing.
void playToolSound(int channel, const char* soundStem) {
  if (int s = assetSlotValue(soundStem)) sndPlaySound(s, channel);
}

// The middle column of the gold can's set of three.
int goldCanMiddle(int column) {
  // In the garden, column 4 gives (3 / 3) * 3 + 2 = 5, and columns 0..3 give 2. Elsewhere, column
  // 4 gives 4 and columns 0..2 give 1. The gold can then waters middle − 1, middle and middle + 1.
  if (toolInGarden()) return std::max(0, (column - 1) / 3) * 3 + 2;
  return (column / 3) * 3 + 1;
}

// A shown obstacle on the cell wins. Otherwise the first hidden one is returned, or null when the
// cell has none.
std::shared_ptr<TObstacleTanam> toolObstacleOn(const TWorld& w, int row, int column) {
  std::shared_ptr<TObstacleTanam> hidden;
  for (auto o : w.obstacleTanam_List) {
    if (o->noBaris != row || o->noKolom != column) continue;
    if (o->isDraw == 1) return o;
    if (!hidden) hidden = o;
  }
  return hidden;
}

// A button's click: the tool goes to the farmer, or back when he holds it.
// `soundFirst`: the click sounds whatever the tutorial says (the watering can).
template <class B>
void buttonClick(B& b, const TMouseTester& probe, bool soundFirst) {
  // Leaving the button clears its press. Hovering shows the tool's tooltip, and a press followed
  // by a click acts on the button.
  if (!probe.hits(b.image, b.x, b.y, 0)) {
    b.isDiklik = 0;
    return;
  }
  showItemToolTip(static_cast<int>(probe.x), static_cast<int>(probe.y), "", b.tipe);
  if (inpMouseDown(MOUSE_LEFT)) b.isDiklik = 1;
  if (!inpMouseHit(MOUSE_LEFT) || b.isDiklik != 1) return;
  // The watering can sounds even when the tutorial then forbids the action; the other buttons
  // sound only once it is allowed.
  if (soundFirst) sndPlaySound(soundTake, sfxChannelCommon);
  if (isTutorActionAllowed(-1, -1, b.tipe) != 1) return;
  if (!soundFirst) sndPlaySound(soundTake, sfxChannelCommon);
  // Clicking the tool the farmer already holds drops it; any other tool replaces it and sets its
  // cursor.
  if (farmerAnim.tipeBag == b.tipe) {
    farmerAnim.reset();
  } else {
    farmerAnim.tipeBag = b.tipe;
    cursorObjek.setCursor(b.tipe);
  }
}

}  // namespace

// --- assets -----------------------------------------------------------------------------

void TFarmTool::ImageKontrol(int code, const std::string& command) {
  // An unknown code and any command other than LOAD or UNLOAD do nothing. UNLOAD also collects
  // garbage.
  const ButtonToolAssets* t = buttonToolOf(code);
  if (!t) return;
  for (const AssetRow* r : {&t->action, &t->button, &t->cursor, &t->sound}) {
    if (r->path.empty()) continue;
    if (command == "LOAD") loadAssetRowIfEmpty(*r);
    else if (command == "UNLOAD") releaseAssetRow(*r);
  }
  if (command == "UNLOAD") rtCollectGarbage();
}

void TBtnWaterCan::ImageKontrol(const std::string& command) {
  // Element 0 chooses between the gold and plain sets, the same element the can's action reads.
  const bool gold = isGoldTool(0);
  auto loadCan = [gold] {
    loadAssetRowIfEmpty(gold ? kWaterCanActionGold : kWaterCanAction);
    loadAssetRowIfEmpty(gold ? kWaterCanButtonGold : kWaterCanButton);
    loadAssetRowIfEmpty(gold ? kWaterCanCursorGold : kWaterCanCursor);
  };
  auto releaseCan = [] {
    for (const AssetRow* r : {&kWaterCanAction, &kWaterCanActionGold, &kWaterCanButton, &kWaterCanButtonGold,
                              &kWaterCanCursor, &kWaterCanCursorGold})
      releaseAssetRow(*r);
  };
  if (command == "LOAD") {
    loadCan();
    loadAssetRowIfEmpty(kWaterCanSound);
  } else if (command == "UPDATE") {
    releaseCan();
    loadCan();
    btnWaterCan.image = slotPicture(std::string((gold ? kWaterCanButtonGold : kWaterCanButton).slot));
    if (btnWaterCan.image) imgMidHandle(btnWaterCan.image);
  } else if (command == "UNLOAD") {
    releaseCan();
    releaseAssetRow(kWaterCanSound);
    btnWaterCan.image = 0;
    rtCollectGarbage();
  }
}

// The visit covers every non-empty button tool row, then all seven watering can rows, gold and
// plain.
void forEachFarmToolRow(const std::function<void(const AssetRow&)>& fn) {
  for (const auto& t : kButtonTools)
    for (const AssetRow* r : {&t.action, &t.button, &t.cursor, &t.sound})
      if (!r->path.empty()) fn(*r);
  for (const AssetRow* r : {&kWaterCanAction, &kWaterCanActionGold, &kWaterCanButton, &kWaterCanButtonGold,
                            &kWaterCanCursor, &kWaterCanCursorGold, &kWaterCanSound})
    fn(*r);
}

void ImageKontrolWaterCan(AssetAction mode) {
  TBtnWaterCan::ImageKontrol(mode == AssetAction::Load ? "LOAD" : "UNLOAD");
}

void ImageKontrolFarmTools(AssetAction mode) {
  for (const auto& t : kButtonTools) TFarmTool::ImageKontrol(t.code, mode == AssetAction::Load ? "LOAD" : "UNLOAD");
  // Button images are zeroed on unload, so no button keeps a handle to a released picture.
  if (mode == AssetAction::Unload)
    for (auto b : farmTool_List) b->image = 0;
}

// --- the buttons --------------------------------------------------------------------------

std::shared_ptr<TFarmTool> TFarmTool::Generate(int code) {
  ImageKontrol(code, "LOAD");
  auto b = std::make_shared<TFarmTool>();
  b->tipe = code;
  const ButtonToolAssets* t = buttonToolOf(code);
  // An unknown code gets position 1 and no image.
  b->noUrut = t ? t->place : 1;
  if (t) b->image = slotPicture(std::string(t->button.slot));
  if (b->image) imgMidHandle(b->image);
  const int w = imgWidth(b->image), h = imgHeight(b->image);
  // For a 40 px button, the columns fall at xPanelBag + 264, x1 + 49 and x2 + 41. Row y2 lies 43
  // px below y1.
  const float x1 = xPanelBag + static_cast<float>(w / 2) + 244.0f;
  const float x2 = x1 + static_cast<float>(w) + 9.0f;
  const float x3 = x2 + static_cast<float>(w) + 1.0f;
  const float y1 = yPanelBag + static_cast<float>(h / 2) + 2.0f;
  const float y2 = yPanelBag + static_cast<float>(h / 2) + 45.0f;
  switch (b->noUrut) {
    case 2: b->x = x1, b->y = y2; break;
    case 3: b->x = x2, b->y = y1; break;
    case 4: b->x = x3, b->y = y1; break;
    case 5: b->x = x2, b->y = y2; break;
    case 6: b->x = x3, b->y = y2; break;
    case 7:
      b->x = xPanelBag + 424.0f;
      b->y = static_cast<float>(imgHeight(imageBGCurrent) - h + 20);
      break;
    // Position 1 and any unlisted position use the first column and first row.
    default: b->x = x1, b->y = y1; break;
  }
  farmTool_List.addLast(b);
  return b;
}

void TFarmTool::hapus() { farmTool_List.remove(this); }

void TFarmTool::cekMouseEvent(const TMouseTester& probe) {
  if (isBattleStop == 1 || isDraw != 1) return;
  // The chest game hands the pot out of its chests: its button takes no click.
  if (isClearingToolCode(tipe) || (tipe == kPot && playingRow().piece == gamerules::Piece::CHESTS)) return;
  buttonClick(*this, probe, false);
}

void TFarmTool::update() {
  if (isDraw == 1) draw();
}

void TFarmTool::draw() { gfxDrawImage(image, x, y, currFrame); }

void TBtnWaterCan::Generate() {
  ImageKontrol("LOAD");
  // The can button is reset to its defaults before the picture and position are set.
  btnWaterCan = TBtnWaterCan{};
  TBtnWaterCan& b = btnWaterCan;
  b.image = slotPicture(std::string((isGoldTool(0) ? kWaterCanButtonGold : kWaterCanButton).slot));
  if (b.image) imgMidHandle(b.image);
  b.x = xPanelBag + static_cast<float>(imgWidth(b.image) / 2) + 23.0f;
  b.y = yPanelBag + static_cast<float>(imgHeight(b.image) / 2) + 6.0f;
}

void TBtnWaterCan::cekMouseEvent(const TMouseTester& probe) {
  if (isBattleStop == 1 || isDraw != 1) return;
  buttonClick(*this, probe, true);
}

void TBtnWaterCan::draw() {
  if (isDraw == 1) gfxDrawImage(image, x, y, 0);
}

// --- a tool at work ---------------------------------------------------------------------------

TAnimFarmTool::TAnimFarmTool() { sfxkanal1 = sndAllocChannel(); }
TAnimFarmTool::~TAnimFarmTool() = default;

void TAnimFarmTool::updateVolumeSFX(int flag) {
  sndSetChannelVolume(sfxkanal1, volumeSFX);
  // Flag 1 pauses and flag 0 resumes. Any other flag, such as the 2 that Generate passes, only
  // sets the volume.
  if (flag == 1) sndPauseChannel(sfxkanal1);
  else if (flag == 0) sndResumeChannel(sfxkanal1);
}

void TAnimFarmTool::stopKanalSFX() { sndStopChannel(sfxkanal1); }

std::shared_ptr<TAnimFarmTool> TAnimFarmTool::Generate(int row, int column, int code, TWorld& world) {
  auto t = std::make_shared<TAnimFarmTool>();
  t->world = &world;
  t->noBaris = row;
  t->noKolom = column;
  t->tipe = code;
  t->power = 1;

  const ToolActionKind* k = actionKindOf(code);
  // A world without bags loads the button tool rows; the watering can is not among them. With
  // bags, the obstacle loader brings the clearing and chest tools' strips, the can loads its own
  // rows, and the rest load their button rows.
  if (!world.rules.usesBags) {
    if (code != kWaterCan) TFarmTool::ImageKontrol(code, "LOAD");
  } else if (k && k->obstacle) TObstacleTanam::ImageKontrol(k->obstacle, "LOAD");
  else if (code == kWaterCan) TBtnWaterCan::ImageKontrol("LOAD");
  else TFarmTool::ImageKontrol(code, "LOAD");

  // The demonstration shows the plain tools.
  const bool gold = world.rules.screenEffects && k && k->goldElement >= 0 && isGoldTool(k->goldElement);
  // The gold can is moved to the middle of its set of three. Only the drawing position is clamped
  // below; noKolom keeps the moved value for watering.
  if (code == kWaterCan && gold) t->noKolom = goldCanMiddle(column);
  const int c = std::clamp(t->noKolom, 0, GRID_COLS - 1), r = std::clamp(row, 0, GRID_ROWS - 1);
  t->x = static_cast<float>(world.arrColX[c + 1]);
  t->y = static_cast<float>(world.arrRowY[r + 1]);
  if (!world.rules.screenEffects) {
    // no lift: the demonstration's own grid
  } else if (toolInGarden() || (toolOnStoryOrMore(5, 5) && (code == kWaterCan || (code == kShovel && column <= 2)))) t->y -= 20.0f;

  if (k) {
    t->x += k->dx;
    t->y += k->dy;
    t->maxFrame = k->frames;
    std::string strip = k->strip;
    // The chest tool shares the axe's gold element but keeps its own frame count and power 1.
    if (gold && code != kChestTool) {
      t->maxFrame = k->goldFrames;
      t->power = 3;
    }
    // The _Gold strip is used only when its slot holds a picture; otherwise the plain strip plays.
    if (gold) {
      const int goldPicture = slotPicture(strip + "_Gold");
      if (goldPicture) strip += "_Gold";
    }
    t->image = slotPicture(strip);
  }
  // The pot is centred and has power 0. Every other tool's handle is at the bottom centre of its
  // cell.
  if (code == kPot) {
    t->power = 0;
    if (t->image) imgMidHandle(t->image);
  } else if (t->image) {
    imgSetHandle(t->image, static_cast<float>(imgWidth(t->image) / 2), static_cast<float>(imgHeight(t->image)));
  }
  t->currFrame = 0;
  // In the demonstration the pot waits hidden 200 px left of its target until updateDemo sends it.
  if (world.isDemo && code == kPot) {
    // The pot flies in from 200 px left of its cell's crop spot, hidden until sent.
    t->xTujuan = static_cast<float>(world.arrColX[c + 1] - 20);
    t->yTujuan = static_cast<float>(world.arrRowY[r + 1]);
    t->x = t->xTujuan - 200.0f;
    t->y = t->yTujuan;
    t->isDraw = 0;
  }
  t->updateVolumeSFX(2);
  registerSounding(t.get(), world.isDemo ? SOUND_ORDER_DEMO_TOOL : SOUND_ORDER_TOOL);
  world.animFarmTool_List.addLast(t);
  // Worlds without bags stop here, before any effect on the garden or obstacles.
  if (!world.rules.usesBags) return t;

  // Fertilizer and bug spray report their use to the garden, except while a level is being
  // restored.
  if (toolInGarden() && (code == 611 || code == 681) && isLoadingLevel == 0) gardenSide.useToolButton(code);
  if (isClearingToolCode(code)) {
    if (toolInGarden()) gardenSide.cropBeingCut(row, column);
    // Marking the obstacle as being cut is undone in update once the action ends.
    if (auto o = toolObstacleOn(world, row, column)) o->isDitebang = 1;
  }
  return t;
}

void TAnimFarmTool::hapus() { world->animFarmTool_List.remove(this); }

void TAnimFarmTool::waterCell(int column) {
  // Only plants in state 1 that need the can move to state 3.
  for (auto p : world->plantAnim_List)
    if (p->noBaris == noBaris && p->noKolom == column && p->state == 1 && p->toolDibutuhkan == kWaterCan)
      p->changeState(3);
}

void TAnimFarmTool::act() {
  const ToolActionKind* k = actionKindOf(tipe);
  const char* sound = k ? k->sound : "";
  auto hit = [&] {
    // In the demonstration the first obstacle that waits for this tool takes the blow. Elsewhere
    // it is the obstacle on the tool's cell. The obstacle's frame becomes the tool's power, 1
    // plain or 3 gold.
    if (world->isDemo) {
      // The scene points the tool at its obstacle.
      for (auto o : world->obstacleTanam_List)
        if (o->tipeTool == tipe) {
          o->setFrame(power);
          break;
        }
    } else if (auto o = toolObstacleOn(*world, noBaris, noKolom)) {
      o->setFrame(power);
    }
  };
  // The demonstration's fertilizer and bug spray take the hint of their cell away.
  auto hideBalloon = [&] {
    for (auto b : world->ballonTextPlant_List)
      if (b->noBaris == noBaris && b->noKolom == noKolom) b->isDraw = 0;
  };
  switch (tipe) {
    case 611:
      if (currFrame == 8 && world->isDemo) hideBalloon();
      if (currFrame == 8 || currFrame == 12) playToolSound(sfxkanal1, sound);
      break;
    case 621:
      if (currFrame == 10) hit();
      if (currFrame == 8) playToolSound(sfxkanal1, sound);
      break;
    case 631:
      if (currFrame != 9) break;
      // In the garden the sickle cuts ripe paddy and grass too.
      if (toolInGarden()) gardenSide.sickleCuts(noBaris, noKolom);
      hit();
      playToolSound(sfxkanal1, sound);
      break;
    case 641:
      // The gold hammer plays 21 frames and strikes on frame 17; the plain one strikes on frame 9.
      if (currFrame != (power == 3 ? 17 : 9)) break;
      hit();
      playToolSound(sfxkanal1, sound);
      break;
    case 651:
      if (currFrame != 9) break;
      hit();
      playToolSound(sfxkanal1, sound);
      break;
    case kShovel: {
      if (currFrame != 6) break;
      // Each dig hides only the first shown match. Columns 0..2 hold plants and columns 3..11 hold
      // traps; beyond column 11 nothing is found.
      if (world->rules.replays) {
        // The demonstration hides what it digs up, for the replay to bring back.
        if (noKolom <= 2) {
          for (auto p : world->plantAnim_List)
            if (p->isDraw == 1 && p->tipeTool == kShovel) {
              p->isDraw = 0;
              playToolSound(sfxkanal1, sound);
              break;
            }
        } else if (noKolom <= 11) {
          for (auto w : world->trapAnim_List)
            if (w->isDraw == 1 && w->tipeTool == kShovel) {
              w->isDraw = 0;
              playToolSound(sfxkanal1, sound);
              break;
            }
        }
        break;
      }
      if (toolInGarden()) {
        if (gardenSide.digUp(noBaris, noKolom)) playToolSound(sfxkanal1, sound);
        break;
      }
      // Crops stand on the planting columns, weapons on the others.
      const int lastCropColumn = playingRow().cropColumns;
      bool removed = false;
      if (noKolom <= lastCropColumn) {
        for (auto p : world->plantAnim_List)
          if (p->noBaris == noBaris && p->noKolom == noKolom && p->tipeTool == kShovel) {
            p->hapus();
            removed = true;
          }
      } else if (noKolom <= 11) {
        for (auto w : world->trapAnim_List)
          if (w->noBaris == noBaris && w->noKolom == noKolom && w->tipeTool == kShovel) {
            w->hapus();
            removed = true;
          }
      }
      if (removed) playToolSound(sfxkanal1, sound);
      break;
    }
    case kWaterCan:
      if (currFrame == 2) playToolSound(sfxkanal1, sound);
      // Only the gold can waters here. Frames 3, 10 and 15 water the middle column − 1, the middle
      // and + 1; for middle 4 that is columns 3, 4 and 5.
      if (power == 3 && (currFrame == 3 || currFrame == 10 || currFrame == 15)) {
        if (toolInGarden()) {
          gardenSide.water(noBaris, noKolom - 1 + (currFrame == 3 ? 0 : currFrame == 10 ? 1 : 2));
          break;
        }
        waterCell(noKolom - 1 + (currFrame == 3 ? 0 : currFrame == 10 ? 1 : 2));
      }
      break;
    case 681:
      if (currFrame == 5 && world->isDemo) hideBalloon();
      if (currFrame == 5 || currFrame == 10) playToolSound(sfxkanal1, sound);
      break;
    case kChestTool:
      if (currFrame != 9) break;
      // Every chest on the cell is asked; cekIsi ignores any that is already open. The sound plays
      // whether or not a chest was there.
      for (auto chest : treasureChest_List)
        if (chest->noBaris == noBaris && chest->noKolom == noKolom) chest->cekIsi(noBaris, noKolom);
      playToolSound(sfxkanal1, sound);
      break;
    default: break;
  }
}

void TAnimFarmTool::update() {
  if (world->isDemo) {
    updateDemo();
    return;
  }
  // Outside the demonstration the pot never advances and only draws.
  if (tipe == kPot) {
    draw();
    return;
  }
  // act sees the frame just reached. With 12 frames it runs on frames 1..11, and the following
  // update ends the action.
  if (currFrame < maxFrame - 1) {
    ++currFrame;
    draw();
    act();
    return;
  }
  if (toolInGarden()) gardenSide.cropToolDone(noBaris, noKolom);
  // Every obstacle on the cell gets tipeTool 600 and loses its being-cut mark.
  for (auto o : world->obstacleTanam_List)
    if (o->noBaris == noBaris && o->noKolom == noKolom) {
      o->tipeTool = 600;
      o->isDitebang = 0;
    }
  hapus();
}

void TAnimFarmTool::draw() {
  // Only in worlds that replay do hidden tools stay undrawn.
  if (world->rules.replays && isDraw != 1) return;
  gfxDrawImage(image, x, y, currFrame);
}

namespace {
// The pot scene's steps: odd steps fly the pot of a cell in, even steps
// show the crop under the pot that landed.
struct PotStep {
  int step, row, column;
};
// The cells are (0,2) for steps 1 and 2, (1,0) for steps 3 and 4, and (2,1) for steps 5 and 6.
constexpr PotStep kDemoPotSteps[] = {{1, 0, 2}, {3, 1, 0}, {5, 2, 1}};
}  // namespace

void TAnimFarmTool::updateDemo() {
  TBgPanelNewItem& p = bgPanelNewItem;
  // The pot's single frame means it goes straight to the flight below on every update.
  if (currFrame < maxFrame - 1) {
    ++currFrame;
    draw();
    act();
    return;
  }
  if (tipe == kPot) {
    for (const PotStep& s : kDemoPotSteps) {
      if (s.row != noBaris || s.column != noKolom) continue;
      // On its odd step the pot shows and flies 16 px per frame. Within one step it snaps onto its
      // target and moves the scene to the even step.
      if (p.noAdegan == s.step) {
        isDraw = 1;
        speed = 16.0f;
        angle = rtAtan2Deg(y - yTujuan, x - xTujuan);
        vx = speed * rtCosDeg(angle);
        vy = speed * rtSinDeg(angle);
        jarak = static_cast<float>(wholeDistance(x, y, xTujuan, yTujuan));
        if (jarak <= speed) {
          x = xTujuan;
          y = yTujuan;
          p.noAdegan += 1;
        } else {
          x -= vx;
          y -= vy;
        }
      } else if (p.noAdegan == s.step + 1) {
        p.noAdegan += 1;
        for (auto c : world->plantAnim_List)
          if (c->noBaris == noBaris && c->noKolom == noKolom) c->isDraw = 1;
        if (s.step == 5) p.delayAdeganCounter = p.delayAdeganTime;
      }
    }
    draw();
    return;
  }
  // Every other demonstration tool is removed once its frames are done. The scene then either
  // re-arms its delay or restarts, depending on the story and scene step.
  hapus();
  if (isStory(2, 10) || isStory(3, 10)) {
    // The fertilizer and bug-spray scenes re-arm their script after each use.
    if (p.noAdegan < 4) p.delayAdeganCounter = p.delayAdeganTime;
    else world->scene->restart();
  } else if (p.noAdegan > 3) {
    world->scene->restart();
  }
}

// --- the level save ---------------------------------------------------------------------------

void saveAnimFarmTools(SectionWriter& out) {
  const TList<TAnimFarmTool>& list = battleWorld.animFarmTool_List;
  // A count is written first, then one record per tool: row, column, code, frame and power.
  out.count(static_cast<size_t>(list.count()));
  for (auto t : list) out.put(RecordWriter().i(t->noBaris).i(t->noKolom).i(t->tipe).i(t->currFrame).i(t->power).text);
}

void loadAnimFarmTools(SectionReader& in) {
  const int n = in.count();
  std::vector<Fields> records;
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.numbers(5);
    r.within(1, 0, GRID_ROWS - 1);
    r.within(2, 0, GRID_COLS - 1);
    // Records are numbered from 1, and an unknown tool code rejects the section.
    if (!actionKindOf(r.i(3))) in.reject();
    records.push_back(std::move(r));
  }
  // Nothing changes unless the whole section read cleanly and is being applied. An empty section
  // keeps the tools already present.
  if (!in.applying || !in.ok() || n == 0) return;
  battleWorld.animFarmTool_List.clear();
  for (const Fields& r : records) {
    // Generate runs again with all its effects, such as marking obstacles as being cut. The saved
    // frame is then clamped to the tool's length and the power to 0..3.
    auto t = TAnimFarmTool::Generate(r.i(1), r.i(2), r.i(3));
    t->currFrame = r.clamp(4, 0, std::max(0, t->maxFrame - 1));
    t->power = r.clamp(5, 0, 3);
  }
}

void TAnimFarmTool::reset() {
  // Only the pot scene replays its tools; they stand on their targets then.
  if (newItem.tipe != 687) return;
  isDraw = 0;
  x = xTujuan - 200.0f;
  y = yTujuan;
}
