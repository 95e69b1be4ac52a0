// The diary books: plants, boars, garden and ranch.
#include "shop/diary_book.h"

#include "shell/pending.h"

// Nothing is built and nothing opens, so no invisible diary takes the mouse.
void generateDiaryBook() { PENDING("diary"); }
void setDiaryBookAktif(int) { PENDING("diary"); }
void updateDiaryBook() { PENDING("diary"); }
