/*
 * Plays one clip per window through GameSound and decides who ends it. The first frame picks the
 * clip and the anchor from the actor or its current weapon, then either hands the source to a
 * timed destroy or keeps it in m_audio. StopKept ends a kept source at the end frame, at the
 * action's end or before a new one starts.
 */
#include "combat/presentation/PlaySound.h"

#include "PlaySoundData.pb.h"
#include "combat/actors/StateBase.h"
#include "combat/base/ActorAnchor.h"
#include "combat/actors/AttackLayerMask.h"
#include "combat/base/FrameState.h"
#include "combat/presentation/EffectLifetime.h"
#include "combat/actors/ActorWeapon.h"
#include "combat/weapons/Weapon.h"
#include "core/GameEntity.h"
#include "core/GameSound.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace game {

void PlaySound::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::playSoundData);
    m_entity = state.GetGameEntity();
    m_audio = nullptr;
}

void PlaySound::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs == 0)
        Play();
    else if (fs == 2)
        StopKept();
}

void PlaySound::Play() {
    GameEntity* e = m_entity.Get();
    if (!e) return;
    const auto anchorType = static_cast<ActorAnchorType>(m_data->actoranchortype());
    engine::Transform* anchor = nullptr;
    GameSound::Clip clip;
    if (m_data->playeffecttype() == rec::PlayEffectData::Actor) {
        anchor = AttackLayerMask::GetAttackTrans(e, anchorType);
        const ActorAnchor* anchors = e->GetCom<ActorAnchor>();
        clip = anchors ? anchors->GetSound(m_data->actorsoundindex()) : nullptr;
    } else {
        const ActorWeapon* weapons = e->GetCom<ActorWeapon>();
        const Weapon* weapon = weapons ? weapons->GetCurrectWeapon() : nullptr;
        if (!weapon) return;
        anchor = weapon->GetWeaponAnchor(m_data->weaponindex(), anchorType);
        clip = weapon->GetWeaponSound(m_data->weaponsoundtype());
    }
    if (!clip || !anchor) return;
    // Runs only once a clip and an anchor are found, so a failed start does not silence the sound
    // already kept.
    StopKept();
    engine::AudioSource* src = GameSound::GetIns().PlaySound(clip, anchor->position(), 1, kPlaySeconds);
    if (!src) return;
    if (m_data->isanchortoanchor()) src->transform().SetParent(anchor, true);
    // The 1 to 3 second lifetimes all fall below kPlaySeconds, so for these the timer here ends
    // the copy first. A timed source stays out of m_audio, and StopKept cannot reach it.
    const float seconds = EffectLifetimeSeconds(m_data->effectremovetype());
    if (seconds > 0)
        engine::Destroy(&src->gameObject(), seconds);
    else
        m_audio = src;
}

void PlaySound::StopKept() {
    // The source can be gone before the window ends, so the reference is checked before use.
    if (engine::AudioSource* src = m_audio.Get()) {
        src->Stop();
        engine::Destroy(&src->gameObject());
    }
    m_audio = nullptr;
}

}  // namespace game
