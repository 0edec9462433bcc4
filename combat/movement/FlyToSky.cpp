/*
 * Carries an actor through a leap by writing its transform directly while its physics component is
 * removed. FrameState picks the phase: TakeOff records the starting point, Hover derives the
 * height from the frame number, and Land places the actor and creates a body. m_bodyTaken ties
 * these to StopEffect, which lands the actor only if a removed body has not yet been dealt with.
 */
#include "combat/movement/FlyToSky.h"

#include "EntityData.pb.h"
#include "FlyToSkyData.pb.h"
#include "combat/base/CombatLog.h"
#include "combat/base/FrameState.h"
#include "combat/actors/IAiTarget.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/StateBase.h"
#include "combat/movement/VolleyAim.h"
#include "core/GameEntity.h"
#include "core/IGameCom.h"

namespace game {
namespace {

// The body record of the entity's template, or null.
const rec::ComData* BodyRecord(const GameEntity& e) {
    // The returned pointer refers into the entity's own template data, so it must not outlive that
    // data.
    if (!e.EntityData) return nullptr;
    for (const rec::ComDataEntry& entry : e.EntityData->comdatas())
        if (entry.key() == static_cast<int>(GameComType::ActorPhysics)) return &entry.value();
    return nullptr;
}

}  // namespace

void FlyToSky::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::flyToSkyData);
    m_entity = state.GetGameEntity();
    m_flyEndFrame = aeb.startfram() + m_data->toskyfram();
    m_downStartFrame = aeb.endfram() - m_data->toskyfram();
    m_showWarningFrame = m_data->warningframe();
    // A window of 10 to 30 with 8 rise frames gives 18 and 22. With 12 frames the marks would
    // cross at 22 and 18, so they become 10 and 30, and frames 11 to 29 all take the hanging
    // branch of Hover.
    if (m_downStartFrame < m_flyEndFrame) {
        m_flyEndFrame = aeb.startfram();
        m_downStartFrame = aeb.endfram();
    }
    const GameEntity* e = m_entity.Get();
    m_flypos = m_downpos = m_groundPos = e ? e->transform().position() : engine::Vector3{};
    m_bodyTaken = false;
}

void FlyToSky::UpdateEffect(int frame, float) {
    GameEntity* e = m_entity.Get();
    if (!e) return;
    switch (FrameState(*m_aeb, frame)) {
        case 0: TakeOff(*e); break;
        case 1: Hover(*e, frame); break;
        case 2: Land(*e, m_downpos); break;
        default: break;
    }
}

void FlyToSky::StopEffect() {
    GameEntity* e = m_entity.Get();
    if (!m_bodyTaken || !e) return;
    // A dead actor stays without a body: a body would make it a target and a pusher again.
    if (const LifeAttribute* life = e->GetCom<LifeAttribute>(); life && life->IsDead) return;
    Land(*e, m_groundPos);
}

void FlyToSky::TakeOff(GameEntity& e) {
    // The flag is set only when there was a body to remove, so an actor that had none is not given
    // one by StopEffect.
    if (e.GetGameCom(GameComType::ActorPhysics)) {
        e.RemoveGameCom(GameComType::ActorPhysics);
        m_bodyTaken = true;
    }
    m_flypos = m_downpos = m_groundPos = e.transform().position();
}

void FlyToSky::Hover(GameEntity& e, int frame) {
    const int start = m_aeb->startfram(), end = m_aeb->endfram();
    const float height = m_data->height();
    float h = height;
    engine::Vector3 base = m_downpos;
    // The divisors are never zero: a frame inside the window that reaches either branch lies
    // strictly after the start (so fly end > start) or strictly before the end (fall start < end).
    if (frame <= m_flyEndFrame) {
        // With a start of 10, a fly end of 18 and a height of 4, frame 14 gives 4 * 4 / 8 = 2.
        h = height * static_cast<float>(frame - start) / static_cast<float>(m_flyEndFrame - start);
        base = m_flypos;
    } else if (frame < m_downStartFrame) {
        // The match is on the frame number itself, not on an offset from the start. If no hanging
        // frame matches, m_downpos keeps the take-off point and the actor falls back there.
        if (frame == m_showWarningFrame) ChooseLandingPoint(e);
        base = m_downpos;
    } else {
        // The base is still m_downpos here. With a fall from 22 to 30, frame 26 is at half height.
        h = height * static_cast<float>(end - frame) / static_cast<float>(end - m_downStartFrame);
    }
    m_groundPos = base;
    e.transform().SetPosition(base + engine::Vector3{0, h, 0});
}

void FlyToSky::ChooseLandingPoint(GameEntity& e) {
    m_downpos = m_flypos;
    if (IAiTarget* ai = VolleyAim::Ai(e))
        if (const GameEntity* target = ai->GetTarget().Get()) m_downpos = target->transform().position();
    if (m_data->showwarning())
        VolleyAim::ShowWarning(e, m_data->rangeindex(), m_data->rangeradius(), m_downpos, m_data->warningtime());
}

void FlyToSky::Land(GameEntity& e, engine::Vector3 pos) {
    e.transform().SetPosition(pos);
    m_groundPos = pos;
    // Cleared before the early returns below, so a later StopEffect does not land the actor a
    // second time.
    m_bodyTaken = false;
    if (e.GetGameCom(GameComType::ActorPhysics)) return;  // it kept or regained one: never start a body twice
    const rec::ComData* record = BodyRecord(e);
    if (!record) {
        CombatLog::WarnOnce("leap of " + e.gameObject().name() + ": its template has no body record; it lands without a body");
        return;
    }
    if (IGameCom* body = GameEntity::CreatGameCom(e, GameComType::ActorPhysics, record)) body->GameComStart();
}

}  // namespace game
