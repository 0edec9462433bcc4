/*
 * Reads neither record nor state, so it overrides no Init.
 */
#include "combat/actors/triggers/ImmediatelyTrigger.h"

namespace game {

bool ImmediatelyTrigger::IsTrigger() {
    return true;
}

}  // namespace game
