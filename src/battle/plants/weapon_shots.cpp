// The weapon plants' projectiles.
#include "battle/plants/weapon_shots.h"

#include "shell/pending.h"

TList<TNinjaWeapon> ninjaWeapon_List;
void TNinjaWeapon::draw() { PENDING("weapon projectiles"); }
void TNinjaWeapon::update() { PENDING("weapon projectiles"); }
