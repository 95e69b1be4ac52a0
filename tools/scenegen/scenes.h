// The sixteen cut scenes: each a paint function of the time, drawn from the
// game's own pictures over the battle field, and its fixed length.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "scenegen/stage.h"

namespace scenegen {

constexpr int kFps = 15;

// One frame being painted: the time, the frame, the pictures, the
// backgrounds made once for the whole scene.
struct Shot {
  Library& lib;
  Picture& frame;
  float t = 0;
  float cam = 0, camY = 0;   // where the view's top left stands on the wide field
  float zoom = 1;            // field pixels to screen pixels
  std::map<std::string, Picture>& backgrounds;
  std::set<std::string>& used;   // the pictures this scene drew with

  float sx(float x) const { return (x - cam) * zoom; }
  float sy(float y) const { return (y - camY) * zoom; }
  const Sprite& sprite(const std::string& path) {
    used.insert(path);
    return lib.get(path);
  }
  // A strip's cell at `fps` cells a second since `from` (looping; `once`
  // stops on its last cell).
  int cellOf(const std::string& path, float fps, float from = 0, bool once = false);
  // A sprite at a place on the field (x along the field, the view follows cam).
  void at(const std::string& path, int cell, float x, float y, const Place& p = {});
  // On the screen, whatever the view.
  void screen(const std::string& path, int cell, float x, float y, const Place& p = {});
};

struct SceneDef {
  const char* file;   // under cutscene/
  float seconds;      // the fixed timeline's length
  std::function<void(Shot&)> paint;
};

const std::vector<SceneDef>& sceneTable();
const SceneDef* findScene(const std::string& file);

}  // namespace scenegen
