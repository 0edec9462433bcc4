/*
 * Turns an effect kind into its member name through one switch, for use in messages such as the
 * warning about a kind without a class. It holds no state, and the returned views point at string
 * literals, so they stay valid for the whole program.
 */
#include "combat/actors/ActionEffectType.h"

namespace game {

std::string_view ActionEffectTypeName(ActionEffectType type) {
    // There is no default case, which lets a compiler with switch warnings on report a member
    // added to the enum but not here.
    switch (type) {
        case ActionEffectType::PlayAnim: return "PlayAnim";
        case ActionEffectType::Move: return "Move";
        case ActionEffectType::PlayEffect: return "PlayEffect";
        case ActionEffectType::PlaySound: return "PlaySound";
        case ActionEffectType::Stand: return "Stand";
        case ActionEffectType::Reload: return "Reload";
        case ActionEffectType::PlayWeaponEffect: return "PlayWeaponEffect";
        case ActionEffectType::ActionScale: return "ActionScale";
        case ActionEffectType::Look: return "Look";
        case ActionEffectType::ShootGunBullets: return "ShootGunBullets";
        case ActionEffectType::FollowTarget: return "FollowTarget";
        case ActionEffectType::AddLife: return "AddLife";
        case ActionEffectType::Attack: return "Attack";
        case ActionEffectType::Destroy: return "Destroy";
        case ActionEffectType::ShowRange: return "ShowRange";
        case ActionEffectType::ShootBullets: return "ShootBullets";
        case ActionEffectType::AimingTarget: return "AimingTarget";
        case ActionEffectType::ScreenShake: return "ScreenShake";
        case ActionEffectType::DirMove: return "DirMove";
        case ActionEffectType::CantHitMove: return "CantHitMove";
        case ActionEffectType::TimeScale: return "TimeScale";
        case ActionEffectType::AddCameraTarget: return "AddCameraTarget";
        case ActionEffectType::Rotate: return "Rotate";
        case ActionEffectType::Summon: return "Summon";
        case ActionEffectType::ShootParabola: return "ShootParabola";
        case ActionEffectType::ShowUIInfor: return "ShowUIInfor";
        case ActionEffectType::ImmunityDamage: return "ImmunityDamage";
        case ActionEffectType::SummonSkyBullet: return "SummonSkyBullet";
        case ActionEffectType::FlyToSky: return "FlyToSky";
        case ActionEffectType::AddBuff: return "AddBuff";
        case ActionEffectType::ConsumeEnergy: return "ConsumeEnergy";
        case ActionEffectType::ActorBurst: return "ActorBurst";
        // Spelled exactly as the enum member, so one search finds both the logged text and the
        // code.
        case ActionEffectType::ActorBrustStart: return "ActorBrustStart";
        case ActionEffectType::StopGameSystem: return "StopGameSystem";
        case ActionEffectType::PlayerImmunityDamage: return "PlayerImmunityDamage";
        case ActionEffectType::LookAtScreen: return "LookAtScreen";
        case ActionEffectType::RandomMove: return "RandomMove";
        case ActionEffectType::AutoMove: return "AutoMove";
        case ActionEffectType::MonsterSplit: return "MonsterSplit";
        case ActionEffectType::ShootParabolaGroup: return "ShootParabolaGroup";
        // End has a name although it can have no class, so a record with kind 40 is reported as
        // "kind 40 (End)".
        case ActionEffectType::End: return "End";
    }
    // Reached by values that name no member, such as -1 or 41, which the enum can hold because its
    // underlying type is int. The empty view lets the caller leave the name out of its message.
    return {};
}

}  // namespace game
