// Weapon statistics files and the weapon games' empty field for tests.
#include "battle/plants/weapon_test_files.h"

#include <filesystem>
#include <sstream>

#include "battle/plants/bag_trap.h"
#include "battle/plants/trap_anim.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/game_state.h"

namespace ff {

// Writes each label on its own line with its value on the next, in a fixed order from loading time
// to the extra value.
void writeWeaponStats(Harness& h, const std::string& folder, const std::string& name, const WeaponFileValues& v) {
  std::ostringstream f;
  f << "Waktu Loading (detik)\n" << v.loading << "\nHarga\n" << v.price << "\nHP\n" << v.hp << "\nAttack\n" << v.att
    << "\nWaktu Tembak (detik)\n" << v.interval << "\nKecepatan Peluru\n" << v.speed << "\nTambahan\n" << v.extra
    << "\n";
  // The folder is made under the harness's work directory before the file goes into it;
  // create_directories leaves an existing folder alone.
  std::filesystem::create_directories(h.workDir() + "/setting/" + folder);
  h.writeFile("setting/" + folder + "/" + name + ".txt", f.str());
}

void inWeaponGame(int mode, int game) {
  runningBattle(mode, 1, 1);
  // Any mode other than MODE_EXTRAGAMES is treated as a special game.
  if (mode == MODE_EXTRAGAMES) currModeExtra = gamerules::gameCode(MODE_EXTRAGAMES, game);
  else currModeSpecial = gamerules::gameCode(MODE_SPECIALGAMES, game);
  // Cleared after runningBattle, so no bag, weapon or grid entry it set up survives.
  bagTrap_List.clear();
  trapAnim_List.clear();
  battleWorld.clearGrid();
}

}  // namespace ff
