#pragma once
// Builds scene objects from an object template (rec::PrefabData). The tree of nodes becomes one
// scene object per node; what a node carries beyond its pose (mesh, material, colliders, body,
// animator, particles, trail, light) is turned into components by part handlers that the engine
// modules register here. The built objects belong to their scene like any other.
#include <functional>
#include <string>
#include <string_view>

#include "PrefabData.pb.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace engine {

class PrefabInstantiator {
public:
    using PartHandler = std::function<void(SceneObject&, const rec::PrefabNode&)>;
    // The layer number of a layer name; negative for a name it does not know.
    using LayerResolver = std::function<int(std::string_view layerName)>;

    // Builds the template. The root is placed at the world pose (pos, rot), taking only its scale
    // from the record; every other node takes its local pose from the record. With a parent the
    // root becomes its last child, otherwise a top-level object of the current scene. Each node
    // gets its name, scale, tag, layer and active flag; children keep the record's order.
    // Then, with the whole tree built, every registered handler runs over every node (handlers in
    // registration order, nodes depth first in record order), then the nodes' component parts are
    // added by class name. The tree is activated last, so components see the finished tree when
    // they wake.
    static SceneObject* Instantiate(const rec::PrefabData& prefab, Vector3 pos, Quaternion rot,
                                    Transform* parent = nullptr);

    // Adds a part handler. Registering a name again replaces that handler in its place.
    static void RegisterPart(std::string name, PartHandler handler);
    // Maps layer names to numbers (physics registers it). Without one, or for a name it does not
    // know (logged), a node is on layer 0; an empty name is always layer 0.
    static void SetLayerResolver(LayerResolver resolver);

    // Tests: forgets every handler and the layer resolver.
    static void Reset();
};

}  // namespace engine
