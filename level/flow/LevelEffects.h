#pragma once
// Short-lived effects of the level flow: an effect template of the effect pack placed at a point
// or under a parent and destroyed after kSeconds. A missing template shows nothing (the loader
// reports it once).
#include <memory>
#include <string>

#include "engine/math/Vector3.h"

namespace rec {
class PrefabData;
}

namespace engine {
class Transform;
}

namespace game {

class LevelEffects {
public:
    static constexpr float kSeconds = 2;
    // The named effect at a world point.
    static void ShowAt(const std::string& name, engine::Vector3 pos);
    // The template as a child of parent at its local origin.
    static void ShowUnder(const rec::PrefabData* tpl, engine::Transform& parent);
};

}  // namespace game
