/*
 * Runs one timed attribute buff from creation to removal. Creat fills the bundle and picks the
 * anchor but changes nothing on the target; EffectStart pushes the bundle and hangs the effect
 * object, and Update undoes both when the time is up. The bundle is shared with the target's
 * attributes, and its address is what identifies it on removal, so m_data must stay the same
 * object while the buff runs.
 */
#include "combat/passive/DynamicAddAtt.h"

#include "PrefabData.pb.h"
#include "combat/base/ActorAnchor.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/base/CombatAssets.h"
#include "core/GameEntity.h"
#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace game {

std::unique_ptr<DynamicAddAtt> DynamicAddAtt::Creat(int id, ActorAttribute& att, AttType type, float value, int maxStacks,
                                                    float seconds, const std::string& effectName) {
    auto made = std::make_unique<DynamicAddAtt>(id, seconds);
    made->m_att = &att;
    made->m_data = std::make_shared<AttributeBuff>();
    made->m_data->AddAtt(type, value);
    made->m_maxAddCount = maxStacks;
    made->m_effectName = effectName;
    // The target's own object is the fallback when there is no entity, no anchor component or no
    // buff position.
    engine::SceneObject* anchor = &att.gameObject();
    if (GameEntity* e = att.GetGameEntity().Get())
        if (ActorAnchor* anchors = e->GetCom<ActorAnchor>())
            if (engine::Transform* buffPos = anchors->GetTransByAnchor(ActorAnchorType::BuffPos)) anchor = &buffPos->gameObject();
    made->m_buffAnchor = anchor;
    return made;
}

void DynamicAddAtt::EffectStart() {
    // Pushed before the checks on the effect object, so a missing name, template or anchor costs
    // only the visuals.
    if (ActorAttribute* att = m_att.Get()) att->AddBuffData(m_data);
    if (m_effectName.empty()) return;
    engine::SceneObject* anchor = m_buffAnchor.Get();
    auto tpl = CombatAssets::GetObject(ResLoader::EffectPack, ResLoader::MapPack, m_effectName);
    if (!tpl || !anchor) return;
    engine::SceneObject* eff = engine::PrefabInstantiator::Instantiate(*tpl, {}, engine::Quaternion::identity(), &anchor->transform());
    if (!eff) return;
    eff->transform().SetLocalPosition({});
    eff->transform().SetLocalRotation(engine::Quaternion::identity());
    eff->transform().SetLocalScale(engine::Vector3::one());
    m_eff = eff;
}

bool DynamicAddAtt::Update(float dt) {
    m_dt += dt;
    if (m_dt < maxDt) return true;
    if (ActorAttribute* att = m_att.Get()) att->RemoveAddBuffData(m_data.get());
    if (engine::SceneObject* eff = m_eff.Get()) engine::Destroy(eff);
    m_eff.Reset();
    return false;
}

void DynamicAddAtt::Overlap(DynamicEffectBase& newer) {
    // The lifetime restarts even when the stacks are full.
    m_dt = 0;
    if (m_addCount >= m_maxAddCount) return;
    // The count starts at 1 for the effect itself, so with 3 stacks of value 5 two overlaps raise
    // the bundle to 10 and 15, and a third only refreshes the time.
    if (auto* other = dynamic_cast<DynamicAddAtt*>(&newer)) m_data->atts.AddTable(other->m_data->atts);
    ++m_addCount;
}

}  // namespace game
