// The diary books: plants, boars, garden and ranch.
#pragma once

void generateDiaryBook();
// 1 opens the diary, 2 closes it.
void setDiaryBookAktif(int mode);
// Every main-menu frame: the page that shows.
void updateDiaryBook();
