// The battle music's hand-over from the intro to the loop, once per frame.
#pragma once

// In a running story, more-battle, nightmare or harvest level, with no
// new-item reward, start text or teaser on: the loop starts once the intro
// has ended.
void updateBGM();
