#pragma once
// The bullet kinds; a kind's behaviour bears the member's name, its record the same name.
namespace game {

enum class BulletType : int { Null = 0, SigleBullet = 1, ShrapnelBullet = 2, BurningFloorBullet = 3, SplitBullet = 4, All = 5 };

}  // namespace game
