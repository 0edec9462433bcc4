#pragma once
// The attribute types: the keys of every attribute table. Values fall into ranges; the members
// that open or close a range are markers no table holds a value for. The type is a plain 32-bit
// number underneath, so a value this build does not name is still a valid key.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class AttType : int32_t {
    ActorAttStart = 0,
    Attack = 1,
    AttackSpeed = 2,
    Crit = 3,
    CritDmg = 4,
    AttackRange = 5,
    BossAttackRate = 6,
    NormalAttackRate = 7,
    AttackReturnBlood = 8,
    HitPower = 9,
    BulletDestroyDamage = 10,
    BulletDamageCount = 11,
    BulletDamageFrame = 12,
    BulletCollisionCount = 13,
    DamageAddDamage = 14,
    ActorAttEnd = 15,

    ActorDefanceStart = 300,
    Hp = 301,
    Shield = 302,
    MoveSpeed = 303,
    Dodge = 304,
    DamageReduction = 305,
    DamageIncrease = 306,
    ArmorDamageReduction = 307,
    Immune = 308,

    RateBuffStart = 600,
    AttackAddRate = 601,
    HpAddRate = 602,
    ShieldAddRate = 603,
    MoveSpeedAddRate = 604,
    DamageAddRate = 605,

    ActorTalentStart = 1000,
    DualWeapon = 1001,
    HpDamage = 1002,
    RestoreHp5 = 1003,
    BeHitExplor = 1004,
    BulletExplor = 1005,
    ForwardBullet = 1006,
    SlantBullet = 1007,
    TrackingMissile5Second = 1008,
    BulletTracking = 1009,
    BeHitAddDamage = 1010,
    Shield30Second = 1011,
    BurstCritDamageAdd = 1012,
    BurstRestoreHp = 1013,
    EnergyAddRate = 1014,
    BurstTimeRate = 1015,
    AutoAddEnergy = 1016,
    EnergySkillCoolDown = 1017,

    WeaponAttStart = 2000,
    WeaponDamage = 2001,
    WeaponSpeed = 2002,
    RiseTime = 2003,
    ClipNumber = 2004,
    ShootRange = 2005,
    BulletSpeed = 2006,
    BulletSize = 2007,
    DownTime = 2008,
    BulletTime = 2009,
    ReloadSpeed = 2010,
    BulletNumber = 2011,
    AimingRange = 2012,
    ShootDeviation = 2013,

    WeaponRateBuffStart = 2600,
    ClipNumberAddRate = 2601,
    ReloadSpeedAddRate = 2602,
    BulletSpeedRate = 2603,
    WeaponAddEnd = 2604,

    TotalAttStart = 3000,
    ClearRestoreHp = 3001,
    RestoreEffect = 3002,
    EquipAttRate = 3003,
    EquipHpRate = 3004,
    EquipAttackRate = 3005,
    LootLuckRate = 3006,
    GameExpRate = 3007,
    GameGoldRate = 3008,
    DropHpAddRate = 3009,
    ClearRestoreHpByRate = 3010,
    Revive = 3011,
    MonsterBulletSlow = 3012,
    MessionGoldAdd = 3013,
    MessionComplateRata = 3014,
    MessionTimeAddRate = 3015,
    LevelUpRestoreHp = 3016,
    End = 3017,
};

// How a type's reading is scaled by its rate partner.
struct AttRatePartner {
    AttType rate;
    bool inverted;  // a positive rate shrinks the value (reload time)
};

struct AttTypes {
    // The member name ("Attack"), or "" for a value the enumeration does not name.
    static std::string_view Name(AttType type);
    static bool IsMember(int32_t value) { return !Name(static_cast<AttType>(value)).empty(); }
    // The partner whose value scales this type, if it has one.
    static std::optional<AttRatePartner> RatePartner(AttType type);
    // v grows by v*r for r >= 0 and is divided by 1 - r for r < 0 (so it never turns negative).
    static float RateRule(float v, float r) { return r >= 0 ? v + v * r : v / (1 - r); }
    // The mirror rule: v grows by -v*r for r <= 0 and is divided by 1 + r for r > 0, so a positive
    // rate shortens the value.
    static float InvertedRateRule(float v, float r) { return r <= 0 ? v - v * r : v / (1 + r); }
};

}  // namespace game
