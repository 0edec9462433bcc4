/*
 * Builds colliders and a Rigidbody on a scene object from the parts of a prefab node.
 * RegisterPhysicsPrefabParts hands the two builders and the layer lookup to PrefabInstantiator.
 * Materials are found by name while colliders are being built, so they must be registered before
 * the prefabs that name them.
 */
#include "engine/physics/PhysicsPrefabParts.h"

#include <map>

#include "PrefabData.pb.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

std::map<std::string, PhysicMaterial>& Materials() {
    static std::map<std::string, PhysicMaterial> materials;
    return materials;
}

Vector3 ToVector(const rec::WVector3& v) { return {v.x(), v.y(), v.z()}; }

// An empty name means the default material and is not logged; only a name that misses the table
// is.
PhysicMaterial MaterialNamed(const std::string& name, const std::string& node) {
    if (name.empty()) return {};
    auto it = Materials().find(name);
    if (it != Materials().end()) return it->second;
    LogWarning("prefab node " + node + ": unknown physics material '" + name + "', using the default");
    return {};
}

void AddColliders(SceneObject& obj, const rec::PrefabNode& node) {
    for (const rec::ColliderPart& part : node.colliders()) {
        Collider* collider = nullptr;
        // Any shape other than SPHERE becomes a box.
        if (part.shape() == rec::ColliderPart::SPHERE) {
            auto* sphere = obj.AddComponent<SphereCollider>();
            sphere->SetRadius(part.radius());
            collider = sphere;
        } else {
            auto* box = obj.AddComponent<BoxCollider>();
            // A part without a size gets a box of one unit per axis, not the message's default
            // values.
            box->SetSize(part.has_size() ? ToVector(part.size()) : Vector3::one());
            collider = box;
        }
        collider->SetCenter(ToVector(part.center()));
        collider->SetIsTrigger(part.istrigger());
        collider->SetMaterial(MaterialNamed(part.material(), node.name()));
    }
}

void AddBody(SceneObject& obj, const rec::PrefabNode& node) {
    // Without a body part no Rigidbody is added, so the colliders follow a body further up or stay
    // static.
    if (!node.has_body()) return;
    const rec::BodyPart& part = node.body();
    auto* rb = obj.AddComponent<Rigidbody>();
    switch (part.kind()) {
        case rec::BodyPart::STATIC: rb->SetBodyType(BodyType::Static); break;
        case rec::BodyPart::KINEMATIC: rb->SetBodyType(BodyType::Kinematic); break;
        // Covers dynamic and any kind not listed above.
        default: rb->SetBodyType(BodyType::Dynamic); break;
    }
    rb->SetMass(part.mass());
    rb->SetDrag(part.drag());
    rb->SetUseGravity(part.usegravity());
    rb->SetFreezeRotation(part.freezerotation());
}

}  // namespace

void RegisterPhysicsPrefabParts() {
    PrefabInstantiator::SetLayerResolver([](std::string_view name) { return Layers::NameToLayer(name); });
    PrefabInstantiator::RegisterPart("colliders", AddColliders);
    PrefabInstantiator::RegisterPart("body", AddBody);
}

// A repeated name replaces the earlier entry. Colliders already built keep the values they copied.
void RegisterPhysicMaterial(const std::string& name, const PhysicMaterial& material) { Materials()[name] = material; }

}  // namespace engine
