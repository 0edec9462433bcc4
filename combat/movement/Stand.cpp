#include "combat/movement/Stand.h"

#include "StandData.pb.h"

namespace game {

void Stand::Init(const rec::ActionEffectBase& aeb, StateBase&) {
    // The record has no fields; reading it links its type in, so that content can name it.
    (void)aeb.GetExtension(rec::standData);
}

}  // namespace game
