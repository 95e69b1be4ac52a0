// Weapon statistics files for tests.
#include "battle/plants/weapon_test_files.h"

#include <filesystem>
#include <sstream>

namespace ff {

void writeWeaponStats(Harness& h, const std::string& folder, const std::string& name, const WeaponFileValues& v) {
  std::ostringstream f;
  f << "Waktu Loading (detik)\n" << v.loading << "\nHarga\n" << v.price << "\nHP\n" << v.hp << "\nAttack\n" << v.att
    << "\nWaktu Tembak (detik)\n" << v.interval << "\nKecepatan Peluru\n" << v.speed << "\nTambahan\n" << v.extra
    << "\n";
  std::filesystem::create_directories(h.workDir() + "/setting/" + folder);
  h.writeFile("setting/" + folder + "/" + name + ".txt", f.str());
}

}  // namespace ff
