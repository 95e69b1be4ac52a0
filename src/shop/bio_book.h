// The bio books: plants, weapons and boars.
#pragma once

void generateBioBook();
// 1 opens the book, 2 closes it.
void setBioBookAktif(int mode);
// Every frame of the scenes that show it: the page that shows.
void updateBioBook();
