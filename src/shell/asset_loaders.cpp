// The seed, weapon and boar loaders: the tables read into sets, the mark
// rules, the shared slots and the release checks.
#include "shell/asset_loaders.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kinds/boars.h"
#include "kinds/weapons.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/asset_loaders_tables.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"

// Pending boar kind for ReleaseAssetUnUsedMusuh, which reads it and sets it back to 0; 0 means
// nothing is waiting to be checked.
int lastRemovedEnemyTipe = 0;

namespace {

using namespace asset_tables;


// One picture row of a loader table: its file path, the slot key it is loaded under, the cell
// width, height and count of a strip (all 0 for a single picture), and the image flags.
struct Pic {
  std::string path, slot;
  int w = 0, h = 0, n = 0;
  int flags = IMG_FILTERED;
  bool own = false;       // tested by itself
  bool keep = false;      // filled at start-up; AssetAction::Unload leaves it
  bool cropOnly = false;  // loaded only in the harvest special game
};
// One sound row; loop becomes SND_LOOP when loadSnd fills the slot.
struct Snd {
  std::string path, slot;
  bool loop = false;
};
// Everything one code loads. also names a partner code loaded and unloaded with this one, and
// hazard a code handed to the disturber hooks; both are 0 for none and are set only for boar
// kinds.
struct Set {
  int code = 0;
  std::vector<Pic> pics;
  std::vector<Snd> sounds;
  int also = 0, hazard = 0;
  // The mark: the first picture that is not an own-slot one.
  const std::string& mark() const {
    for (const auto& p : pics)
      if (!p.own) return p.slot;
    static const std::string none;
    return none;
  }
};

// Comma list to trimmed items; only spaces are trimmed, and blank items are dropped: "a, b ,,c,"
// gives {"a", "b", "c"}.
std::vector<std::string> splitList(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    size_t j = s.find(',', i);
    if (j == std::string::npos) j = s.size();
    std::string item = s.substr(i, j - i);
    size_t a = item.find_first_not_of(' '), b = item.find_last_not_of(' ');
    if (a != std::string::npos) out.push_back(item.substr(a, b - a + 1));
    i = j + 1;
  }
  return out;
}

// Space-separated words; a run of spaces yields no empty word, so "x  y" gives {"x", "y"}.
std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    size_t j = s.find(' ', i);
    if (j == std::string::npos) j = s.size();
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j + 1;
  }
  return out;
}

// What is wrong with one token of a picture entry, "" when nothing.
std::string tokenFault(const std::string& t) {
  if (t == "m" || t == "*" || t == "k" || t == "@") return "";
  int w = 0, h = 0, n = 0, used = 0;
  // %n counts the characters consumed, so trailing junk is refused: "64x42/30" uses all 8
  // characters, while "4x4/2z" stops at 5 of 6. Zero or negative sizes are refused as well.
  if (std::sscanf(t.c_str(), "%dx%d/%d%n", &w, &h, &n, &used) == 3 && used == static_cast<int>(t.size()) &&
      w > 0 && h > 0 && n > 0)
    return "";
  return "'" + t + "' is neither a cell size WxH/n nor m, *, k or @";
}

// Faults found while the tables were read; the game refuses to start on any.
std::vector<std::string>& tableFaults() {
  // A function-local static, so it exists whatever runs first, including the table build inside
  // tables().
  static std::vector<std::string> f;
  return f;
}

// "<name> [WxH/n] [m] [*] [k] [@]"; `place` turns a plain name into a path
// under the image folder (without ".png").
template <class Place>
Pic parsePic(const std::string& entry, int code, Place place) {
  auto w = words(entry);
  Pic p;
  // A name holding "/" is used as written; a plain name goes through place. The double slash after
  // the image folder is part of the path as built.
  std::string rel = w.empty() ? std::string() : w[0];
  if (rel.find('/') == std::string::npos) rel = place(rel);
  p.path = "./images//" + rel + ".png";
  p.slot = assetStem(p.path);
  for (size_t i = 1; i < w.size(); ++i) {
    const std::string& t = w[i];
    if (t == "m") p.flags = IMG_DEFAULT;
    else if (t == "*") p.own = true;
    else if (t == "k") p.keep = true;
    else if (t == "@") p.slot += "@" + std::to_string(code);
    else if (std::sscanf(t.c_str(), "%dx%d/%d", &p.w, &p.h, &p.n) != 3) p.w = p.h = p.n = 0;
    std::string fault = tokenFault(t);
    if (!fault.empty()) tableFaults().push_back("code " + std::to_string(code) + ", \"" + entry + "\": " + fault);
  }
  if (rel.empty()) tableFaults().push_back("code " + std::to_string(code) + ": an empty picture entry");
  return p;
}

// Each entry is "<name> [loop]", and any later words are ignored. With folder "trap", "hit loop"
// gives ./sounds//sfx/trap/hit.ogg, looping.
std::vector<Snd> parseSounds(const std::string& list, const std::string& folder) {
  std::vector<Snd> out;
  for (const auto& entry : splitList(list)) {
    auto w = words(entry);
    if (w.empty()) continue;
    Snd s;
    std::string rel = w[0].find('/') == std::string::npos ? folder + "/" + w[0] : w[0];
    s.path = "./sounds//sfx/" + rel + ".ogg";
    s.slot = assetStem(s.path);
    s.loop = w.size() > 1 && w[1] == "loop";
    out.push_back(s);
  }
  return out;
}

struct Tables {
  // Each seed, bag, plant and cover pulled from the static tables, built once when tables() is
  // first called.
  std::map<int, Set> seeds;             // by seed code
  std::map<int, Set> weaponBags;        // by bag code: the bag strip
  std::map<int, Set> weaponPlants;      // by plant code: pictures and sounds
  std::vector<Set> boars;               // the boar rows in table order
  // A kind can have several rows: its companion sets come first and its own set last, and a
  // multimap keeps equal keys in insertion order, so equal_range visits them in that order.
  std::multimap<int, size_t> boarRows;  // code -> rows
  // Holds only own pictures and sounds; slots not listed here are released without asking the
  // other kinds.
  std::map<std::string, std::set<int>> boarSlotUsers;   // shared slots: kinds holding them
  Pic cover, deathStrip, frozen;
};

const Tables& tables() {
  // Built once on the first call; any table faults are pushed into tableFaults() as a side effect
  // of this build.
  static const Tables t = [] {
    Tables t;
    for (const auto& r : kSeeds) {
      const int n = r.n;
      std::string folder = "plant/plant" + std::to_string(n) + "/";
      std::string num = std::to_string(n);
      Set s;
      s.code = r.code;
      Pic btn;
      btn.path = "./images//" + folder + "btnBibit_" + num + "_Loading.png";
      btn.w = 64, btn.h = 42, btn.n = 30, btn.flags = IMG_DEFAULT;
      Pic cur;
      cur.path = "./images//" + folder + "curBibit_" + num + ".png";
      cur.flags = IMG_DEFAULT;
      // The button strip comes first and is not an own picture, so it is the set's mark.
      s.pics = {btn, cur};
      for (const auto& suffix : splitList(r.growth)) {
        Pic g;
        std::string name = "animPlant_" + num + (suffix == "-" ? "" : suffix);
        g.path = "./images//" + folder + name + ".png";
        g.w = r.cellW, g.h = r.cellH;
        // A growth suffix of "-" means no suffix and 30 cells; "d" has 30, "b" 25, and any other
        // suffix 15. For seed 3, suffix "b" gives animPlant_3b.png, a strip of 25 cells.
        g.n = suffix == "-" || suffix == "d" ? 30 : suffix == "b" ? 25 : 15;
        s.pics.push_back(g);
      }
      // The withered picture: one cell, loaded by the first crop that needs it.
      Pic dead;
      dead.path = "./images//" + folder + "animPlant_" + num + "_Dead.png";
      // Own, so loadSetPics skips it; only loadWitheredPlantPicture loads it.
      dead.w = r.cellW, dead.h = r.cellH, dead.n = 1, dead.flags = IMG_DEFAULT, dead.own = true;
      s.pics.push_back(dead);
      if (r.cropW) {
        Pic c;
        c.path = "./images//" + folder + "animCrop_" + num + ".png";
        c.w = r.cropW, c.h = r.cropH, c.n = 30, c.cropOnly = true;
        s.pics.push_back(c);
      }
      // Slots are set from the paths only after every picture is added; seed pictures never carry
      // an "@" key.
      for (auto& p : s.pics) p.slot = assetStem(p.path);
      t.seeds[r.code] = s;
    }
    for (const auto& r : kWeapons) {
      const int k = r.k;
      std::string folder = "senjata/senjata" + std::to_string(k) + "/";
      Set bag;
      bag.code = r.bag;
      Pic strip;
      strip.path = "./images//" + folder + "btnSenjata_" + std::to_string(k) + "_Loading.png";
      strip.slot = assetStem(strip.path);
      strip.w = 61, strip.h = 82, strip.n = 30;
      bag.pics = {strip};
      t.weaponBags[r.bag] = bag;
      Set plant;
      // Plant codes are bag codes minus 300, for example bag 400 gives plant 100;
      // ImageKontrolSenjata, ReleaseAssetUnUsedTrap and itemAssetSlot rely on the same offset.
      plant.code = r.bag - 300;
      auto place = [&](const std::string& name) {
        // A name starting with one of these three prefixes is used whole; any other name gets the
        // kind's animation prefix, so with k = 2, "idle" becomes
        // senjata/senjata2/animSenjata_2_idle.
        bool full = name.rfind("weaponSenjata_", 0) == 0 ||
                    name.rfind("effKena_Senjata_", 0) == 0 || name.rfind("bg_", 0) == 0;
        return folder + (full ? name : "animSenjata_" + std::to_string(k) + "_" + name);
      };
      for (const auto& e : splitList(r.pictures))
        plant.pics.push_back(parsePic(e, plant.code, place));
      plant.sounds = parseSounds(r.sounds, "trap");
      t.weaponPlants[plant.code] = plant;
    }
    t.cover.path = "./images//senjata/btnSenjata_Cover.png";
    t.cover.slot = assetStem(t.cover.path);
    auto place = [](const std::string& stem) {
      const BoarPictureFolder folder = boarPictureFolder(stem);
      const BoarPictureStem file = boarPictureStem(stem);
      return std::string(folder.lead) + std::string(folder.number) + "/" + std::string(file.lead) +
             std::string(file.tail);
    };
    const auto addBoarSet = [&](Set s) {
      // The row index is taken before the push, so it equals the set's position in boars.
      t.boarRows.emplace(s.code, t.boars.size());
      t.boars.push_back(std::move(s));
    };
    for (const BoarKind& k : kBoarKinds) {
      for (const auto& c : kBoarCompanionSets) {
        if (c.code != k.code) continue;
        Set s;
        s.code = c.code;
        for (const auto& e : splitList(c.pictures)) s.pics.push_back(parsePic(e, c.code, place));
        addBoarSet(s);
      }
      Set s;
      s.code = k.code;
      s.also = k.plainForm;
      s.hazard = k.hazard;
      // The shared skull and a name listed again load nothing of their own.
      forEachBoarPicture(k, [&](const BoarPicture& p) {
        if (!p.skull && !p.again) s.pics.push_back(parsePic(std::string(p.entry), k.code, place));
      });
      s.sounds = parseSounds(std::string(k.sounds), "enemy");
      addBoarSet(s);
    }
    // This runs after every row exists, so a slot shared by kinds listed later is still counted.
    for (const auto& s : t.boars) {
      for (const auto& p : s.pics)
        if (p.own) t.boarSlotUsers[p.slot].insert(s.code);
      for (const auto& snd : s.sounds) t.boarSlotUsers[snd.slot].insert(s.code);
    }
    t.deathStrip.path = "./images//enemy/animMusuh_Dead_Skull.png";
    t.deathStrip.slot = assetStem(t.deathStrip.path);
    t.deathStrip.w = 126, t.deathStrip.h = 125, t.deathStrip.n = 22;
    t.frozen.path = "./images//enemy/animMusuh_Frozen_1.png";
    t.frozen.slot = assetStem(t.frozen.path);
    t.frozen.flags = IMG_DEFAULT;
    return t;
  }();
  return t;
}

// The files of seeds, weapons and boars stay decoded once loaded, until the
// scene is left: a kind released and loaded again in the middle of a fight
// (or decoded ahead by prepareItemAssets) costs no decoding in that frame.
struct KeepDecoded {
  // Keeping is switched on only for the span of one load, so what that load decodes stays kept
  // until forgetDecoded runs.
  KeepDecoded() {
    imgKeepDecoded(true);
    sndKeepDecoded(true);
  }
  ~KeepDecoded() {
    imgKeepDecoded(false);
    sndKeepDecoded(false);
  }
};

// A slot loaded again gives its old handle back first: the armour slots of
// start-up, and the rest of a set whose mark failed to load last time.
void loadPic(const Pic& p) {
  KeepDecoded keep;
  loadAssetRow({p.path, p.slot, p.w, p.h, p.n, p.flags});
}
void loadSnd(const Snd& s) {
  KeepDecoded keep;
  loadAssetRow({s.path, s.slot, 0, 0, 0, s.loop ? SND_LOOP : 0});
}
void forgetDecoded() {
  imgForgetKept();
  sndForgetKept();
}
void releaseSlot(const std::string& key) { releaseAssetSlot(key); }

// Decodes ahead of need without filling any slot; crop pictures are included only when the playing
// row uses them.
void prepareSet(const Set& s) {
  for (const auto& p : s.pics)
    if (!p.cropOnly || playingRow().cropPictures) imgPrepareImage(p.path, p.flags);
  for (const auto& snd : s.sounds) sndPrepareSound(snd.path);
}

// Own pictures are left to their own callers, and crop-only ones are loaded only when the playing
// row has crop pictures.
void loadSetPics(const Set& s) {
  for (const auto& p : s.pics)
    if (!p.own && !p.cropOnly) loadPic(p);
  if (playingRow().cropPictures)
    for (const auto& p : s.pics)
      if (p.cropOnly) loadPic(p);
}
void loadSounds(const Set& s) {
  // The first sound's slot stands for the whole list: once it is set, nothing in the list is
  // loaded again.
  if (s.sounds.empty() || assetSlotValue(s.sounds.front().slot)) return;
  for (const auto& snd : s.sounds) loadSnd(snd);
}
// Kept pictures (filled at start-up) and own ones survive; own slots are released by their
// callers.
void releaseSetPics(const Set& s) {
  for (const auto& p : s.pics)
    if (!p.own && !p.keep) releaseSlot(p.slot);
}

bool isLoad(AssetAction a) { return a == AssetAction::Load; }
bool isUnload(AssetAction a) { return a == AssetAction::Unload; }

// A boar kind whose picture set is loaded (its mark is set).
bool boarKindLoaded(int code) {
  auto range = tables().boarRows.equal_range(code);
  for (auto it = range.first; it != range.second; ++it)
    if (assetSlotValue(tables().boars[it->second].mark())) return true;
  return false;
}
// A shared slot goes only when no other kind holding it is still loaded.
bool neededByOtherBoar(const std::string& slot, int code) {
  auto it = tables().boarSlotUsers.find(slot);
  if (it == tables().boarSlotUsers.end()) return false;
  for (int other : it->second)
    if (other != code && boarKindLoaded(other)) return true;
  return false;
}

// An unset hook answers false, so a missing hook counts as not in use.
bool ask(const std::function<bool(int)>& f, int v) { return f && f(v); }

}  // namespace

std::vector<std::string> loaderTableFaults() {
  // Forces the build, since the faults are only collected while the tables are read.
  tables();
  return tableFaults();
}

// Checks the tokens by the same rules as the table reader, returning the first fault; the name
// itself is not checked.
std::string pictureEntryFault(const std::string& entry) {
  auto w = words(entry);
  if (w.empty()) return "an empty picture entry";
  for (size_t i = 1; i < w.size(); ++i)
    if (std::string f = tokenFault(w[i]); !f.empty()) return f;
  return "";
}

// Hooks are filled in from outside; each one is tested before it is called, so any can be left
// empty.
AssetUseHooks& assetUseHooks() {
  static AssetUseHooks h;
  return h;
}

// Load fills only the set's non-own pictures, and only when its mark is empty. Unload releases
// every picture, the withered one and kept ones included, but only when the mark is set. Garbage
// is collected on every unload, even for an unknown code.
void ImageKontrolTanaman(int code, AssetAction action) {
  auto it = tables().seeds.find(code);
  if (isLoad(action)) {
    if (it != tables().seeds.end() && !assetSlotValue(it->second.mark())) loadSetPics(it->second);
  } else if (isUnload(action)) {
    if (it != tables().seeds.end() && assetSlotValue(it->second.mark()))
      for (const auto& p : it->second.pics) releaseSlot(p.slot);
    rtCollectGarbage();
  }
}

// Returns the slot value of the seed's first own picture, loading it only if its slot is empty; 0
// when the code is unknown or the seed has no own picture.
int loadWitheredPlantPicture(int code) {
  auto it = tables().seeds.find(code);
  if (it == tables().seeds.end()) return 0;
  for (const auto& p : it->second.pics)
    if (p.own) {
      if (!assetSlotValue(p.slot)) loadPic(p);
      return assetSlotValue(p.slot);
    }
  return 0;
}

// Load takes the cover, a bag code (its strip only) or a plant code (its pictures and sounds).
// Unload acts only on the cover and bag codes: a bag unloads its own strip and its plant's
// pictures, together, when the strip is loaded, and always releases the plant's sounds.
void ImageKontrolSenjata(int code, AssetAction action) {
  const Tables& t = tables();
  if (isLoad(action)) {
    if (code == WEAPON_COVER_CODE) {
      if (!assetSlotValue(t.cover.slot)) loadPic(t.cover);
    } else if (auto b = t.weaponBags.find(code); b != t.weaponBags.end()) {
      if (!assetSlotValue(b->second.mark())) loadSetPics(b->second);
    } else if (auto p = t.weaponPlants.find(code); p != t.weaponPlants.end()) {
      if (!assetSlotValue(p->second.mark())) loadSetPics(p->second);
      loadSounds(p->second);
    }
  } else if (isUnload(action)) {
    if (code == WEAPON_COVER_CODE) {
      releaseSlot(t.cover.slot);
    } else if (auto b = t.weaponBags.find(code); b != t.weaponBags.end()) {
      // Every bag row creates its plant row at the same time, so the lookup finds it.
      const Set& plant = t.weaponPlants.at(code - 300);
      if (assetSlotValue(b->second.mark())) {
        releaseSetPics(b->second);
        releaseSetPics(plant);
      }
      for (const auto& snd : plant.sounds) releaseSlot(snd.slot);
    }
    rtCollectGarbage();
  }
}

void ImageKontrolMusuh(int code, AssetAction action) {
  const Tables& t = tables();
  auto range = t.boarRows.equal_range(code);
  if (isLoad(action)) {
    // The death strip and frozen picture are shared by every kind and are released only by
    // BOAR_SHARED_RELEASE_CODE.
    if (!assetSlotValue(t.deathStrip.slot)) loadPic(t.deathStrip);
    if (!assetSlotValue(t.frozen.slot)) loadPic(t.frozen);
    for (auto it = range.first; it != range.second; ++it) {
      const Set& s = t.boars[it->second];
      if (!assetSlotValue(s.mark())) {
        // The set is loaded before the partner call, so this kind's mark is already set when the
        // partner calls back; pairs point both ways, and the call stops after one step.
        loadSetPics(s);
        if (s.also) ImageKontrolMusuh(s.also, AssetAction::Load);
        if (s.hazard && assetUseHooks().disturberImageKontrol) {
          KeepDecoded keep;
          assetUseHooks().disturberImageKontrol(s.hazard, AssetAction::Load);
        }
      }
      // Own pictures and sounds are checked on every load, even when the mark was already set,
      // because another kind's unload may have released them.
      for (const auto& p : s.pics)
        if (p.own && !assetSlotValue(p.slot)) loadPic(p);
      loadSounds(s);
    }
  } else if (isUnload(action)) {
    for (auto it = range.first; it != range.second; ++it) {
      const Set& s = t.boars[it->second];
      if (assetSlotValue(s.mark())) {
        // The mark is released before the partner call, so the partner's call back finds it empty.
        releaseSetPics(s);
        if (s.also) ImageKontrolMusuh(s.also, AssetAction::Unload);
      }
      // Own pictures and sounds are released whether or not the mark was set, unless another kind
      // that still has its mark set holds them.
      for (const auto& p : s.pics)
        if (p.own && !neededByOtherBoar(p.slot, code)) releaseSlot(p.slot);
      if (!s.sounds.empty() && assetSlotValue(s.sounds.front().slot))
        for (const auto& snd : s.sounds)
          if (!neededByOtherBoar(snd.slot, code)) releaseSlot(snd.slot);
    }
    // Only this code releases the shared strips and the "btnBoar" slot.
    if (code == BOAR_SHARED_RELEASE_CODE) {
      releaseSlot(t.deathStrip.slot);
      releaseSlot(t.frozen.slot);
      releaseSlot("btnBoar");
    }
    rtCollectGarbage();
  }
}

// Lookup follows forEachLoaderAsset's order of seeds, bags, plants, cover, then boars; the first
// match wins.
void prepareItemAssets(int code) {
  const Tables& t = tables();
  if (auto s = t.seeds.find(code); s != t.seeds.end()) return prepareSet(s->second);
  if (auto b = t.weaponBags.find(code); b != t.weaponBags.end()) return prepareSet(b->second);
  if (auto p = t.weaponPlants.find(code); p != t.weaponPlants.end()) return prepareSet(p->second);
  if (code == WEAPON_COVER_CODE) {
    imgPrepareImage(t.cover.path, t.cover.flags);
    return;
  }
  auto range = t.boarRows.equal_range(code);
  if (range.first == range.second) return;
  imgPrepareImage(t.deathStrip.path, t.deathStrip.flags);
  imgPrepareImage(t.frozen.path, t.frozen.flags);
  for (auto it = range.first; it != range.second; ++it) {
    const Set& s = t.boars[it->second];
    prepareSet(s);
    if (s.hazard && assetUseHooks().disturberPrepare) assetUseHooks().disturberPrepare(s.hazard);
    // The plain form loads with its armoured one (one step: pairs point both ways).
    auto also = t.boarRows.equal_range(s.also);
    // The partner's own partner is not followed, and a kind that names itself is skipped.
    for (auto a = also.first; s.also != code && a != also.second; ++a) prepareSet(t.boars[a->second]);
  }
}

void UnloadAllTanaman() {
  for (const auto& r : kSeeds) ImageKontrolTanaman(r.code, AssetAction::Unload);
  forgetDecoded();
}

void UnloadAllSenjata() {
  for (const auto& r : kWeapons) ImageKontrolSenjata(r.bag, AssetAction::Unload);
  ImageKontrolSenjata(WEAPON_COVER_CODE, AssetAction::Unload);
  // A plant loaded by its plant code alone (no bag strip) would outlive the
  // scene through the bag-code release; every set goes when the scene is left.
  for (const auto& [code, plant] : tables().weaponPlants) releaseSetPics(plant);
  rtCollectGarbage();
  forgetDecoded();
}

void UnloadAllMusuh() {
  // The plain Skate Board form is unloaded last, after the armoured form has already taken it
  // along, so that second call only clears what a lone load left behind.
  for (const BoarKind& k : kBoarKinds)
    if (k.code != BOAR_SKATEBOARD_PLAIN) ImageKontrolMusuh(k.code, AssetAction::Unload);
  // The Skate Board Boar's plain form goes with it, but one loaded without
  // it (a restored level, the demonstration field) would outlive the scene.
  ImageKontrolMusuh(BOAR_SKATEBOARD_PLAIN, AssetAction::Unload);
  ImageKontrolMusuh(BOAR_SHARED_RELEASE_CODE, AssetAction::Unload);
  forgetDecoded();
}

// Either direction of a pair: with a kind 7 whose plainForm is 8, 7 gives 8 and 8 gives 7; 0 when
// the code is in no pair.
int boarPairFromTable(int tipe) {
  for (const BoarKind& k : kBoarKinds) {
    if (k.code == tipe && k.plainForm) return k.plainForm;
    if (k.plainForm == tipe) return k.code;
  }
  return 0;
}

void ReleaseAssetUnUsedMusuh() {
  if (lastRemovedEnemyTipe == 0) return;
  const AssetUseHooks& h = assetUseHooks();
  int kind = lastRemovedEnemyTipe;
  // A boarPairOf hook, when set, replaces the table lookup.
  int pair = h.boarPairOf ? h.boarPairOf(kind) : boarPairFromTable(kind);
  auto either = [&](const std::function<bool(int)>& f) {
    return ask(f, kind) || (pair != 0 && ask(f, pair));
  };
  // A kind is in use if it or its pair has a live boar or a demo boar, or, in Boarmania only, a
  // button.
  bool inUse = (currGameMode == MODE_BOARMANIA && either(h.boarButtonWithTipe)) ||
               either(h.boarWithTipe) || either(h.demoBoarWithTipe);
  // Shots in flight are counted only for the kind itself, and only when it throws.
  if (boarHas(kind, BOAR_THROWS) && ask(h.boarShotWithTipe, kind)) inUse = true;
  if (!inUse) {
    ImageKontrolMusuh(kind, AssetAction::Unload);
    sysDebugPrint("unload babi:" + std::to_string(kind));
    if (pair != 0) {
      ImageKontrolMusuh(pair, AssetAction::Unload);
      sysDebugPrint("unload babi pasangan:" + std::to_string(pair));
    }
  }
  // Cleared whatever the outcome, so one removal is checked only once.
  lastRemovedEnemyTipe = 0;
}

void ReleaseAssetUnUsedTrap() {
  sysDebugPrint("ReleaseAssetUnUsed-TRAP");
  const AssetUseHooks& h = assetUseHooks();
  for (const auto& r : kWeapons) {
    int bag = r.bag, plant = r.bag - 300;
    bool inUse = false;
    // A bag still in a bag slot keeps the bag in use and loads its plant's pictures and sounds if
    // they are missing.
    if (ask(h.weaponBagWithTipe, bag)) {
      inUse = true;
      ImageKontrolSenjata(plant, AssetAction::Load);
    }
    if (ask(h.placedWeaponWithTipe, plant)) inUse = true;
    if (h.newItemShown && h.newItemShown() && ask(h.demoWeaponWithTipe, plant)) inUse = true;
    const gamerules::GameRow& game = playingRow();
    if (game.keptBag != 0 && bag == game.keptBag) inUse = true;
    if (game.piece == gamerules::Piece::CHESTS && ask(h.chestHoldingWeapon, bag)) inUse = true;
    // Unloaded by the bag code, which also releases the plant's pictures and sounds.
    if (!inUse) ImageKontrolSenjata(bag, AssetAction::Unload);
  }
  // The cover goes unless the hook is set and reports that a bag shows it.
  if (!(h.weaponBagShowsCover && h.weaponBagShowsCover()))
    ImageKontrolSenjata(WEAPON_COVER_CODE, AssetAction::Unload);
}

namespace {
void emitPic(const Pic& p, const std::function<void(const LoaderAsset&)>& fn) {
  LoaderAsset a;
  a.path = p.path, a.slot = p.slot, a.cellW = p.w, a.cellH = p.h, a.cells = p.n;
  fn(a);
}
// Emits every picture, including own, kept and crop-only ones whatever the game, followed by the
// sounds.
void emitSet(const Set& s, const std::function<void(const LoaderAsset&)>& fn) {
  for (const auto& p : s.pics) emitPic(p, fn);
  for (const auto& snd : s.sounds) {
    LoaderAsset a;
    a.path = snd.path, a.slot = snd.slot, a.sound = true;
    fn(a);
  }
}
}  // namespace

void forEachLoaderAsset(int code, const std::function<void(const LoaderAsset&)>& fn) {
  const Tables& t = tables();
  if (auto s = t.seeds.find(code); s != t.seeds.end()) return emitSet(s->second, fn);
  if (auto b = t.weaponBags.find(code); b != t.weaponBags.end()) return emitSet(b->second, fn);
  if (auto p = t.weaponPlants.find(code); p != t.weaponPlants.end()) return emitSet(p->second, fn);
  if (code == WEAPON_COVER_CODE) return emitPic(t.cover, fn);
  // A boar code emits the shared strips before its rows; the "btnBoar" slot is never emitted.
  auto range = t.boarRows.equal_range(code);
  if (range.first == range.second) return;
  emitPic(t.deathStrip, fn);
  emitPic(t.frozen, fn);
  for (auto it = range.first; it != range.second; ++it) emitSet(t.boars[it->second], fn);
}

void forEachLoaderCode(const std::function<void(int code)>& fn) {
  const Tables& t = tables();
  for (const auto& [code, s] : t.seeds) fn(code);
  for (const auto& [code, s] : t.weaponBags) fn(code);
  for (const auto& [code, s] : t.weaponPlants) fn(code);
  fn(WEAPON_COVER_CODE);
  for (const auto& [code, row] : t.boarRows)
    if (t.boarRows.lower_bound(code)->second == row) fn(code);
}

int itemAssetSlot(int code, const std::string& stem) {
  // Built once: for each code, the stem of each file maps to its slot key. The keys can differ
  // from the stems, since a picture marked "@" under code 12 has its stem plus "@12" as its key.
  static std::map<std::pair<int, std::string>, std::string> keys = [] {
    std::map<std::pair<int, std::string>, std::string> k;
    forEachLoaderCode([&](int c) {
      forEachLoaderAsset(c, [&](const LoaderAsset& a) { k[{c, assetStem(a.path)}] = a.slot; });
    });
    return k;
  }();
  // For a code that is not a bag, plant equals code and the same key is simply tried twice.
  int plant = isWeaponBag(code) ? code - 300 : code;   // a bag reads its plant's pictures
  for (int c : {code, plant}) {
    auto it = keys.find({c, stem});
    if (it != keys.end()) return assetSlotValue(it->second);
  }
  // A stem that no table lists is used as the slot key itself.
  return assetSlotValue(stem);
}
