// Picture names: the game's item names, read from its own table so the art
// and the tooltips never disagree, and words made from file stems.
#include "assetgen/names.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "kinds/boars.h"
#include "kinds/crops.h"
#include "kinds/weapons.h"
#include "shell/asset_loaders_tables.h"

namespace assetgen {
namespace {

// Turns each run of spaces into one and drops spaces at both ends, so "  Big   Seed " becomes "Big
// Seed". Only the space character counts, not tabs.
std::string tidy(std::string s) {
  std::string out;
  for (char c : s)
    if (!(c == ' ' && (out.empty() || out.back() == ' '))) out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The number right after `prefix` in `s` (0 when none).
int numberAfter(const std::string& s, const std::string& prefix) {
  // Uses the first place the prefix appears, so "senjata/senjata12/x" with prefix
  // "senjata/senjata" gives 12. A run of digits past 100000 gives 0 rather than overflowing, and
  // "0" cannot be told apart from no number.
  auto at = s.find(prefix);
  if (at == std::string::npos) return 0;
  size_t i = at + prefix.size();
  int n = 0;
  bool any = false;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
    n = n * 10 + (s[i] - '0');
    any = true;
    if (n > 100000) return 0;
  }
  return any ? n : 0;
}

// A path with no slash has the empty folder.
std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Drops the folder and only the last extension, so "images/a.b.png" gives "a.b".
std::string stemOf(const std::string& path) {
  auto slash = path.rfind('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  auto dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

// An entry of a loader picture list: its name, "WxH" (empty for a single
// picture) and whether it is borrowed from another kind.
struct ListEntry {
  std::string name, size;
  bool borrowed = false;
};
// Splits a list at ", ". For "dir/x_Walk_1 64x48/8, y@z" it gives name "dir/x_Walk_1" with size
// "64x48" (the text before any '/'), then "y@z" with no size, marked borrowed. Any '@' anywhere in
// an entry marks it borrowed. A size with no 'x' is cleared.
std::vector<ListEntry> entries(const std::string& list) {
  std::vector<ListEntry> out;
  size_t pos = 0;
  while (pos < list.size()) {
    size_t end = list.find(", ", pos);
    std::string e = list.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end == std::string::npos ? list.size() : end + 2;
    auto sp = e.find(' ');
    std::string name = e.substr(0, sp), size;
    if (sp != std::string::npos) {
      size = e.substr(sp + 1);
      size = size.substr(0, size.find('/'));
      if (size.find('x') == std::string::npos) size.clear();
    }
    out.push_back({name, size, e.find('@') != std::string::npos});
  }
  return out;
}

// Tries the wanted fragments in order of preference: a later fragment is used only when no sized,
// non-borrowed entry contains an earlier one. Within a fragment, the first matching entry wins,
// and "64x48" gives w 64 and h 48.
bool pickReference(const std::vector<ListEntry>& list, std::initializer_list<const char*> wanted,
                   int& w, int& h) {
  for (const char* want : wanted)
    for (const auto& [name, size, borrowed] : list)
      if (!size.empty() && !borrowed && name.find(want) != std::string::npos) {
        w = std::stoi(size.substr(0, size.find('x')));
        h = std::stoi(size.substr(size.find('x') + 1));
        return true;
      }
  return false;
}

// The boars' picture sets as the loader reads them: each kind's row (its
// loader entries) after the sets it loads besides its own.
struct BoarSet {
  int code;
  std::string pictures;
};
// Built on the first call and reused after that. For each kind in kBoarKinds, its companion-set
// rows come first, then a row of its own entries with skull and again pictures left out. One code
// can therefore own several rows.
const std::vector<BoarSet>& boarSets() {
  static const std::vector<BoarSet> sets = [] {
    std::vector<BoarSet> out;
    for (const BoarKind& k : kBoarKinds) {
      for (const auto& c : asset_tables::kBoarCompanionSets)
        if (c.code == k.code) out.push_back({c.code, c.pictures});
      std::string list;
      forEachBoarPicture(k, [&](const BoarPicture& p) {
        if (p.skull || p.again) return;
        if (!list.empty()) list += ", ";
        list += std::string(p.entry);
      });
      out.push_back({k.code, list});
    }
    return out;
  }();
  return sets;
}

// A boar picture's kind: the code whose picture list names the stem's prefix.
int boarCode(const std::string& stem) {
  const std::string lead = "animMusuh_";
  if (stem.rfind(lead, 0) != 0) return 0;
  std::string rest = stem.substr(lead.size());
  auto us = rest.find('_');
  std::string prefix = rest.substr(0, us);
  if (prefix.empty() || !std::isdigit(static_cast<unsigned char>(prefix[0]))) return 0;
  for (const auto& row : boarSets())
    for (const auto& e : entries(row.pictures)) {
      if (e.borrowed) continue;
      // With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
      std::string name = e.name.substr(e.name.rfind('/') + 1);
      if (name.rfind(lead, 0) == 0) name = name.substr(lead.size());
      if (name.substr(0, name.find('_')) == prefix) return row.code;
    }
  return 0;
}

// Tries the code's own name first. Failing that, it takes the name of a kind whose plainForm is
// this code. With neither, the result is empty.
std::string boarName(int code, const ItemNames& names) {
  auto it = names.plain.find(code);
  if (it != names.plain.end()) return it->second;
  // A plain form shows its armoured kind's name.
  for (const BoarKind& row : kBoarKinds)
    if (row.plainForm == code) {
      auto p = names.plain.find(row.code);
      if (p != names.plain.end()) return p->second;
    }
  return "";
}

// n from 1 to 8 gives 611, 621 and so on up to 681. Above 8 it gives 673 + n, so 9 gives 682.
int toolCode(int n) { return n <= 8 ? 601 + 10 * n : 673 + n; }

}  // namespace

bool boarReferenceCell(const std::string& stem, int& w, int& h) {
  int code = boarCode(stem);
  if (!code) return false;
  // The 10 is the length of "animMusuh_", which boarCode has already checked. Keeping the trailing
  // underscore stops prefix "3_" from matching entries that start "3b_".
  std::string prefix = stem.substr(10, stem.find('_', 10) - 10) + "_";
  for (const auto& row : boarSets()) {
    if (row.code != code) continue;
    std::vector<ListEntry> own;
    for (auto e : entries(row.pictures)) {
      e.name = e.name.substr(e.name.rfind('/') + 1);
      if (e.name.rfind("animMusuh_", 0) == 0) e.name = e.name.substr(10);
      if (e.name.rfind(prefix, 0) == 0) own.push_back(e);
    }
    // Each row of the code is tried in turn, preferring a walk cell, then an idle cell, then any
    // own entry with an underscore.
    if (pickReference(own, {"_Walk_", "_Idle_", "_"}, w, h)) return true;
  }
  return false;
}

bool weaponReferenceCell(int weapon, int& w, int& h) {
  for (const auto& r : asset_tables::kWeapons)
    if (r.k == weapon) return pickReference(entries(r.pictures), {"Idle_", "Hide_", "_1"}, w, h);
  return false;
}

// Reads the first row listed for the code, which may be a companion set. It takes the leading
// digits of the text before its first '_' times ten, plus 1 for a suffix "a", 2 for "b" and 0
// otherwise, so "3b_Walk" gives 32. A code with no row gives 10.
int boarPaintKind(int code) {
  for (const auto& row : boarSets()) {
    if (row.code != code) continue;
    std::string first = row.pictures;
    first = first.substr(0, first.find('_'));
    size_t d = 0;
    int n = 0;
    while (d < first.size() && std::isdigit(static_cast<unsigned char>(first[d]))) n = n * 10 + (first[d++] - '0');
    const std::string form = first.substr(d);
    return n * 10 + (form == "a" ? 1 : form == "b" ? 2 : 0);
  }
  return 10;
}

ItemNames parseItemNames(const std::string& text) {
  ItemNames out;
  // Matches "{ 12, "Name" }" and also "{ 12, "Name", "Gold", 3 }". Group 2 is the plain name and
  // group 4, when present, the gold one.
  static const std::regex pair(R"re(\{\s*(\d+)\s*,\s*"([^"]*)"\s*(,\s*"([^"]*)"\s*,\s*\d+\s*)?\})re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator(); ++it) {
    int code = std::stoi((*it)[1].str());
    out.plain.emplace(code, tidy((*it)[2].str()));
    if ((*it)[4].matched) out.gold.emplace(code, tidy((*it)[4].str()));
  }
  // The seeds', the weapon bags' and the boars' names are their rows'.
  for (const auto& c : kCropKinds) out.plain.emplace(c.bagCode, tidy(std::string(c.seedName)));
  for (const auto& w : kWeaponRows)
    if (w.parent == 0) out.plain.emplace(weaponBagOf(w.code), tidy(std::string(w.bagName)));
  for (const BoarKind& k : kBoarKinds)
    if (!k.displayName.empty()) out.plain.emplace(k.code, tidy(std::string(k.displayName)));
  return out;
}

std::string itemNameFor(const std::string& path, const ItemNames& names) {
  const std::string folder = folderOf(path), stem = stemOf(path);
  auto name = [&](int code) {
    auto it = names.plain.find(code);
    return it == names.plain.end() ? std::string() : it->second;
  };
  auto strip = [](std::string s, const std::string& tail) {
    if (s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0)
      s.resize(s.size() - tail.size());
    return s;
  };
  // The number after "senjata/senjata" or "plant/plant" in the folder picks the weapon or crop.
  // Seed buttons and cursors show the full seed name; other crop pictures lose a trailing " Seed",
  // so "Corn Seed" reads "Corn".
  if (const WeaponKindInfo* w = weaponKindOfPicture(numberAfter(folder, "senjata/senjata"))) return name(w->bagCode);
  if (const CropKind* c = cropKindOfPicture(numberAfter(folder, "plant/plant"))) {
    std::string seed = name(c->bagCode);
    bool bag = stem.rfind("btnBibit", 0) == 0 || stem.rfind("curBibit", 0) == 0;
    return bag ? seed : strip(seed, " Seed");
  }
  if (folder.find("enemy/musuh") != std::string::npos || folder.find("/musuh") != std::string::npos)
    if (int code = boarCode(stem)) return boarName(code, names);
  // Paddy and grass of the garden: seed bags and cursors, barn fodder, the crop.
  for (auto [n, seed, crop] : {std::tuple{25, 402, 102}, std::tuple{26, 404, 104}}) {
    std::string tail = "_" + std::to_string(n);
    bool ends = stem.size() > tail.size() && stem.compare(stem.size() - tail.size(), tail.size(), tail) == 0;
    if (!ends && stem.find(tail + "_") == std::string::npos && stem.find(tail + "b") == std::string::npos &&
        stem.find(tail + "d") == std::string::npos)
      continue;
    if (stem.find("Bibit") != std::string::npos) return name(seed);
    if (stem.find("Barn") != std::string::npos || stem.find("animPlant") != std::string::npos) return name(crop);
  }
  if (int n = numberAfter(stem, "curTool_"); n > 0) {
    int code = toolCode(n);
    // The gold name is used only when the stem says "_Gold" and the gold table has the code;
    // otherwise the plain name is used.
    bool gold = stem.find("_Gold") != std::string::npos;
    auto g = names.gold.find(code);
    if (gold && g != names.gold.end()) return g->second;
    return name(code);
  }
  if (stem.rfind("curWaterCan", 0) == 0) {
    auto g = names.gold.find(671);
    if (stem.find("_Gold") != std::string::npos && g != names.gold.end()) return g->second;
    return name(671);
  }
  // k from 1 to 3 gives codes 711, 721 and 731; obsTanam 1 to 4 below gives 811 to 841.
  for (const char* lead : {"curPower_", "itemDropPower_", "animPower_"})
    if (int k = numberAfter(stem, lead); k >= 1 && k <= 3) return name(701 + 10 * k);
  if (int k = numberAfter(stem, "obsTanam_"); k >= 1 && k <= 4) return name(801 + 10 * k);
  return "";
}

// Splits a stem at separators and wherever lower case meets upper case, an acronym ends, or
// letters meet digits. It drops filler words, replaces words listed in kEnglish and capitalises
// the rest. "btnPilihSenjata2" gives "Choose", "Weapon", "2".
std::vector<std::string> stemWords(const std::string& stem) {
  static const std::map<std::string, std::string> kEnglish = {
      {"pilih", "Choose"}, {"senjata", "Weapon"}, {"bawah", "Bottom"},   {"atas", "Top"},
      {"nama", "Name"},    {"tanam", "Planting"}, {"panen", "Harvest"},  {"buah", "Fruit"},
      {"nilai", "Value"},  {"kurcaci", "Dwarf"},  {"peluru", "Shot"},    {"musuh", "Boar"},
      {"utama", "Main"},   {"topi", "Hat"},       {"tameng", "Shield"},  {"peti", "Chest"},
      {"rompi", "Vest"},   {"setir", "Wheel"},    {"lepas", "Off"},      {"kena", "Hit"},
      {"bibit", "Seed"},   {"tengah", "Middle"},  {"kiri", "Left"},      {"kanan", "Right"},
      {"putih", "White"},  {"nomor", "Number"},   {"profil", "Profile"}, {"statistik", "Stats"},
      {"kapal", "Ship"},   {"lumbung", "Barn"},   {"harga", "Price"},    {"baru", "New"},
      {"ballontext", "Hint"}, {"diklik", "Clicked"}, {"ternak", "Livestock"}, {"makan", "Feed"},
  };
  static const std::vector<std::string> kDropped = {"anim", "btn", "cur", "img", "bg", "eff", "png", "jpg", "asset"};
  std::vector<std::string> raw;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) raw.push_back(word);
    word.clear();
  };
  for (size_t i = 0; i < stem.size(); ++i) {
    char c = stem[i];
    auto uc = static_cast<unsigned char>(c);
    if (c == '_' || c == '-' || c == ' ' || c == '(' || c == ')' || c == '.') { flush(); continue; }
    if (!word.empty()) {
      auto prev = static_cast<unsigned char>(word.back());
      bool caseStep = std::isupper(uc) && std::islower(prev);
      // "HPBar" -> "HP", "Bar"
      bool acronymEnd = std::isupper(uc) && std::isupper(prev) && i + 1 < stem.size() &&
                        std::islower(static_cast<unsigned char>(stem[i + 1]));
      bool digitStep = std::isdigit(uc) != std::isdigit(prev);
      if (caseStep || acronymEnd || digitStep) flush();
    }
    word += c;
  }
  flush();
  std::vector<std::string> out;
  for (auto w : raw) {
    std::string lower = w;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // A filler word is kept when it is the only word, so "btn" alone becomes "Btn". A stem made
    // only of several fillers gives no words at all.
    if (std::find(kDropped.begin(), kDropped.end(), lower) != kDropped.end() && raw.size() > 1) continue;
    auto it = kEnglish.find(lower);
    if (it != kEnglish.end()) w = it->second;
    else w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
    out.push_back(w);
  }
  return out;
}

// Joins words[from, to) with single spaces; to is clipped to the size, so a from past the end
// gives "".
std::string joinWords(const std::vector<std::string>& words, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < std::min(to, words.size()); ++i) s += (s.empty() ? "" : " ") + words[i];
  return s;
}

}  // namespace assetgen
