// The game's own copy of its level-design files, made at build time from the
// same design table as the setting folder: what a reader falls back on when
// a file there is missing, cannot be read or holds a value it refuses.
#pragma once
#include <string_view>

// The text of the file at `rel` under the setting folder ("plant/Star
// Fruit.txt"), or nullptr for a file the design has none of.
const std::string_view* builtinSettingText(std::string_view rel);
