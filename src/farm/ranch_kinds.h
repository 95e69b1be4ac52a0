// What each pen animal is worth and shows, and where each pen puts things.
#pragma once

// One picture strip of a pen, under "./images//ranch/".
struct RanchStrip {
  const char* file;   // "sheepfold/animSheep1_Idle_1.png"
  int cellW, cellH, cells;
};

// A picture set of an animal kind: idle, eat, chew and (adults) the machine
// strips, and where the animal's place lies in their cells: its front feet,
// `footX` from the cell's left (the head's side: the pictures face left) on
// the cell's foot, 2 px above its bottom. The animal is drawn big enough
// that its balloon, which stands over its back (the kind's dx and dy),
// points at it.
struct RanchPictureSet {
  RanchStrip idle, eat, chew;
  RanchStrip spc, spcGold;   // cells 0: none
  int footX;
};
inline constexpr int kRanchFootAboveBottom = 2;
// The feet stand this far above the animal's place: the lowest place (the
// cowhouse's second, on the bottom bar's top edge) keeps its animal on the
// grass.
inline constexpr int kRanchFeetOverPlace = 10;
// A sheep's back stands this far under its balloon's height (the kind's dy
// above its place), its rump this far behind the balloon: drawn as tall as
// the balloon is high, the three sheep of a side (60 to 87 px apart) would
// hide one another, and a balloon would lie on the sheep behind its own.
// Its trough stands just before its nose.
inline constexpr float kPenSheepUnderBalloon = 40, kPenSheepRumpPastBalloon = 8;
// How far below its middle a pen balloon's tail ends, so that the point of
// a balloon of the kind's dy lies dy + 60 - 26 above the animal's place.
inline constexpr int kRanchBalloonTip = 26;

struct RanchKindRow {
  int kind;              // 1511 sheep, 1522 cow, 1533 chicken
  int scene;             // its pen
  int hargaJual, hargaJualWol, hargaJualWolEmas;
  int product;           // 3511 wool, 3522 milk, 3533 egg
  int trough;            // 2522 grass, 2511 paddy
  int mealsToProduct;    // an adult's meals before its product waits
  int readyMarker;
  int balloonHungry;     // 941 grass, 952 paddy
  int balloonMachine;    // 961 shearing, 972 milking, 0 none
  int machine;           // 684, 686, 0 none
  int bioProduct, bioGold, bioSold;   // rows 1-9 of the ranch counters
  int balloonDx[3][2];   // per step: left slots, right slots
  int balloonDy[3];
};

inline constexpr RanchKindRow kRanchKinds[] = {
    {1511, 41, 15000, 1500, 3000, 3511, 2522, 2, 21, 941, 961, 684, 5, 8, 2,
     {{110, 110}, {90, 90}, {70, 70}}, {120, 170, 190}},
    {1522, 42, 20000, 1000, 2000, 3522, 2522, 1, 22, 941, 972, 686, 6, 9, 3,
     {{120, 130}, {140, 160}, {150, 190}}, {120, 170, 220}},
    {1533, 43, 10000, 500, 1000, 3533, 2511, 1, 23, 952, 0, 0, 4, 7, 1,
     {{0, 30}, {10, 10}, {20, 15}}, {50, 85, 100}},
};

// Picture sets by kind: steps 1, 2, 3 (sheep: 3a with wool, 3b growing back, 3c shorn).
enum RanchSet { SET_STEP1 = 0, SET_STEP2, SET_ADULT, SET_GROWING, SET_SHORN, SET_COUNT };

inline constexpr RanchPictureSet kSheepSets[SET_COUNT] = {
    {{"sheepfold/animSheep1_Idle_1.png", 220, 162, 30}, {"sheepfold/animSheep1_Eat_1.png", 220, 162, 8},
     {"sheepfold/animSheep1_Chew_1.png", 220, 162, 30}, {}, {}, 50},
    {{"sheepfold/animSheep2_Idle_1.png", 250, 212, 30}, {"sheepfold/animSheep2_Eat_1.png", 250, 212, 12},
     {"sheepfold/animSheep2_Chew_1.png", 250, 212, 30}, {}, {}, 95},
    {{"sheepfold/animSheep3a_Idle_1.png", 270, 232, 30}, {"sheepfold/animSheep3a_Eat_1.png", 270, 232, 8},
     {"sheepfold/animSheep3a_Chew_1.png", 270, 232, 37}, {"sheepfold/animSheep3a_Shave_1.png", 270, 232, 55},
     {"sheepfold/animSheep3a_Shave_2.png", 270, 232, 55}, 130},
    {{"sheepfold/animSheep3b_Idle_1.png", 270, 232, 30}, {"sheepfold/animSheep3b_Eat_1.png", 270, 232, 8},
     {"sheepfold/animSheep3b_Chew_1.png", 270, 232, 40}, {"sheepfold/animSheep3a_Shave_1.png", 270, 232, 55},
     {"sheepfold/animSheep3a_Shave_2.png", 270, 232, 55}, 130},
    {{"sheepfold/animSheep3c_Idle_1.png", 270, 232, 30}, {"sheepfold/animSheep3c_Eat_1.png", 270, 232, 8},
     {"sheepfold/animSheep3c_Chew_1.png", 270, 232, 40}, {"sheepfold/animSheep3a_Shave_1.png", 270, 232, 55},
     {"sheepfold/animSheep3a_Shave_2.png", 270, 232, 55}, 130},
};
inline constexpr RanchPictureSet kCowSets[3] = {
    {{"cowhouse/animCow1_Idle_1.png", 230, 162, 30}, {"cowhouse/animCow1_Eat_1.png", 230, 162, 15},
     {"cowhouse/animCow1_Chew_1.png", 230, 162, 30}, {}, {}, 45},
    {{"cowhouse/animCow2_Idle_1.png", 280, 212, 30}, {"cowhouse/animCow2_Eat_1.png", 280, 212, 10},
     {"cowhouse/animCow2_Chew_1.png", 280, 212, 30}, {}, {}, 50},
    {{"cowhouse/animCow3_Idle_1.png", 320, 262, 25}, {"cowhouse/animCow3_Eat_1.png", 320, 262, 10},
     {"cowhouse/animCow3_Chew_1.png", 320, 262, 30}, {"cowhouse/animCow3_Milking_1.png", 320, 262, 57},
     {"cowhouse/animCow3_Milking_2.png", 320, 262, 57}, 50},
};
inline constexpr RanchPictureSet kHenSets[3] = {
    {{"henhouse/animHen1_Idle_1.png", 92, 100, 35}, {"henhouse/animHen1_Eat_1.png", 92, 100, 8},
     {"henhouse/animHen1_Chew_1.png", 92, 100, 35}, {}, {}, 46},
    {{"henhouse/animHen2_Idle_1.png", 112, 140, 30}, {"henhouse/animHen2_Eat_1.png", 112, 140, 5},
     {"henhouse/animHen2_Chew_1.png", 112, 140, 30}, {}, {}, 56},
    {{"henhouse/animHen3_Idle_1.png", 136, 158, 20}, {"henhouse/animHen3_Eat_1.png", 136, 158, 12},
     {"henhouse/animHen3_Chew_1.png", 136, 158, 20}, {}, {}, 68},
};

// A slot: its number, where the animal stands from the background's centre,
// and where its trough and (eggs) its product lie from the animal.
struct RanchSlotRow {
  int slot;
  int dx, dy;
  int troughDx, troughDy;
  int productDx, productDy;
  bool mirrored;
};

struct RanchPenRow {
  int scene;
  const char* folder;        // "sheepfold"
  int animal, trough, fodderTool;
  int slotCount;
  int openSlots;             // slots an animal may take before the pen is enlarged
  RanchSlotRow slots[8];
  int tools[3];              // by tool slot 1-3, 0 none
  // The fodder button's centre from the bottom panel's right edge: between
  // the money row and the next-place button, clear of both and of the shop
  // button (the farm's buttons and money row leave no room further left).
  int fodderFromRight, fodderDy;
  int toolsDx, toolsDy;      // the first top tool from the top panel's left edge
  const char* troughPicture;
  const char* productPicture;
  int productW, productH;
  const char* taskList;
  const char* ambient;       // under "./sounds//sfx/ranch/"
  const char* machineSound;  // "" none
};

// Troughs stand on the ground before the animal's head (they face the
// pen's middle), a hen's egg behind her; wool and milk lie where the kinds'
// rules put them. A hen of the back row has the hen of the front row just
// before her head: her trough and egg lie behind her.
inline constexpr RanchPenRow kRanchPens[] = {
    {41, "sheepfold", 1511, 2522, 683, 6, 3,
     {{1, -161, 137, 55, -10, 190, -63, true}, {2, -190, 197, 55, -10, 190, -63, true},
      {3, -231, 284, 55, -10, 190, -63, true}, {4, 161, 137, -55, -10, -190, -63, false},
      {5, 190, 197, -55, -10, -190, -63, false}, {6, 231, 284, -55, -10, -190, -63, false}},
     {683, 684, 685}, 301, 18, 52, -2, "sheepfold/sheepfold_grass.png", "sheepfold/sheepfold_wool.png", 70, 50,
     "ranchTask_ListSheep.png", "sheeps.ogg", "sheep_shearing.ogg"},
    {42, "cowhouse", 1522, 2522, 683, 4, 2,
     {{1, -180, 158, 115, -24, -13, -56, true}, {2, -240, 314, 115, -24, -13, -56, true},
      {4, 180, 158, -115, -24, 13, -56, false}, {5, 240, 314, -115, -24, 13, -56, false}},
     {683, 686, 685}, 301, 18, 52, -2, "cowhouse/cowhouse_grass.png", "cowhouse/cowhouse_milk.png", 50, 60,
     "ranchTask_ListCow.png", "cows.ogg", "perahsusu1.ogg"},
    {43, "henhouse", 1533, 2511, 682, 8, 4,
     {{1, -359, 96, 62, 14, 50, -20, false}, {2, -410, 186, -45, 14, 50, -14, false},
      {3, 359, 96, -62, 14, -50, -20, true}, {4, 410, 186, 45, 14, -50, -14, true},
      {5, -78, 99, -62, 14, -50, -20, true}, {6, -82, 197, 45, 14, -50, -14, true},
      {7, 78, 99, 62, 14, 50, -20, false}, {8, 82, 197, -45, 14, 50, -14, false}},
     {682, 685, 0}, 301, 17, 49, -1, "henhouse/henhouse_paddy.png", "henhouse/henhouse_eeg.png", 30, 36,
     "ranchTask_ListHen.png", "hens.ogg", ""},
};

// The pen row of a scene, nullptr outside the pens.
const RanchPenRow* ranchPen(int scene);
const RanchKindRow* ranchKind(int kind);
// The slot row of slot number `slot` in a pen, nullptr when the pen has none.
const RanchSlotRow* ranchSlot(const RanchPenRow& pen, int slot);
// The slot's index in the pen's slot flags, -1 when the pen has no such slot.
int ranchSlotIndex(const RanchPenRow& pen, int slot);
