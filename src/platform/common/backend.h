// Inside the platform layer: what each backend gives the common modules.
#pragma once

// Called when an image's pixels go away (release) so textures can follow.
void backendImageReleased(int handle);
// Whether a loaded picture keeps its file and decodes it only when its
// pixels are first read (the headless backend: tests rarely read them).
bool backendDecodesPicturesWhenNeeded();
