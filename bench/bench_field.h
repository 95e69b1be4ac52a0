// The crowded field the battle benchmarks time: every weapon kind over the
// whole grid, boars of every kind in all six rows, shots in flight and hit
// effects, built on a running fight with the real factories.
#pragma once
#include <memory>
#include <vector>

#include "shell/game_ids.h"

struct TTrapAnim;

namespace ff::bench {

class FullField {
 public:
  static constexpr int kPlants = 78;   // the whole grid
  static constexpr int kBoars = 150;
  static constexpr int kShots = 300;
  static constexpr int kEffects = 30;

  // Empties the field, then fills it with boars of `kinds` (every kind
  // when empty).
  void build(std::vector<int> kinds = {});
  // Puts back each cell's plant once it is gone, and brings boars, shots and effects back to the counts above.
  void topUp();
  // Stops the program with a message unless the counts hold and every
  // weapon kind and every boar kind asked for stands on the field.
  void checkOrDie(const char* what) const;

  int plants() const;
  int boars() const;
  int shots() const;

 private:
  // The plant put on each cell (a Coconut Bowling rolls off its cell).
  std::vector<int> kinds_;
  std::shared_ptr<TTrapAnim> planted_[GRID_ROWS][GRID_COLS];
  unsigned seed_ = 12345;
  int next(int n);
};

}  // namespace ff::bench
