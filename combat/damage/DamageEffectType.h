#pragma once
// The damage effect kinds; a kind's behaviour bears the member's name, its record the same name.
namespace game {

enum class DamageEffectType : int { Null = 0, SingleDamage = 1, ContinueDamage = 2, ExplodeDamage = 3, All = 4 };

}  // namespace game
