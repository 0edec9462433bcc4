#pragma once
// The gameplay component kinds. A member's name is the name of its component class; that name
// plus "Data" names its configuration record.
#include <optional>
#include <string_view>

namespace game {

enum class GameComType : int {
    ActorSkill = 0,
    AnimatorView = 1,
    ActorAi = 2,
    ActorWeapon = 3,
    ActorAttribute = 4,
    ActorAming = 5,
    DamageAttribute = 6,
    ActorPhysics = 7,
    ActorCommand = 8,
    EntityTrail = 9,
    BulletPhysics = 10,
    GameLevel = 11,
    LifeAttribute = 12,
    EntityGroup = 13,
    DeadMachine = 14,
    LootTrigger = 15,
    BulletMachine = 16,
    EnergyAttribute = 17,
    PassiveEffect = 18,
    MonsterSystem = 19,
    GomCount = 20,
};

// The member name ("ActorSkill"), or "" for a value outside the enumeration.
std::string_view GameComTypeName(GameComType type);
// The kind for a raw record value; nothing for values outside 0..GomCount-1.
std::optional<GameComType> GameComTypeFromInt(int value);

}  // namespace game
