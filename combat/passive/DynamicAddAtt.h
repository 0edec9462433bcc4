#pragma once
// A timed, stacking attribute bundle with an optional effect object hung at the target's buff
// anchor. While it runs its bundle is pushed on the target's attributes; a refresh restarts its
// lifetime and adds the newer bundle's values while below the most stacks.
#include <memory>
#include <string>

#include "combat/tables/AttType.h"
#include "combat/tables/AttributeBuff.h"
#include "combat/passive/DynamicEffectBase.h"
#include "engine/object/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class ActorAttribute;

class DynamicAddAtt : public DynamicEffectBase {
public:
    // A bundle holding (type, value) for `seconds` on att, keyed by id.
    static std::unique_ptr<DynamicAddAtt> Creat(int id, ActorAttribute& att, AttType type, float value, int maxStacks,
                                                float seconds, const std::string& effectName);

    DynamicAddAtt(int id, float seconds) : DynamicEffectBase(id, seconds) {}
    // Pushes the bundle; places the effect object under the buff anchor when its template exists.
    void EffectStart() override;
    // Alive while lived < lifetime; at the end the bundle leaves the attributes and the effect
    // object is destroyed.
    bool Update(float dt) override;
    void Overlap(DynamicEffectBase& newer) override;

    const AttributeBuff& Data() const { return *m_data; }
    int AddCount() const { return m_addCount; }
    engine::SceneObject* Effect() const { return m_eff.Get(); }

private:
    engine::Ref<ActorAttribute> m_att;
    engine::Ref<engine::SceneObject> m_buffAnchor;
    std::shared_ptr<AttributeBuff> m_data;
    engine::Ref<engine::SceneObject> m_eff;
    int m_maxAddCount = 1;
    int m_addCount = 1;
    std::string m_effectName;
};

}  // namespace game
