/*
 * Builds a range marker from an effect template of the actor and leaves its removal to a timer.
 * Show runs once, on the window's first frame, and sizes the marker by its range type. The
 * action's end does not remove it, since StopEffect is empty.
 */
#include "combat/presentation/ShowRange.h"

#include "PrefabData.pb.h"
#include "ShowRangeData.pb.h"
#include "combat/base/ActorAnchor.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "core/GameEntity.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/object/World.h"

namespace game {

void ShowRange::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::showRangeData);
    m_entity = state.GetGameEntity();
}

void ShowRange::UpdateEffect(int frame, float) {
    if (FrameState(*m_aeb, frame) == 0) Show();
}

void ShowRange::Show() {
    GameEntity* e = m_entity.Get();
    const ActorAnchor* anchors = e ? e->GetCom<ActorAnchor>() : nullptr;
    std::shared_ptr<const rec::PrefabData> tpl = anchors ? anchors->GetEffect(m_data->effectindex()) : nullptr;
    // A null template also covers a missing actor or missing anchors, so e can be used freely
    // below.
    if (!tpl) return;
    engine::Transform& parent = e->transform();
    engine::SceneObject* obj = engine::PrefabInstantiator::Instantiate(*tpl, parent.position(), parent.rotation(), &parent);
    if (!obj) return;
    engine::Transform& t = obj->transform();
    switch (m_data->rangetype()) {
        case rec::ShowRangeData::Rand: {
            const ActorAttribute* att = e->GetCom<ActorAttribute>();
            const float range = att ? att->GetAttribute(AttType::AttackRange) : 0;
            // An attack range of 6 scales the marker by 6 on each axis; without attributes the
            // range reads 0 and the scale falls back to 1.
            const float r = range > 0 ? range : 1;
            t.SetLocalPosition({0, kHeight, 0});
            t.SetLocalRotation(engine::Quaternion::identity());
            t.SetLocalScale({r, r, r});
            break;
        }
        case rec::ShowRangeData::Box:
            t.SetLocalPosition({0, kHeight, 0});
            t.SetLocalRotation(engine::Quaternion::identity());
            // Width goes on x and length on z, while the height stays at 1.
            t.SetLocalScale({m_data->whight(), 1, m_data->lenth()});
            break;
    }
    engine::Destroy(obj, m_data->showtime());
}

}  // namespace game
