// Inside the platform layer: what each backend gives the common modules.
#pragma once

// Called when an image's pixels go away (release) so textures can follow.
void backendImageReleased(int handle);
