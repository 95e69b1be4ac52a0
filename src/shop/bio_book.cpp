// The bio books: plants, weapons and boars.
#include "shop/bio_book.h"

#include "shell/pending.h"

// Nothing is built and nothing opens, so no invisible book takes the mouse.
void generateBioBook() { PENDING("bio book"); }
void setBioBookAktif(int) { PENDING("bio book"); }
void updateBioBook() { PENDING("bio book"); }
