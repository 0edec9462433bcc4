#pragma once
// One bundle of attribute values pushed onto an actor. Held by shared reference: its owner may
// change the values while it is pushed, and removal is by identity.
#include "combat/tables/AttTable.h"

namespace game {

class AttributeBuff {
public:
    // Adds the value to the bundle, inserting the type when absent.
    void AddAtt(AttType type, float value) { atts.Add(type, value); }

    AttTable atts;
};

}  // namespace game
