// What is laid over a scene: the pointer's tooltip and the shade behind a
// panel that waits for an answer.
#pragma once
#include <string>

// `text` in black from (px + 20, py + 12) on the white box boxW x boxH whose
// top left is (px + 17, py + 11). The box lies on a white plate that holds
// the words whole (4 px past them each side, 3 above and below), with a
// 2 px dark rim and a soft shadow, so it stands apart from whatever it lies on.
// Nothing for an empty text. Drawn at the current scale and alpha; the
// colour is left white.
void drawTooltip(const std::string& text, float px, float py, float boxW, float boxH);

// Darkens the whole screen (both side parts of the wide layout too) under
// the panel drawn next; `amount` 0-1 fades the shade in with its panel.
void shadeScreen(float amount = 1.0f);
// A colour channel as the full shade leaves it, for what is drawn after a
// shaded panel but stands under it.
int shadedChannel(int c);
