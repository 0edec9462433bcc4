#pragma once
// Attribute bonuses held on the actor for the window, from the record's paired arrays.
#include "AddBuffData.pb.h"
#include "combat/presentation/BuffWindowEffect.h"

namespace game {

class AddBuff : public BuffWindowEffect<rec::AddBuffData, rec::addBuffData> {};

}  // namespace game
