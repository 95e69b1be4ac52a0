// The boar entity and its list.
#pragma once
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/sound_control.h"

struct TMouseTester;
struct BoarWalkerKind;
struct TTrapAnim;

// Animation slots: the state number is also the index of its strip.
constexpr int ENEMY_SLOTS = 30;
constexpr int BOSS_ACTIONS = 6;
constexpr int BOSS_ACTION_TIMES = 20;

struct TEnemyAnim : SoundingObject {
  TWorld* world = &battleWorld;

  // The boar's own channels: 1 voice, death and kind sounds; 2 hits; 3 extra kind sounds.
  int sfxkanal1 = 0, sfxkanal2 = 0, sfxkanal3 = 0;
  ~TEnemyAnim() override;
  int id = 0;                     // serial number within the level
  float x = 0, y = 0;             // standing point on the field
  float xFrozen = 0, yFrozen = 0; // where the frozen picture is drawn
  float xAwal = 0, yAwal = 0;     // start position; the line-up place from the field's left edge
  float vx = 0, vy = 0, vx2 = 0;  // walking step, vertical step, second step (Trident, Rolling Boar)
  int isDiklik = 0;               // 1 while the mouse button is held on the boar
  int isTipeBaru = 0;             // a line-up boar of a kind met for the first time
  int image = 0;                  // current strip
  int imageAcc = 0;               // armour or accessory picture
  int imageFrozen = 0, imageFrozen1 = 0, imageFrozen2 = 0;
  int noBaris = 0;                // row 0-5
  int noKolom = 0;                // column 0-12 from x (11 at creation)
  int noKolomTarget = 0;          // target column of kinds that jump or throw
  float currFrame = 0, lastFrame = 0, maxFrame = 0;
  int maxFrameIdle = 0;
  int state = 0, stateact = 0;
  int nilai = 0;
  int itemDrop = 0;               // item code dropped at death (0 none)
  int imageBank[ENEMY_SLOTS] = {};
  int maxFrameBank[ENEMY_SLOTS] = {};
  int isNabrak = 0;               // the Car Boar stalls without its steering wheel
  int noWave = 0;
  int tipe = 0;                   // kind code
  int hp = 0, maxhp = 0, awalhp = 0, att = 0;
  int def = 0;
  float kecepatanPeluru = 0;
  int munculTime = 0, munculCounter = 0, munculTimeORI = 0;   // appear delay in game seconds
  float currWaktuGame = 0;        // the level clock at the last update
  float delayKenaHit = 0;         // frames of hit flash left
  // Tomato freeze length and game seconds left; the length also carries the
  // markers ENEMY_BLOWN_AWAY and ENEMY_AT_FARMHOUSE.
  float delayFrozenTimeTomato = 0, delayFrozenCounterTomato = 0;
  float delaySlowTimePumkin = 0, delaySlowCounterPumkin = 0;
  int isFrozenTomato = 0, isSlowOnion = 0, isSlowPumkin = 0;
  int isDraw = 1;                 // 0 while it waits to appear
  float tembakTime = 0, tembakCounter = 0;   // shot or rest interval in frames
  int frozenCounterTomato = 0;    // tomato hits left to the next freeze
  int explodeCounter = 0;         // fuse of the Commander's escort
  int isFrozenWaterMelon = 0;
  float delaySlowTimeWaterMelon = 0, delaySlowCounterWaterMelon = 0;
  float slowCurrFrame = 0;        // slow-motion accumulator
  float jarakMusuhTerakhir = 0;
  float currRotationGelinding = 0;
  float ledakMerahCounter = 0;
  float transparanLevel = 1.0f, delayTransparanTime = 0, delayTransparanCounter = 0;
  float timerMaju_time = 0, timerMaju_counter = 0;
  float xHandle = 0, yHandle = 0;
  int isTargeted = 0;
  int Boss_WaktuActionDiam[BOSS_ACTION_TIMES] = {};
  int Boss_WaktuActionAtas[BOSS_ACTION_TIMES] = {};
  int Boss_WaktuActionTengah[BOSS_ACTION_TIMES] = {};
  int Boss_WaktuActionBawah[BOSS_ACTION_TIMES] = {};
  int Boss_WaktuActionPerintah[BOSS_ACTION_TIMES] = {};
  int Boss_WaktuActionSembunyi[BOSS_ACTION_TIMES] = {};
  int Boss_TotalAction = BOSS_ACTIONS;
  int Boss_TotalWaktuAction[BOSS_ACTIONS] = {};
  int Boss_CurrNoWaktuAction[BOSS_ACTIONS] = {};
  int Boss_xTujuan = -1, Boss_yTujuan = -1;
  // The demonstration field's: the start column a replay brings it back to,
  // the escort's fuse length, and 1 once it has broken (or worn down) the
  // weapon it attacks.
  int noKolomAwal = 0;
  int explodeTime = 0;
  int isTrapMati = 0;

  TEnemyAnim() = default;
  TEnemyAnim(const TEnemyAnim&) = delete;
  TEnemyAnim& operator=(const TEnemyAnim&) = delete;

  // 1 pauses the boar's channels, 0 resumes them; both set the effect volume.
  void updateVolumeSFX(int mode) override;
  void stopKanalSFX() override;
  // Leaves the field: counts, bookkeeping and the list.
  void hapus();
  // The bio-book click on a boar, and the hammer game's (which hands over the hammer).
  void cekMouseEvent(const TMouseTester& probe);
  void cekMouseEvent2(const TMouseTester& probe);
  void showToolTip(float tx, float ty, const std::string& suffix, int kind);
  // One frame of behaviour by kind; drawn by update too.
  void update();
  // 1 when a slowed boar may animate this frame, else 0.
  int aturFrameSlow();
  void slowPumkin_CountDown();
  void frozenWaterMelon_CountDown();
  void cekItemDrop();
  // The walking, armoured and melee kinds (BoarAct::Walker): the walker's
  // frame with the kind's row.
  void update_musuh_1();
  // The kinds of ways of their own, as kinds/boars.h's BoarAct names them.
  void update_musuh_3a(); void update_musuh_3a_BM(); void update_musuh_5(); void update_musuh_5_SPC7();
  void update_musuh_7a(); void update_musuh_8b(); void update_musuh_9b(); void update_musuh_10b();
  void update_musuh_13a(); void update_musuh_16a(); void update_musuh_16a_BM(); void update_musuh_16b();
  void update_musuh_16b_BM(); void update_musuh_17b(); void update_musuh_19b(); void update_musuh_22a();
  void update_musuh_25a(); void update_musuh_25_GameOverScene(); void update_musuh_26a(); void update_musuh_27a();
  // The frame of the walking kinds, with the values of the kind's row.
  // `act` in place of the walker's targets and blow: a kind of its own ways.
  void walkerFrame(const BoarWalkerKind& k, void (TEnemyAnim::*act)() = nullptr);
  // The hammer game's throwers: their throw at the crops and its rest.
  void cropThrowerStep();
  // The Arrow Boar: its shots from the line, its rests and its advance.
  void arrowBoarStep();
  // The Yeti Boar: its throws from the line, where it stays.
  void yetiBoarStep();
  // The Boomerang Boar and its plain form: throws, rests, stamps on grass.
  void boomerangStep();
  // The riders: each on its vehicle until it loses it to its plain form.
  void skateBoardStep();
  void skateBoardStepSpecial7();
  void springStep();
  void parachuteStep();
  void rocketStep();
  void stiltsStep();
  void surfboardStep();
  // The Trident Boar: walks, tunnels once under the weapons, comes up.
  void tridentStep();
  // The Rolling Boar: rolls in, strikes from three, two and one column.
  void rollingStep();
  // Its targets, blow, state choice and walking step.
  void walkAndStrike(const BoarWalkerKind& k);
  // Straight-line distance, truncated.
  static int dist(float x1, float y1, float x2, float y2);
  // Turns the boar into another kind (armour lost) in a new state.
  void gantiJenis(int newKind, int newState);
  void updateNomorKolom();
  void updateNomorBaris();
  // The demonstration field's replay of this boar: back to its start column,
  // walking at full health (see demo/demo_boars.h for the scenes' rules).
  void reset();
  // The hit reaction: 1 from shots, 0 and 2 from other hits. Callers lower hp.
  void kena(int kind);
  void draw();
  void tambahBioCounter();

  // Builds a boar: list code 0 the battle list (hidden until its appear
  // delay runs out), 2525 the pre-battle line-up, anything else no list.
  static std::shared_ptr<TEnemyAnim> GenerateEnemy(int row, int kind, int itemDrop, int wave,
                                                   int appearDelay, int listCode,
                                                   TWorld& world = battleWorld);
  // A record of a kind's statistics (maxhp, awalhp, att, vx, tembakTime,
  // vx2, explodeCounter) from its file; all 0 when the file is missing.
  static std::shared_ptr<TEnemyAnim> loadFileSetting(const std::string& name);
  // The boss's timeline file.
  void loadFileSettingActionBoss();
  // Setting names and item-drop names to codes and back; 0 / "" unknown.
  static int getID(const std::string& name);
  static std::string getName(int code);
  // The bio index 1-24 and the paired form; 0 for none or unknown.
  static int getNoIndex(int code);
  static int getIdPasangan(int code);
};
extern TList<TEnemyAnim> enemyAnim_List;
// Scratch list of the sorts.
extern TList<TEnemyAnim> enemyAnimSort_List;

// Fills imageBank and maxFrameBank from the kind's strips (handles at the feet).
void fillEnemyStrips(TEnemyAnim& e);
// The shared frozen picture, its handle put where the boar stands.
int sharedFrozenPicture();
// image and maxFrame from a slot.
void setEnemyStrip(TEnemyAnim& e, int slot);
// The frames of a kind's longest strip; 0 for no kind.
int longestEnemyStrip(int code);
// A boar's blow on a weapon: off its Ginseng power first; broken below 1.
void boarStrikesWeapon(TTrapAnim& t, int att);
// The plain walker's skip list: a weapon it walks past without a blow.
bool boarWalksPast(const TTrapAnim& t);
// A target the walker of row `k` would strike from where the boar stands.
bool boarTargetNear(const TEnemyAnim& e, const BoarWalkerKind& k);

// Tells the asset release checks which boar kinds are still on the field
// and which kinds go together.
void hookEnemyAssets();

// The list code of the pre-battle line-up.
constexpr int ENEMY_LIST_PREVIEW = 2525;
// Action markers of the common frame.
constexpr int ENEMY_ACT_NORMAL = 2511;   // with state 0: waiting to appear
constexpr int ENEMY_ACT_RESTING = 2512;  // no walking step
// Markers carried in delayFrozenTimeTomato.
constexpr float ENEMY_BLOWN_AWAY = 2525.0f;
constexpr float ENEMY_AT_FARMHOUSE = 250684.0f;
