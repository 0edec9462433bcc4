#pragma once
// Marks an object of a scene template as ground the navigation mesh is built from: its box
// collider or its mesh becomes a build source with the tag's area. Authored on the template
// (class name "NavScoursTag"); the map collects the tags under its scene item.
#include <optional>

#include "engine/nav/NavMeshBuildSource.h"
#include "engine/object/Component.h"

namespace game {

class NavScoursTag : public engine::Component {
public:
    enum class NavSoursType : int { BoxCollider = 0, Mesh = 1 };

    NavSoursType navSoursType = NavSoursType::BoxCollider;
    int area = engine::NavArea::kWalkable;

    // BoxCollider: a box of the collider's size at its centre in world space, with the object's
    // world rotation and scale. Mesh: the renderer's mesh placed by the object's local-to-world
    // pose. Nothing (logged) when the object lacks the collider or mesh its type needs.
    std::optional<engine::NavMeshBuildSource> GetNavSource() const;
};

}  // namespace game
