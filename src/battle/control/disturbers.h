// Field disturbers of the fifth season and the fifth cards: the wave that
// washes crops and weapons away, the storm cloud whose lightning burns one
// and the whirlwind that sucks one up.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/lst.h"
#include "shell/asset_action.h"
#include "shell/asset_table.h"
#include "shell/sound_control.h"

constexpr int DISTURBER_WAVE = 5001, DISTURBER_CLOUD = 5002, DISTURBER_WIND = 5003;

struct TDisturber : SoundingObject {
  int sfxkanal1 = 0;   // its own sound channel
  float x = 0, y = 0, xAwal = 0, yAwal = 0, xTujuan = 0, yTujuan = 0;
  int image = 0, image1 = 0, image2 = 0;
  int currFrame = 0, maxFrame = 1, maxFrame1 = 1, maxFrame2 = 1;
  int noBaris = 0, noKolom = 0;   // the cell of the attack's victim
  int tipe = 0;                   // DISTURBER_WAVE, _CLOUD or _WIND
  float delaySerangCounter = 0, delaySerangTime = 0;   // battle frames to the next appearance
  int isDraw = 0;
  int stepAnim = 1;
  int jmlMuncul = 0, maxMuncul = 0;   // appearances so far and before it leaves
  int jmlTrapSudahHilang = 0, jmlTrapHarusHilang = 0;     // weapons taken and to take
  int jmlPlantSudahHilang = 0, jmlPlantHarusHilang = 0;   // crops taken and to take
  // The wave's ripple and transparency.
  int imageRiak = 0, currFrameRiak = 0, maxFrameRiak = 8;
  float xRiak = 0, yRiak = 0, currSkalaRiak = 1, currTransRiak = 1, currTransOmbak = 1;
  // The cloud.
  int imageAwan = 0, currFrameAwan = 0, maxFrameAwan = 56;
  float xAwanTujuan = 0, yAwanTujuan = 0, currSkala = 1;
  // Lightning and the burnt remains.
  int imagePetir = 0, currFramePetir = 0, maxFramePetir = 10;
  int imageHangus = 0, currFrameHangus = 0, maxFrameHangus = 24;
  float xHangus = 0, yHangus = 0;
  int isDrawHangus = 0;
  // Where the wind sucks.
  float xHisap = 0, yHisap = 0;

  TDisturber();
  ~TDisturber() override;
  void updateVolumeSFX(int flag) override;
  void stopKanalSFX() override;
  void hapus();
  // Once a battle frame; it also draws.
  void update();
  void draw();
  void serang();
  void serang1();   // the wave
  void serang2();   // the cloud
  void serang3();   // the wind

  static int dist(float x1, float y1, float x2, float y2);
  // command "LOAD" or "UNLOAD".
  static void ImageKontrol(int kind, const std::string& command);
  // A disturber of `kind` waiting `delaySeconds` (× 18 battle frames) at
  // (row, column), for `appearances` appearances.
  static std::shared_ptr<TDisturber> Generate(int row, int column, int kind, float delaySeconds, int appearances);

 private:
  void pictures();
  void waitAgain();
  void moveToward(float& px, float& py, float tx, float ty, float speed) const;
  bool pickVictim(bool weapon);
  void strikeVictimCell();
};
extern TList<TDisturber> disturber_List;

void ImageKontrolDisturber(AssetAction mode);
// Every file the disturber loader can ask for.
void forEachDisturberRow(const std::function<void(const AssetRow&)>& fn);
// Lets the boss's loader bring the storm cloud.
void hookDisturberAssets();
// The season-5 disturbers of the level.
void generateDisturbers();
