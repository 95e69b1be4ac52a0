// The one row form of every loader's table (a file, the asset slot its
// handle lands in, a strip's cells and the load flags) and the one way to
// load and release a row.
#pragma once
#include <string>
#include <string_view>

struct AssetRow {
  std::string_view path;    // "./images//..." or "./sounds//..."
  std::string_view slot;    // the asset-slot key (shell/asset_slots.h)
  int cellW = 0, cellH = 0, cells = 0;   // cells 0: a single picture, or a sound
  int flags = 0;            // pictures: IMG_*; sounds: SND_LOOP or 0
};

// A sound row: its file lies under "./sounds/".
constexpr bool isSoundRow(const AssetRow& r) { return r.path.substr(0, 9) == "./sounds/"; }

// What is wrong with a row ("" when nothing): a strip needs a cell size and
// a count (a single picture may state its size with a count of 1), a sound
// no cells.
std::string assetRowFault(const AssetRow& r);

// Loads a picture as a row gives it: a strip of `cells` cells of
// cellW x cellH when cells > 1, else the whole file (a row may state its
// size with a count of 1). A picture that cannot be loaded, or whose file
// is not the size its row gives (a strip whose file cannot hold its cells,
// a whole picture of another size than stated), is named once on standard
// error and stands in as its box (imgCreateStandIn): the row's size, else
// the one assets/manifest gives. It shows the outline of that box with the
// picture's words of assets/text, and takes clicks where it would have
// shown. 0 only for a picture no row or manifest line sizes.
int loadPicture(std::string_view path, int cellW, int cellH, int cells, int flags);

// Loads the row into its slot; a handle the slot still held is given back
// first. Returns the new handle (a picture as loadPicture gives it; 0 when
// a sound cannot be loaded).
int loadAssetRow(const AssetRow& r);
// Loads the row only while its slot is empty (what start-up or another
// loader filled is kept).
int loadAssetRowIfEmpty(const AssetRow& r);
// Decodes the row's file ahead of need (platform img.h / snd.h), no slot filled.
bool prepareAssetRow(const AssetRow& r);
// Empties the row's slot, giving its handle back; false when it was empty.
bool releaseAssetRow(const AssetRow& r);
bool releaseAssetSlot(std::string_view slot);
