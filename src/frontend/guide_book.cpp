// The guide book of the story battles.
#include "frontend/guide_book.h"

#include "shell/pending.h"

void updateGuideBook() { PENDING("guide book"); }
void ImageKontrolGuideBook(AssetAction) { PENDING("guide-book pictures"); }
void TBtnGuide::Init() { PENDING("guide button"); }
