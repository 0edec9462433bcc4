/*
 * Converts kinds to names by table index and raw integers to kinds by a range check.
 */
#include "core/GameComType.h"

#include <array>

namespace game {
namespace {
// Indexed by enum value, so the order must match the enumeration exactly; a new kind needs its
// name at the same place.
constexpr std::array<std::string_view, 21> kNames = {
    "ActorSkill",    "AnimatorView", "ActorAi",       "ActorWeapon",  "ActorAttribute", "ActorAming",
    "DamageAttribute", "ActorPhysics", "ActorCommand", "EntityTrail", "BulletPhysics",  "GameLevel",
    "LifeAttribute", "EntityGroup",  "DeadMachine",   "LootTrigger",  "BulletMachine",  "EnergyAttribute",
    "PassiveEffect", "MonsterSystem", "GomCount"};
}  // namespace

std::string_view GameComTypeName(GameComType type) {
    // A negative value wraps to a huge index and fails the bound check.
    auto i = static_cast<size_t>(type);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<GameComType> GameComTypeFromInt(int value) {
    // 19 is accepted, 20 is not: GomCount is a count, not a kind.
    if (value < 0 || value >= static_cast<int>(GameComType::GomCount)) return std::nullopt;
    return static_cast<GameComType>(value);
}

}  // namespace game
