#pragma once
// The object templates and physics materials that combat places at run time (bullet bodies, hit
// and blast effects, weapon models, gauges), read once per name and kept for the process, misses
// too, so a hit never reads an asset and a missing asset is reported once.
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"

namespace rec {
class PrefabData;
}

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class CombatAssets {
public:
    // The template resname of the pack; null for an empty name, or (with one warning line per
    // name) when the asset is missing.
    static std::shared_ptr<const rec::PrefabData> GetObject(const std::string& pack, const std::string& group,
                                                            const std::string& resname);
    // The physics material asset resname + ".physicMaterial" of the bullet pack; nothing for an
    // empty name, or (with one warning line) when it is missing.
    static std::optional<engine::PhysicMaterial> GetPhysicMaterial(const std::string& resname);
    // Places a copy of tpl at the pose and destroys it seconds later; null without a template.
    static engine::SceneObject* PlaceTimed(const rec::PrefabData* tpl, engine::Vector3 pos, engine::Quaternion rot,
                                           float seconds);
    // The rotation looking along dir, or along world forward when dir is (nearly) zero.
    static engine::Quaternion LookAlong(engine::Vector3 dir);
    // Tests: forgets everything read.
    static void ClearCaches();
};

}  // namespace game
