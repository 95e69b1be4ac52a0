// The ready/go text and banners.
#include "battle/panels/start_texts.h"

#include "shell/pending.h"

TAnimTextPlay animTextPlay;
void TAnimTextPlay::update() { PENDING("ready/go text"); }
void ImageKontrolAnimTextPlay(AssetAction) { PENDING("ready/go pictures"); }
