// What a scene's or an item code's asset loader is asked to do.
#pragma once

enum class AssetAction { Load, Unload };
