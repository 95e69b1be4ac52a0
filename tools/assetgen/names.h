// What a picture is called: the game's display names by item code, the
// item code a file belongs to, and readable words made from a file stem.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct ItemNames {
  std::map<int, std::string> plain;   // code -> name
  std::map<int, std::string> gold;    // tool code -> its gold form's name
};

// The `{code, "name"}` pairs of the game's item-name table (its source text);
// the gold tools' `{code, "name", "gold name", element}` rows fill `gold`.
ItemNames parseItemNames(const std::string& sourceText);

// The display name of the item a picture belongs to ("" when the game has none).
std::string itemNameFor(const std::string& path, const ItemNames& names);

// The cell a kind is sized by, from the game's loader tables: a boar's first
// walk (else idle, else first) strip, a weapon's first idle (else first)
// strip. False when the tables do not know the kind.
bool boarReferenceCell(const std::string& stem, int& w, int& h);
bool weaponReferenceCell(int weapon, int& w, int& h);
// The kind number the boar painter draws for a boar code (its picture set:
// "4_" 40, "3a_" 31, "9b_" 92).
int boarPaintKind(int code);

// "btnChangePlayer" -> {"Change", "Player"}; Indonesian words in English.
std::vector<std::string> stemWords(const std::string& stem);
std::string joinWords(const std::vector<std::string>& words, size_t from = 0, size_t to = std::string::npos);

}  // namespace assetgen
