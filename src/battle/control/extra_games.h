// The extra mini-games: the jackpot machine of extra game 1, the hammer of
// extra game 3 and the treasure chests of extra game 10.
#pragma once
#include "shell/asset_action.h"
#include "shell/sound_control.h"
#include "battle/control/world.h"
#include "platform/lst.h"
#include <functional>
#include <memory>
#include <string>

struct TMouseTester;

void ImageKontrolJackpot(AssetAction mode);
void ImageKontrolHammer(AssetAction mode);
void ImageKontrolTreasureChest(AssetAction mode);

// Items only the farmer ever holds in these games.
constexpr int HAMMER_ITEM = 689;
constexpr int CHEST_TOOL_ITEM = 690;
constexpr int POT_ITEM = 687;
// The lever's tooltip item.
constexpr int JACKPOT_LEVER_TOOLTIP = 212007;
constexpr int JACKPOT_PRICE = 100;

// One hammer blow of extra game 3.
struct TAnimHammerExtra : SoundingObject {
  TWorld* world = &battleWorld;
  int sfxkanal1 = 0;
  float x = 0, y = 0;
  int image = 0, currFrame = 0, maxFrame = 0;
  int noBaris = 0, noKolom = 0;
  int tipe = 0;       // the held item, 689
  int idTarget = 0;   // the struck boar's id
  int delayHapus = 0; // frames the last frame stays

  ~TAnimHammerExtra() override = default;
  void updateVolumeSFX(int flag) override;
  void stopKanalSFX() override;
  void hapus();
  void update();
  void draw();
  static void ImageKontrol(AssetAction mode);
  // A blow sent to (row, column) on the boar standing at (x, y).
  static std::shared_ptr<TAnimHammerExtra> Generate(int row, int column, int x, int y, int kind, int targetId,
                                                    TWorld& world = battleWorld);
};
extern TList<TAnimHammerExtra> animHammerExtra_List;

// The jackpot machine of extra game 1: 100 level money a pull for a
// random weapon bag.
struct TBgPanelJackpot : SoundingObject {
  static constexpr int kReels = 3;
  int sfxkanal1 = 0, sfxkanal2 = 0;   // lever, spinning
  float x = 0, y = 0;
  int image = 0;
  int isMuncul = 0;
  int counterRandom = -1;             // -1 idle, above 0 spinning, 0 deciding
  int digitSenjataJackpot = kReels;
  float xSenjataJackpot[kReels] = {}, ySenjataJackpot[kReels] = {};
  int imageSenjataJackpot[kReels] = {};
  int currFrameSenjataJackpot[kReels] = {};   // 0 bag 511, 1 bag 531, 2 bag 551
  float xBtnJackpot = 0, yBtnJackpot = 0;
  int imageBtnJackpot = 0, currFrameBtnJackpot = 0;
  int upFrameBtnJackpot = 0, downFrameBtnJackpot = 1;
  int isDiklikBtnJackpot = 0;
  float xHandle = 0, yHandle = 0;

  ~TBgPanelJackpot() override = default;
  void updateVolumeSFX(int flag) override;
  void stopKanalSFX() override;
  // Once a frame from the HUD's top part; it also draws.
  void update();
  void draw();
  void cekMouseEvent(const TMouseTester& probe);
  static void ImageKontrol(AssetAction mode);
  void init(float x, float y);
};
extern TBgPanelJackpot bgPanelJackpot;
// Start-up: the machine's two channels, reached by the sound control.
void createJackpotMachine();
// The weapon bag a reel symbol stands for (0 for no symbol).
int jackpotBagOfSymbol(int symbol);

// A treasure chest of extra game 10.
struct TTreasureChest {
  float x = 0, y = 0;     // foot point
  int image = 0, currFrame = 0, maxFrame = 1;
  int noBaris = 0, noKolom = 0;
  int isiPeti = 0;        // content: a weapon bag, a boar or the pot
  int tipeTool = 0;       // the chest tool sent to it, 0 none
  int isDraw = 1;
  int isDiklik = 0;       // the pointer is on it (or on the pot's glow) with the chest tool ready
  float xPot = 0, yPot = 0, xPotTujuan = 0, yPotTujuan = 0;
  int imagePot = 0;
  int isDrawPot = 0, isPlayAnimPot = 0;
  float anglePot = 0, vxPot = 0, vyPot = 0, speedPot = 50, jarakPot = 0;
  float xCahaya = 0, yCahaya = 0;
  int imageCahaya = 0, currFrameCahaya = 0, maxFrameCahaya = 60;

  void hapus();
  // Once a frame in the row passes of both the update and the draw; it also draws.
  void update();
  void draw();
  void drawPot();
  void cekMouseEvent(const TMouseTester& probe);
  // The chest tool strikes the chest of (row, column).
  void cekIsi(int row, int column);
  // Whole part of the distance between two points.
  static int dist(float x1, float y1, float x2, float y2);
  // The crop a bag's harvest flight shows, 0 none.
  static int getTipePlant(int bagCode);
  static void ImageKontrol(AssetAction mode);
  static std::shared_ptr<TTreasureChest> Generate(int row, int column, int content);
};
extern TList<TTreasureChest> treasureChest_List;
// Tells the asset release checks which weapons the chests still hold.
void hookTreasureChestAssets();
// The pot tool button, 1 shown, and the chests; made anew unless a level is
// being restored (the level save brings its own chests back).
void generateTreasureChests();
// What the chest block holds: every content with its count, in placing order.
struct ChestContent {
  int code, count;
};
void forEachChestContent(const std::function<void(const ChestContent&)>& fn);
