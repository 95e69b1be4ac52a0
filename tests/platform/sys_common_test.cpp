// The folder check the file browser's opener relies on.
#include <gtest/gtest.h>

#include "platform/common/sys_common.h"

TEST(SysCommon, OnlyTheFolderItselfAndWhatLiesInsideCount) {
  const struct {
    const char* real;
    const char* root;
    bool inside;
  } cases[] = {
      {"/home/p/game", "/home/p/game", true},
      {"/home/p/game", "/home/p/game/", true},
      {"/home/p/game/images/bonus/wallpaper", "/home/p/game", true},
      {"/home/p/gamex/images", "/home/p/game", false},   // a name that only starts alike
      {"/home/p", "/home/p/game", false},
      {"/etc", "/home/p/game", false},
      {"", "/home/p/game", false},
      {"/home/p/game", "", false},
      {"images/bonus", "images", false},   // unresolved paths are refused
      {"/anything", "/", true},
  };
  for (const auto& c : cases) EXPECT_EQ(isInsideFolder(c.real, c.root), c.inside) << c.real << " in " << c.root;
}
