#pragma once
// One pending bullet of a sky strike: made once delayTime seconds of game time have passed,
// counted in logic steps by the game root's single-action list. It outlives the effect and the
// caster; a shooting anchor that is gone by then is simply none.
#include <memory>

#include "combat/tables/BulletDataConfig.h"
#include "core/EntityGroupType.h"
#include "core/ISingleAction.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class AttTable;

class DelayShoot : public ISingleAction {
public:
    DelayShoot() = default;
    void StepUpdate(float dt) override;
    bool IsEnd() const override { return m_isEnd; }
    void SetIsEnd(bool end) { m_isEnd = end; }

    BulletRecord bulletData;
    std::shared_ptr<const AttTable> attackdata;
    engine::Ref<engine::SceneObject> parat;
    engine::Vector3 pos;
    engine::Quaternion rot;
    engine::Vector3 shootvp;
    float lifetime = 0;
    EntityGroupType group = EntityGroupType::Null;
    float delayTime = 0;  // seconds

private:
    bool m_isEnd = false;
    float m_delay = 0;
};

}  // namespace game
