/*
 * Turns an attribute type into the periodic passive that carries it out, already bound to its
 * entity. A type without a case here yields null, so a caller has to test the result; a new kind
 * of passive needs its own case.
 */
#include "combat/passive/PassiveEffectBase.h"

#include "combat/passive/AutoAddEnergy.h"
#include "combat/passive/RestoreHp5.h"
#include "combat/passive/Shield30Second.h"
#include "combat/passive/TrackingMissile5Second.h"

namespace game {

std::shared_ptr<PassiveEffectBase> PassiveEffectBase::Creat(AttType type, GameEntity& entity) {
    std::shared_ptr<PassiveEffectBase> made;
    switch (type) {
        case AttType::RestoreHp5: made = std::make_shared<RestoreHp5>(); break;
        case AttType::TrackingMissile5Second: made = std::make_shared<TrackingMissile5Second>(); break;
        case AttType::Shield30Second: made = std::make_shared<Shield30Second>(); break;
        case AttType::AutoAddEnergy: made = std::make_shared<AutoAddEnergy>(); break;
        default: return nullptr;
    }
    made->Init(entity);
    return made;
}

}  // namespace game
