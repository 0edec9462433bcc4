/*
 * Spins an actor by carrying one look direction from frame to frame. The first frame of the window
 * computes it from StartDir, later frames turn the stored value, and the result goes to the body.
 * Later frames therefore build on the first: after Init the direction is zero until that frame has
 * run.
 */
#include "combat/movement/Rotate.h"

#include "RotateData.pb.h"
#include "combat/bodies/ActorPhysics.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "combat/movement/MoveMath.h"
#include "core/GameEntity.h"

namespace game {

void Rotate::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::rotateData);
    m_entity = state.GetGameEntity();
    GameEntity* e = m_entity.Get();
    m_ai = move::AiOf(e);
    m_body = e ? e->GetCom<ActorPhysics>() : nullptr;
    m_lookdir = {};
}

engine::Vector3 Rotate::StartDir() const {
    const GameEntity* e = m_entity.Get();
    const ActorPhysics* body = m_body.Get();
    if (!e || !body) return {};
    switch (m_data->starttype()) {
        case rec::RotateData::Anim: {
            engine::Vector3 dir = e->transform().forward();
            // A target overrides the actor's own forward. Flattening below drops the height
            // difference, so a higher or lower target does not tilt the look.
            if (const GameEntity* target = move::TargetOf(m_ai)) dir = target->transform().position() - move::BodyPosition(*body);
            return move::Flat(dir).normalized();
        }
        case rec::RotateData::World: return engine::Vector3::forward();
        case rec::RotateData::Local: return e->transform().forward();
        default: return {};
    }
}

void Rotate::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs < 0 || fs > 2) return;
    ActorPhysics* body = m_body.Get();
    if (!body) return;
    // The added turn is per authored frame, not per second: start 30 and speed 5 give 30, 35, 40
    // degrees.
    m_lookdir = fs == 0 ? move::Turn(StartDir(), m_data->startvalue()) : move::Turn(m_lookdir, m_data->addspeed());
    body->SetLookVector(m_lookdir);
}

}  // namespace game
