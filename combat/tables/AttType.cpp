/*
 * Answers two questions about an attribute type: what its name is, and which other type holds the
 * rate that scales it. Both are plain switches without state. Name also decides membership, since
 * IsMember tests for a non-empty name and AttTable::FromRecord warns about keys that fail it.
 * RatePartner returns only the pairing; the arithmetic is left to RateRule and InvertedRateRule.
 */
#include "combat/tables/AttType.h"

namespace game {

// The views point at string literals, so they stay valid for the whole run. The switch has no
// default, which lets a compiler warn when a new member has no case; without one, IsMember would
// call that member unknown.
std::string_view AttTypes::Name(AttType type) {
    switch (type) {
        // Range markers have names too, so IsMember(0) is true although no table is meant to hold
        // a value for it.
        case AttType::ActorAttStart: return "ActorAttStart";
        case AttType::Attack: return "Attack";
        case AttType::AttackSpeed: return "AttackSpeed";
        case AttType::Crit: return "Crit";
        case AttType::CritDmg: return "CritDmg";
        case AttType::AttackRange: return "AttackRange";
        case AttType::BossAttackRate: return "BossAttackRate";
        case AttType::NormalAttackRate: return "NormalAttackRate";
        case AttType::AttackReturnBlood: return "AttackReturnBlood";
        case AttType::HitPower: return "HitPower";
        case AttType::BulletDestroyDamage: return "BulletDestroyDamage";
        case AttType::BulletDamageCount: return "BulletDamageCount";
        case AttType::BulletDamageFrame: return "BulletDamageFrame";
        case AttType::BulletCollisionCount: return "BulletCollisionCount";
        case AttType::DamageAddDamage: return "DamageAddDamage";
        case AttType::ActorAttEnd: return "ActorAttEnd";
        // The numbers jump from 15 to 300 here. A key in the gap, such as 16, matches no case and
        // counts as unknown.
        case AttType::ActorDefanceStart: return "ActorDefanceStart";
        case AttType::Hp: return "Hp";
        case AttType::Shield: return "Shield";
        case AttType::MoveSpeed: return "MoveSpeed";
        case AttType::Dodge: return "Dodge";
        case AttType::DamageReduction: return "DamageReduction";
        case AttType::DamageIncrease: return "DamageIncrease";
        case AttType::ArmorDamageReduction: return "ArmorDamageReduction";
        case AttType::Immune: return "Immune";
        case AttType::RateBuffStart: return "RateBuffStart";
        // The four rates from here to MoveSpeedAddRate are partners in RatePartner; DamageAddRate
        // is not, so code that wants it must read it by itself.
        case AttType::AttackAddRate: return "AttackAddRate";
        case AttType::HpAddRate: return "HpAddRate";
        case AttType::ShieldAddRate: return "ShieldAddRate";
        case AttType::MoveSpeedAddRate: return "MoveSpeedAddRate";
        case AttType::DamageAddRate: return "DamageAddRate";
        case AttType::ActorTalentStart: return "ActorTalentStart";
        case AttType::DualWeapon: return "DualWeapon";
        case AttType::HpDamage: return "HpDamage";
        case AttType::RestoreHp5: return "RestoreHp5";
        case AttType::BeHitExplor: return "BeHitExplor";
        case AttType::BulletExplor: return "BulletExplor";
        case AttType::ForwardBullet: return "ForwardBullet";
        case AttType::SlantBullet: return "SlantBullet";
        case AttType::TrackingMissile5Second: return "TrackingMissile5Second";
        case AttType::BulletTracking: return "BulletTracking";
        case AttType::BeHitAddDamage: return "BeHitAddDamage";
        case AttType::Shield30Second: return "Shield30Second";
        case AttType::BurstCritDamageAdd: return "BurstCritDamageAdd";
        case AttType::BurstRestoreHp: return "BurstRestoreHp";
        case AttType::EnergyAddRate: return "EnergyAddRate";
        case AttType::BurstTimeRate: return "BurstTimeRate";
        case AttType::AutoAddEnergy: return "AutoAddEnergy";
        case AttType::EnergySkillCoolDown: return "EnergySkillCoolDown";
        case AttType::WeaponAttStart: return "WeaponAttStart";
        case AttType::WeaponDamage: return "WeaponDamage";
        case AttType::WeaponSpeed: return "WeaponSpeed";
        case AttType::RiseTime: return "RiseTime";
        case AttType::ClipNumber: return "ClipNumber";
        case AttType::ShootRange: return "ShootRange";
        case AttType::BulletSpeed: return "BulletSpeed";
        case AttType::BulletSize: return "BulletSize";
        case AttType::DownTime: return "DownTime";
        case AttType::BulletTime: return "BulletTime";
        case AttType::ReloadSpeed: return "ReloadSpeed";
        case AttType::BulletNumber: return "BulletNumber";
        case AttType::AimingRange: return "AimingRange";
        case AttType::ShootDeviation: return "ShootDeviation";
        case AttType::WeaponRateBuffStart: return "WeaponRateBuffStart";
        // This rate and the next two scale ClipNumber, ReloadSpeed and BulletSpeed, the last two
        // in the opposite order to their partners' numbers.
        case AttType::ClipNumberAddRate: return "ClipNumberAddRate";
        case AttType::ReloadSpeedAddRate: return "ReloadSpeedAddRate";
        case AttType::BulletSpeedRate: return "BulletSpeedRate";
        case AttType::WeaponAddEnd: return "WeaponAddEnd";
        case AttType::TotalAttStart: return "TotalAttStart";
        case AttType::ClearRestoreHp: return "ClearRestoreHp";
        case AttType::RestoreEffect: return "RestoreEffect";
        case AttType::EquipAttRate: return "EquipAttRate";
        case AttType::EquipHpRate: return "EquipHpRate";
        case AttType::EquipAttackRate: return "EquipAttackRate";
        case AttType::LootLuckRate: return "LootLuckRate";
        case AttType::GameExpRate: return "GameExpRate";
        case AttType::GameGoldRate: return "GameGoldRate";
        case AttType::DropHpAddRate: return "DropHpAddRate";
        case AttType::ClearRestoreHpByRate: return "ClearRestoreHpByRate";
        case AttType::Revive: return "Revive";
        case AttType::MonsterBulletSlow: return "MonsterBulletSlow";
        // The text repeats the member's spelling exactly. Renaming a member forces a change to the
        // case label but not to the string, so the string must be updated by hand.
        case AttType::MessionGoldAdd: return "MessionGoldAdd";
        case AttType::MessionComplateRata: return "MessionComplateRata";
        case AttType::MessionTimeAddRate: return "MessionTimeAddRate";
        case AttType::LevelUpRestoreHp: return "LevelUpRestoreHp";
        // The highest named value, 3017; 3018 and above are unknown.
        case AttType::End: return "End";
    }
    // Reached by values outside the enumeration. The fixed 32-bit base type makes casting such a
    // number legal, so this is an ordinary path, not an error.
    return {};
}

// No rate listed here has a partner of its own, so one lookup is enough and there are no chains to
// follow.
std::optional<AttRatePartner> AttTypes::RatePartner(AttType type) {
    switch (type) {
        // With the plain rule an Attack of 100 becomes 120 at rate 0.2, and 100 / 1.25 = 80 at
        // rate -0.25.
        case AttType::Attack: return AttRatePartner{AttType::AttackAddRate, false};
        case AttType::Hp: return AttRatePartner{AttType::HpAddRate, false};
        case AttType::Shield: return AttRatePartner{AttType::ShieldAddRate, false};
        case AttType::MoveSpeed: return AttRatePartner{AttType::MoveSpeedAddRate, false};
        case AttType::ClipNumber: return AttRatePartner{AttType::ClipNumberAddRate, false};
        case AttType::BulletSpeed: return AttRatePartner{AttType::BulletSpeedRate, false};
        // The only inverted pair, because a better reload rate must shorten the time: 2 at rate
        // 0.25 becomes 2 / 1.25 = 1.6, and at rate -0.5 it grows to 3.
        case AttType::ReloadSpeed: return AttRatePartner{AttType::ReloadSpeedAddRate, true};
        // No partner means the value is used unscaled; this covers the rates themselves, the
        // markers and unknown numbers.
        default: return std::nullopt;
    }
}

}  // namespace game
