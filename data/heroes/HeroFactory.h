#pragma once
// Makes the player's hero for the game root: the chosen hero's template, its equipped gun, the
// player faction, attributes rebuilt from equipment and talents, life and energy carried over
// from the current run, the camera's main target and a second of immunity.
#include "ItemData.pb.h"
#include "core/GameEntity.h"
#include "engine/math/Vector3.h"

namespace game {

class HeroFactory {
public:
    // Registers CreateHero as the root's hero factory.
    static void Install();
    // Null (logged) when the hero's template cannot be built.
    static GameEntity* CreateHero(engine::Vector3 pos);
    // The item record of the chosen hero (the first one when the stored index is outside the
    // table, logged); null when the table has no hero.
    static const rec::ItemData* ChosenHero();
    // The gun a hero without an equipped weapon carries.
    static constexpr const char* kDefaultWeapon = "gun1";
    // Frames the new hero cannot be hurt.
    static constexpr int kImmunityFrames = 30;
};

}  // namespace game
