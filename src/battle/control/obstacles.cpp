// Field obstacles: their pictures and tool assets, clearing, the score
// picture, regrowth and the hidden obstacles some levels start with.
#include "battle/control/obstacles.h"

#include <algorithm>
#include <vector>

#include "battle/control/battle_frame.h"
#include "battle/control/catapult.h"
#include "battle/control/hud.h"
#include "battle/control/level_sections.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "persist/level_design.h"
#include "persist/profile.h"
#include "persist/save_file.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/asset_table.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "battle/control/item_names.h"

// Each obstacle also joins its own world's obstacleTanam_List in Generate; the functions here walk
// that world list, not this global one.
TList<TObstacleTanam> obstacleTanam_List;

namespace {

// The upper limit of the garden's money (moneygame); level money is capped by LEVEL_MONEY_CAP
// instead.
constexpr int kMoneyGameCap = 9999999;

// One obstacle kind: its picture and draw offset, the tool that clears it
// (plain and gold action strips, cursors) and the tool's sound.
struct ObstacleAssets {
  int code;
  int goldElement;   // of arrGoldTool
  float dx, dy;      // from the cell's corner to the picture's bottom centre
  AssetRow picture, tool, toolGold, cursor, cursorGold, sound;
};
// One row per obstacle kind that has pictures; any code not listed here gets no picture, tool or
// sound, and ImageKontrol ignores it.
constexpr ObstacleAssets kObstacleAssets[] = {
    {811, 1, -22, 12,
     {"./images//obstacle/obsTanam_1.png", "obsTanam_1", 93, 113, 3},
     {"./images//tool/animTool_3.png", "animTool_3", 149, 138, 17},
     {"./images//tool/animTool_3_Gold.png", "animTool_3_Gold", 152, 158, 19},
     {"./images//tool/curTool_3.png", "curTool_3"},
     {"./images//tool/curTool_3_Gold.png", "curTool_3_Gold"},
     {"./sounds//sfx/farmtool/grass.ogg", "farmtool_grass"}},
    {821, 4, -20, 10,
     {"./images//obstacle/obsTanam_2.png", "obsTanam_2", 85, 95, 3},
     {"./images//tool/animTool_2.png", "animTool_2", 242, 171, 17},
     {"./images//tool/animTool_2_Gold.png", "animTool_2_Gold", 242, 171, 19},
     {"./images//tool/curTool_2.png", "curTool_2"},
     {"./images//tool/curTool_2_Gold.png", "curTool_2_Gold"},
     {"./sounds//sfx/farmtool/diggingSnow.ogg", "farmtool_diggingSnow"}},
    {831, 3, -22, 4,
     {"./images//obstacle/obsTanam_3.png", "obsTanam_3", 75, 60, 3},
     {"./images//tool/animTool_4.png", "animTool_4", 142, 127, 12},
     {"./images//tool/animTool_4_Gold.png", "animTool_4_Gold", 141, 126, 21},
     {"./images//tool/curTool_4.png", "curTool_4"},
     {"./images//tool/curTool_4_Gold.png", "curTool_4_Gold"},
     {"./sounds//sfx/farmtool/hammerStone.ogg", "farmtool_hammerStone"}},
    {841, 2, -22, 5,
     {"./images//obstacle/obsTanam_4.png", "obsTanam_4", 75, 65, 3},
     {"./images//tool/animTool_5.png", "animTool_5", 183, 157, 12},
     {"./images//tool/animTool_5_Gold.png", "animTool_5_Gold", 182, 157, 14},
     {"./images//tool/curTool_5.png", "curTool_5"},
     {"./images//tool/curTool_5_Gold.png", "curTool_5_Gold"},
     {"./sounds//sfx/farmtool/choppingWood.ogg", "farmtool_choppingWood"}},
};

// A linear search of the four rows; nullptr for an unlisted code, which every caller checks before
// use.
const ObstacleAssets* obstacleAssetsOf(int code) {
  for (const auto& a : kObstacleAssets)
    if (a.code == code) return &a;
  return nullptr;
}

bool obstacleMode(int mode) { return currGameMode == mode; }
bool obstacleInGarden() { return currLevelName == LEV_GARDEN; }

// The hidden-obstacle modes: a cleared obstacle waits there to grow back
// (season 5, and the modes and games whose row says so).
bool clearedObstaclesWait() { return currLevel == 5 || playingRow().obstaclesGrowBack; }
// Those of them that pay for a clearing.
bool waitingObstaclesPay() { return playingRow().obstaclesGrowBack; }

// No obstacle picture is loaded in the garden, or for the kind the playing row marks as its hidden
// obstacle.
bool showsObstaclePicture(int code) {
  if (obstacleInGarden()) return false;
  return playingRow().hiddenObstacle != code;
}

// Only the variant that matches the current gold state is loaded, so a change to gold needs the
// release-and-reload that "UPDATE" does.
void loadToolAssets(const ObstacleAssets& a) {
  const bool gold = isGoldTool(a.goldElement);
  loadAssetRowIfEmpty(gold ? a.toolGold : a.tool);
  loadAssetRowIfEmpty(gold ? a.cursorGold : a.cursor);
}
void releaseToolAssets(const ObstacleAssets& a) {
  for (const AssetRow* r : {&a.tool, &a.toolGold, &a.cursor, &a.cursorGold}) releaseAssetRow(*r);
}

// Maps the payout to a frame of the score picture: 50 gives 1, 75 gives 2, 100 gives 3, and any
// other amount gives frame 0.
int scoreFrameOf(int points) {
  switch (points) {
    case 50: return 1;
    case 75: return 2;
    case 100: return 3;
    default: return 0;
  }
}

// The regrow delay, in whole seconds, of the first obstacle of the level.
float firstObstacleDelay() {
  auto first = battleWorld.obstacleTanam_List.first();
  // Delays are stored in frames at 30 per second and truncated here to whole seconds, e.g. 455
  // frames gives 15.0. With no obstacles the delay is 0.
  return first ? static_cast<float>(static_cast<int>(first->delayTumbuhTime / 30.0f)) : 0.0f;
}

// frames 1 gives currFrame 0. Generate puts the code on a free cell, so the cell is freed again
// here; tumbuh can bring the obstacle back onto it later.
void hiddenObstacle(int row, int column, int code, float delaySeconds) {
  auto o = TObstacleTanam::Generate(row, column, code, 1, delaySeconds);
  o->isDraw = 0;
  if (battleWorld.cell(row, column) == code) battleWorld.setCell(row, column, 0);
}

// lastColumn is inclusive, so 2 covers columns 0 to 2. Only cells holding 0 get a hidden obstacle.
void hideInFreeCells(int code, int lastColumn, float delaySeconds) {
  for (int row = 0; row < GRID_ROWS; ++row)
    for (int column = 0; column <= lastColumn; ++column)
      if (battleWorld.cell(row, column) == 0) hiddenObstacle(row, column, code, delaySeconds);
}

int randomCatapultKind() {
  // A roll of 1 gives grass (811), and each of 2, 3 and 4 gives its own kind.
  switch (sysRandomInt(1, 4)) {
    case 2: return 831;
    case 3: return 841;
    case 4: return 821;
    default: return 811;
  }
}

bool storyOrMoreAt(int season, int level) {
  return playingRow().story && currLevel == season && currSublevel == level;
}

}  // namespace

// --- kinds and files -------------------------------------------------------------

int TObstacleTanam::getID(const std::string& name) {
  for (const auto& k : kObstacleKinds)
    if (k.name == name) return k.code;
  return 0;
}

std::string TObstacleTanam::getName(int code) {
  for (const auto& k : kObstacleKinds)
    if (k.code == code) return std::string(k.name);
  return "";
}

int TObstacleTanam::loadFileSetting(const std::string& name) {
  // A missing file leaves a status message and makes the obstacle pay 0.
  const StatsFile f("./setting/rintangan/" + name + ".txt");
  if (!f.found()) {
    fileStatusText = "Setting Rintangan " + name + ", tidak ditemukan";
    return 0;
  }
  // A value refused reads as the design's own.
  return f.integer(2, 0, LEVEL_MONEY_CAP);
}

void TObstacleTanam::ImageKontrol(int code, const std::string& command) {
  const ObstacleAssets* a = obstacleAssetsOf(code);
  if (!a) return;
  // Commands other than these three do nothing.
  if (command == "LOAD") {
    if (showsObstaclePicture(code)) loadAssetRowIfEmpty(a->picture);
    loadToolAssets(*a);
    loadAssetRowIfEmpty(a->sound);
  } else if (command == "UPDATE") {
    releaseToolAssets(*a);
    loadToolAssets(*a);
  } else if (command == "UNLOAD") {
    releaseAssetRow(a->picture);
    releaseToolAssets(*a);
    releaseAssetRow(a->sound);
    rtCollectGarbage();
  }
}

void forEachObstacleRow(const std::function<void(const AssetRow&)>& fn) {
  for (const auto& a : kObstacleAssets)
    for (const AssetRow* r : {&a.picture, &a.tool, &a.toolGold, &a.cursor, &a.cursorGold, &a.sound}) fn(*r);
}

// Any action other than Load unloads every kind.
void ImageKontrolObstacles(AssetAction mode) {
  for (const auto& a : kObstacleAssets)
    TObstacleTanam::ImageKontrol(a.code, mode == AssetAction::Load ? "LOAD" : "UNLOAD");
}

// Reloads the tools of each kind tied to this gold element, so the cursor and strip follow the
// change to gold.
void refreshObstacleTools(int goldElement) {
  for (const auto& a : kObstacleAssets)
    if (a.goldElement == goldElement) TObstacleTanam::ImageKontrol(a.code, "UPDATE");
}

// --- one obstacle ------------------------------------------------------------------

std::shared_ptr<TObstacleTanam> TObstacleTanam::Generate(int row, int column, int code, int frames,
                                                         float delaySeconds, TWorld& world) {
  auto o = std::make_shared<TObstacleTanam>();
  o->world = &world;
  o->noBaris = row;
  o->noKolom = column;
  o->tipe = code;
  // Row and column are clamped only to look up the position; the unclamped values are stored and
  // used for the cell.
  const int r = std::clamp(row, 0, GRID_ROWS - 1), c = std::clamp(column, 0, GRID_COLS - 1);
  o->x = static_cast<float>(world.arrColX[c + 1]);
  o->y = static_cast<float>(world.arrRowY[r + 1]);
  ImageKontrol(code, "LOAD");
  if (const ObstacleAssets* a = obstacleAssetsOf(code)) {
    o->image = assetSlotValue(std::string(a->picture.slot));
    // The handle goes to the picture's bottom centre, so the dx/dy offsets place that point
    // relative to the cell's corner.
    if (o->image) imgSetHandle(o->image, static_cast<float>(imgWidth(o->image) / 2), static_cast<float>(imgHeight(o->image)));
    o->x += a->dx;
    o->y += a->dy;
  }
  if (world.isDemo) {
    // The demonstration's cells draw their obstacles a little up and left.
    o->x -= 2.0f;
    o->y -= 8.0f;
  }
  o->poin = loadFileSetting(getName(code));
  // Seconds become frames at 30 a second, e.g. 15 s gives 450. Both values start equal, so the
  // first regrowth waits a full delay.
  o->delayTumbuhTime = o->delayTumbuhCounter = delaySeconds * 30.0f;
  // frames 0 (as loadObstacles passes) gives -1 until the caller sets currFrame.
  o->currFrame = frames - 1;

  world.obstacleTanam_List.addLast(o);
  // An occupied cell keeps its content; the obstacle still joins the list.
  if (world.cell(row, column) == 0) world.setCell(row, column, code);

  o->xNilai = o->x;
  // The score starts 70 above the obstacle and rises to 90 above, which takes 20 frames at one
  // pixel a frame.
  o->yNilai = o->yNilai_Awal = o->y - 70.0f;
  o->yNilaiTujuan = o->y - 90.0f;
  o->imageNilai = imageAnimPanenBuah_Nilai;
  if (o->imageNilai) imgMidHandle(o->imageNilai);
  o->currFrameNilai = scoreFrameOf(o->poin);
  return o;
}

void TObstacleTanam::hapus() {
  // The cell is freed only while the obstacle is shown and still owns it, so a crop or weapon
  // placed over a hidden one is kept.
  if (isDraw == 1 && world->cell(noBaris, noKolom) == tipe) world->setCell(noBaris, noKolom, 0);
  world->obstacleTanam_List.remove(this);
}

void TObstacleTanam::getNilai() {
  // The garden pays its own money; every other level pays level money. Each is capped.
  if (obstacleInGarden()) moneygame = std::min(moneygame + poin, kMoneyGameCap);
  else moneyLevel = std::min(moneyLevel + poin, LEVEL_MONEY_CAP);
}

void TObstacleTanam::setFrame(int strength) {
  if (!world->rules.pays) {
    // The demonstration pays nothing and regrows nothing; 600 keeps the
    // same tool from striking it twice.
    tipeTool = 600;
    if (currFrame == 0) {
      isDrawNilai = 1;
      isDraw = 0;
      return;
    }
    // A blow that goes past zero is clamped and recursed into, which clears at once, e.g.
    // currFrame 1 and strength 2 gives -1, then 0, then cleared. A blow that lands exactly on 0
    // leaves the clearing to the next blow.
    currFrame -= strength;
    if (currFrame < 0) {
      currFrame = 0;
      setFrame(strength);
    }
    return;
  }
  // Cleared already, its score still rising: a second blow must not pay twice.
  if (isDrawNilai == 1 && !clearedObstaclesWait()) return;
  // Every blow restarts the regrowth countdown.
  delayTumbuhCounter = delayTumbuhTime;
  if (obstacleMode(MODE_CATAPULT)) TAnimPanenObs::Generate(x, y, tipe);

  if (currFrame == 0) {
    if (clearedObstaclesWait()) {
      if (waitingObstaclesPay()) {
        getNilai();
        isDrawNilai = 1;
      }
      // With no regrowth delay the obstacle could never come back, so it is removed. Otherwise it
      // hides and frees its cell for tumbuh.
      if (delayTumbuhTime <= 0) {
        hapus();
      } else {
        if (world->cell(noBaris, noKolom) == tipe) world->setCell(noBaris, noKolom, 0);
        isDraw = 0;
      }
    } else if (obstacleMode(MODE_HARVEST)) {
      hapus();
    } else {
      // The obstacle stays in the list until update has finished raising its score and then
      // removes it.
      getNilai();
      isDrawNilai = 1;
    }
    return;
  }

  currFrame -= strength;
  if (strength == 3) {
    // A gold blow always clears: every stage left takes one more blow.
    if (currFrame == -1) currFrame = 3;
    else if (currFrame == -2) currFrame = 0;
    if (currFrame >= 0) setFrame(3);
  } else if (currFrame < 0) {
    currFrame = 0;
    setFrame(strength);
  }
}

void TObstacleTanam::tumbuh() {
  // Stage 2 is full grown. A hidden obstacle first tries to reappear, and a shown one gains a
  // stage.
  if (currFrame < 2) {
    if (isDraw == 0) {
      // Back only onto a free cell: a crop or weapon may stand there now.
      if (sysRandomInt(1, 10) % 2 == 0 && world->cell(noBaris, noKolom) == 0) {
        isDraw = 1;
        world->setCell(noBaris, noKolom, tipe);
      }
    } else {
      currFrame += 1;
    }
  }
  // The counter is reset even at stage 2, but update stops counting there, so growth halts.
  delayTumbuhCounter = delayTumbuhTime;
}

void TObstacleTanam::update() {
  if (world->isDemo) {
    if (isDrawNilai == 1) {
      // The demonstration only animates the score: it rises one pixel a frame, fading by 0.1 and
      // growing by 0.1 while the fade is above 0. Then it stops, and the obstacle is never removed
      // here.
      if (yNilai - yNilaiTujuan > 1.0f) {
        yNilai -= 1.0f;
        if (fadeNilai > 0) {
          fadeNilai -= 0.1f;
          currSkalaNilai += 0.1f;
        }
      } else {
        yNilai = yNilaiTujuan;
        isDrawNilai = 0;
      }
    }
    draw();
    return;
  }
  if (isDrawNilai == 1 && yNilaiTujuan < yNilai) {
    if (yNilai - yNilaiTujuan > 1.0f) {
      yNilai -= 1.0f;
      if (fadeNilai > 0) {
        fadeNilai -= 0.1f;
        currSkalaNilai += 0.1f;
      }
    } else if (waitingObstaclesPay()) {
      isDrawNilai = 0;
      yNilai = yNilai_Awal;
      fadeNilai = fadeNilai_Awal;
      currSkalaNilai = currSkalaNilai_Awal;
    } else {
      hapus();
      return;
    }
  }
  const int here = world->cell(noBaris, noKolom);
  // The countdown runs only while the cell is free or still holds this obstacle, and the obstacle
  // is below full growth. A delay of 0 never counts, so such an obstacle never regrows.
  if ((here == 0 || here == tipe) && delayTumbuhCounter > 0 && currFrame < 2) {
    delayTumbuhCounter -= 1.0f;
    if (delayTumbuhCounter <= 0) tumbuh();
  }
  draw();
}

void TObstacleTanam::draw() {
  // While the score is rising it is drawn instead of the obstacle. Alpha and scale are put back so
  // later drawing is unaffected.
  if (isDrawNilai == 1) {
    gfxSetAlpha(fadeNilai);
    gfxSetScale(currSkalaNilai, currSkalaNilai);
    gfxDrawImage(imageNilai, xNilai, yNilai, currFrameNilai);
    gfxSetScale(1, 1);
    gfxSetAlpha(1);
  } else if (isDraw == 1) {
    gfxDrawImage(image, x, y, currFrame);
  }
}

// --- hidden obstacles --------------------------------------------------------------

void generateHiddenObstacles() {
  // This needs the level's own obstacles already in the list: both the delay and the catapult kind
  // come from the first one. The branches are tried in order, so the story levels of season 5 take
  // precedence over the mode checks.
  if (currLevelName != LEV_UTAMA) return;
  const float delay = firstObstacleDelay();
  if (storyOrMoreAt(5, 1) || storyOrMoreAt(5, 6)) {
    hideInFreeCells(811, 2, delay);
  } else if (storyOrMoreAt(5, 9)) {
    hideInFreeCells(821, 2, delay);
  } else if ((obstacleMode(MODE_NIGHTMARE) || obstacleMode(MODE_HARVEST)) && currLevel == 5) {
    const TWorld& w = battleWorld;
    sysDebugPrint("bagPlant_List:" + txtFromInt(w.bagPlant_List.count()));
    sysDebugPrint("plantAnim_List:" + txtFromInt(w.plantAnim_List.count()));
    sysDebugPrint("bagTrap_List:" + txtFromInt(w.bagTrap_List.count()));
    sysDebugPrint("trapAnim_List:" + txtFromInt(w.trapAnim_List.count()));
    // Fills the crop columns with delay 0, so a cleared one is removed in setFrame and never grows
    // back.
    hideInFreeCells(821, playingRow().cropColumns, 0.0f);
  } else if (obstacleMode(MODE_CATAPULT)) {
    auto first = battleWorld.obstacleTanam_List.first();
    // Outside season 5 the catapult hides the kind of the level's first obstacle. With no
    // obstacles the kind is 0 and nothing is hidden.
    const int kind = currLevel == 5 ? randomCatapultKind() : (first ? first->tipe : 0);
    if (kind) hideInFreeCells(kind, 2, delay);
  } else if (playingRow().obstaclesGrowBack) {
    // A game whose cleared lumps grow back starts with grass hidden.
    hideInFreeCells(811, 2, delay);
  }
}

void regrowGrassObstacle(int row, int column) {
  // Runs only when the playing row asks for grass after a harvest.
  if (!playingRow().grassAfterHarvest) return;
  // Two on one cell would free it under the shown one when the hidden one goes.
  for (auto o : battleWorld.obstacleTanam_List)
    if (o->noBaris == row && o->noKolom == column) return;
  // Grass waits hidden on the harvested cell with the level's usual delay.
  hiddenObstacle(row, column, 811, firstObstacleDelay());
}

// --- the level save -----------------------------------------------------------------

namespace {
constexpr int kObstacleFields = 13;
// A code counts as an obstacle only if it has a kind name.
bool isObstacleCode(int code) { return !TObstacleTanam::getName(code).empty(); }
}  // namespace

void saveObstacles(SectionWriter& out) {
  const TList<TObstacleTanam>& list = battleWorld.obstacleTanam_List;
  out.count(static_cast<size_t>(list.count()));
  // Each line holds the 13 fields in the order loadObstacles reads them, numbered 1 to 13.
  for (auto o : list)
    out.put(RecordWriter()
                .i(o->noBaris).i(o->noKolom).i(o->tipe).i(o->currFrame).i(o->tipeTool).i(o->isDraw)
                .f(o->delayTumbuhTime).f(o->delayTumbuhCounter).f(o->yNilai).f(o->fadeNilai).f(o->currSkalaNilai)
                .i(o->currFrameNilai).i(o->isDrawNilai)
                .text);
}

void loadObstacles(SectionReader& in) {
  const int n = in.count();
  std::vector<Fields> records;
  // Every record is read and checked before anything changes, so a bad record rejects the whole
  // section while the world is still untouched.
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.numbers(kObstacleFields);
    r.within(1, 0, GRID_ROWS - 1);
    r.within(2, 0, GRID_COLS - 1);
    r.y(9);
    if (!isObstacleCode(r.i(3))) in.reject();
    records.push_back(std::move(r));
  }
  if (!in.applying || !in.ok()) return;
  TWorld& w = battleWorld;
  // All obstacles, and every cell holding an obstacle code, are cleared first, so only the saved
  // obstacles own cells after loading.
  w.obstacleTanam_List.clear();
  for (int row = 0; row < GRID_ROWS; ++row)
    for (int column = 0; column < GRID_COLS; ++column)
      if (isObstacleCode(w.cell(row, column))) w.setCell(row, column, 0);
  for (const Fields& r : records) {
    const int row = r.i(1), column = r.i(2), code = r.i(3);
    // frames 0 and delay 0 are placeholders; the saved values overwrite them below.
    auto o = TObstacleTanam::Generate(row, column, code, 0, 0.0f);
    o->currFrame = r.clamp(4, 0, 2);
    o->tipeTool = r.i(5);
    o->isDraw = r.clamp(6, 0, 1);
    o->delayTumbuhTime = r.fl(7);
    o->delayTumbuhCounter = r.fl(8);
    o->yNilai = r.y(9);
    o->fadeNilai = r.fl(10);
    o->currSkalaNilai = r.fl(11);
    o->currFrameNilai = r.clamp(12, 0, 3);
    o->isDrawNilai = r.clamp(13, 0, 1);
    // A hidden one waits off its cell.
    if (o->isDraw == 0 && w.cell(row, column) == code) w.setCell(row, column, 0);
  }
}

void TObstacleTanam::reset() {
  // Shows the obstacle again with its score hidden, the score back at 70 above, and full opacity
  // and scale.
  isDraw = 1;
  isDrawNilai = 0;
  yNilai = y - 70.0f;
  fadeNilai = 1.0f;
  currSkalaNilai = 1.0f;
}
