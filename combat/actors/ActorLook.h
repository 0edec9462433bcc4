#pragma once
// What an actor's model wears, from its faction and rank rather than its kind, so any monster
// template looks right without work of its own: a paint colour per rank (per faction for heroes
// and allies) and a size per rank (bosses larger, summons smaller). Parts of a model whose
// material carries the float "_Paint" (1) take the paint, shaded by their own authored colour;
// a model without such parts has every lit part blended half way towards the paint.
#include "combat/base/MonsterPower.h"
#include "core/EntityGroupType.h"
#include "engine/math/Color.h"

namespace engine {
class SceneObject;
}

namespace game {

class ActorLook {
public:
    struct Look {
        engine::Color paint;
        float scale = 1;
    };
    static constexpr const char* kPaintProperty = "_Paint";

    static Look For(EntityGroupType group, MonsterPower rank);
    // Paints and sizes the model (its root scale is multiplied, so call it once per model).
    static void Apply(engine::SceneObject& model, EntityGroupType group, MonsterPower rank);
};

}  // namespace game
