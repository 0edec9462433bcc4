#pragma once
// One queued hit, resolved after the physics step of the logic step in which it was queued.
#include <memory>
#include <vector>

#include "core/EntityGroupType.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class AttTable;  // the attacker's attribute table, shared with whoever handed it over

struct DamagePair {
    std::vector<int> damagelist;  // damage effect ids to apply
    std::shared_ptr<const AttTable> attdata;
    EntityGroupType acttackGroup = EntityGroupType::Null;
    engine::Ref<engine::Component> hit;  // the life component hit; null for area effects
    engine::Vector3 pos;
    engine::Vector3 dir;  // zero for contact damage
};

}  // namespace game
