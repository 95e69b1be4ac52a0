// The pictures start-up loads, kept in globals for the whole run (or until
// the level control releases them). The falling armour pieces live in the
// asset slots of their file stems instead ("animMusuh_4_Topi_1", shell/asset_slots.h).
#pragma once

extern int imageWhiteBG;
extern int imageMakerLogo;
extern int imagePublisherLogo;
extern int imagePublisherLogoLeft;
extern int imagePublisherLogoRight;
extern int imageMouseProbe;
extern int imageBGDefault;
extern int imageBGCurrent;
extern int imageBGLeft;
extern int imageBGRight;
extern int imagePanelBottom;
extern int topPanelImage;
extern int imageGridMarker;

// Loads them all, in the order start-up gives.
void loadStartupPictures();
