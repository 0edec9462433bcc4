/*
 * Converts one tagged object into a navigation build source, as a box or as a copy of its mesh.
 * Both forms carry the tag's area and the object's world rotation and scale, but a box is placed
 * at its collider's centre and a mesh at the object's origin. An object without the needed part
 * yields a logged warning and no source, which the collecting code skips.
 */
#include "level/mapstate/NavScoursTag.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace game {

std::optional<engine::NavMeshBuildSource> NavScoursTag::GetNavSource() const {
    const engine::SceneObject& obj = gameObject();
    const engine::Transform& t = obj.transform();
    engine::NavMeshBuildSource source;
    source.area = area;
    if (navSoursType == NavSoursType::BoxCollider) {
        const engine::BoxCollider* box = obj.GetComponent<engine::BoxCollider>();
        if (!box) {
            engine::LogWarning("NavScoursTag on \"" + obj.name() + "\": no box collider; not a navigation source");
            return std::nullopt;
        }
        source.shape = engine::NavMeshBuildSource::Shape::Box;
        source.size = box->size();
        source.position = box->WorldCenter();
        source.rotation = t.rotation();
        source.scale = t.lossyScale();
        return source;
    }
    const engine::MeshRenderer* renderer = obj.GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->mesh()) {
        engine::LogWarning("NavScoursTag on \"" + obj.name() + "\": no mesh; not a navigation source");
        return std::nullopt;
    }
    // Reached for every type other than BoxCollider. Vertices are copied in mesh space, so the
    // position, rotation and scale set here must go with them.
    source.shape = engine::NavMeshBuildSource::Shape::Mesh;
    source.position = t.position();
    source.rotation = t.rotation();
    source.scale = t.lossyScale();
    const engine::Mesh& mesh = *renderer->mesh();
    source.vertices.reserve(mesh.vertices().size());
    for (const engine::MeshVertex& v : mesh.vertices()) source.vertices.push_back(v.position);
    source.indices.assign(mesh.indices().begin(), mesh.indices().end());
    return source;
}

}  // namespace game
