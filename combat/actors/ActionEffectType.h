#pragma once
// The action effect kinds; the class of a kind bears the member's name.
#include <string_view>

namespace game {

enum class ActionEffectType : int {
    PlayAnim = 0,
    Move = 1,
    PlayEffect = 2,
    PlaySound = 3,
    Stand = 4,
    Reload = 5,
    PlayWeaponEffect = 6,
    ActionScale = 7,
    Look = 8,
    ShootGunBullets = 9,
    FollowTarget = 10,
    AddLife = 11,
    Attack = 12,
    Destroy = 13,
    ShowRange = 14,
    ShootBullets = 15,
    AimingTarget = 16,
    ScreenShake = 17,
    DirMove = 18,
    CantHitMove = 19,
    TimeScale = 20,
    AddCameraTarget = 21,
    Rotate = 22,
    Summon = 23,
    ShootParabola = 24,
    ShowUIInfor = 25,
    ImmunityDamage = 26,
    SummonSkyBullet = 27,
    FlyToSky = 28,
    AddBuff = 29,
    ConsumeEnergy = 30,
    ActorBurst = 31,
    ActorBrustStart = 32,
    StopGameSystem = 33,
    PlayerImmunityDamage = 34,
    LookAtScreen = 35,
    RandomMove = 36,
    AutoMove = 37,
    MonsterSplit = 38,
    ShootParabolaGroup = 39,
    End = 40,  // a bound; no class
};

// The member name, or "" for a value that names no member.
std::string_view ActionEffectTypeName(ActionEffectType type);

}  // namespace game
