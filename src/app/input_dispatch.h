// The central mouse dispatcher and the global hotkeys.
#pragma once

void cekMouseAll();
void cekHotKey();
