#include "engine/assets/PrefabInstantiator.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/ComponentRegistry.h"

namespace engine {
namespace {
struct Part {
    std::string name;
    PrefabInstantiator::PartHandler handler;
};

struct Registry {
    // Shared entries: an instantiation walks its own copy of the list, so a handler may register
    // parts (or instantiate another template) without disturbing the walk.
    std::vector<std::shared_ptr<const Part>> parts;
    PrefabInstantiator::LayerResolver layerResolver;
};

Registry& registry() {
    static Registry r;
    return r;
}

struct Built {
    SceneObject* object;
    const rec::PrefabNode* node;
};

Vector3 ToVector(const rec::WVector3& v) { return {v.x(), v.y(), v.z()}; }

int ResolveLayer(const rec::PrefabNode& node) {
    if (node.layer().empty()) return 0;
    const PrefabInstantiator::LayerResolver& resolve = registry().layerResolver;
    int layer = resolve ? resolve(node.layer()) : 0;
    if (layer < 0) {
        LogWarning("prefab node " + node.name() + ": unknown layer " + node.layer() + ", using layer 0");
        return 0;
    }
    return layer;
}

// Name, scale, tag and layer; the pose is set by the caller.
void Configure(SceneObject& obj, const rec::PrefabNode& node) {
    obj.transform().SetLocalScale(node.has_scale() ? ToVector(node.scale()) : Vector3::one());
    obj.SetTag(node.tag());
    obj.SetLayer(ResolveLayer(node));
}

void BuildChildren(SceneObject& obj, const rec::PrefabNode& node, std::vector<Built>& built) {
    for (const rec::PrefabNode& childNode : node.children()) {
        SceneObject* child = SceneObject::CreateChild(childNode.name(), obj.transform());
        Configure(*child, childNode);
        child->SetActive(childNode.active());  // nothing wakes yet: the root is still inactive
        child->transform().SetLocalPosition(ToVector(childNode.position()));
        child->transform().SetLocalRotation(Quaternion::Euler(ToVector(childNode.euler())));
        built.push_back({child, &childNode});
        BuildChildren(*child, childNode, built);
    }
}

void AddComponentParts(const Built& b) {
    for (const rec::ComponentPart& part : b.node->components()) {
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(part.classname());
        if (!entry) {
            LogError("prefab node " + b.node->name() + ": no component class named '" + part.classname() +
                     "', skipped");
            continue;
        }
        entry->create(*b.object);
    }
}
}  // namespace

SceneObject* PrefabInstantiator::Instantiate(const rec::PrefabData& prefab, Vector3 pos, Quaternion rot,
                                             Transform* parent) {
    const rec::PrefabNode& rootNode = prefab.root();
    SceneObject* root = parent ? SceneObject::CreateChild(rootNode.name(), *parent) : SceneObject::Create(rootNode.name());
    // The root stays inactive until the whole tree and its parts exist, so no component wakes
    // before its siblings are there.
    root->SetActive(false);
    Configure(*root, rootNode);
    root->transform().SetPositionAndRotation(pos, rot);

    std::vector<Built> built{{root, &rootNode}};
    BuildChildren(*root, rootNode, built);

    const std::vector<std::shared_ptr<const Part>> parts = registry().parts;
    for (const auto& part : parts)
        for (const Built& b : built) part->handler(*b.object, *b.node);
    for (const Built& b : built) AddComponentParts(b);

    // Wakes the whole tree in one pass, parents before children.
    root->SetActive(rootNode.active());
    return root;
}

void PrefabInstantiator::RegisterPart(std::string name, PartHandler handler) {
    auto part = std::make_shared<const Part>(Part{name, std::move(handler)});
    for (auto& existing : registry().parts) {
        if (existing->name == name) {
            existing = std::move(part);
            return;
        }
    }
    registry().parts.push_back(std::move(part));
}

void PrefabInstantiator::SetLayerResolver(LayerResolver resolver) { registry().layerResolver = std::move(resolver); }

void PrefabInstantiator::Reset() { registry() = Registry{}; }

}  // namespace engine
