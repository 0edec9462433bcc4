#pragma once
// The result of one damage roll.
namespace game {

enum class DamageResultType : int { Null = 0, Normal = 1, Crit = 2, Miss = 3, AddLife = 4 };

struct DamageData {
    DamageResultType resultType = DamageResultType::Null;
    // The change of life: negative for damage, positive for a heal, 0 for Null and Miss.
    float value = 0;
    bool IsHit() const { return resultType == DamageResultType::Normal || resultType == DamageResultType::Crit; }
};

}  // namespace game
