#include "engine/nav/NavMesh.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {
namespace {
struct Added {
    uint32_t id;
    std::shared_ptr<const NavMeshData> data;
    Vector3 position;
    Quaternion rotation;
    Vector3 ToLocal(Vector3 world) const { return rotation.Inverse() * (world - position); }
    Vector3 ToWorld(Vector3 local) const { return position + rotation * local; }
};

struct Registry {
    std::vector<Added> added;  // in the order added
    uint32_t nextId = 1;
};

Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

bool NavMeshInstance::valid() const { return NavMesh::Contains(*this); }

NavMeshInstance NavMesh::AddNavMeshData(std::shared_ptr<const NavMeshData> data, Vector3 position, Quaternion rotation) {
    if (!data) {
        LogWarning("NavMesh: AddNavMeshData without data");
        return {};
    }
    Registry& r = registry();
    uint32_t id = r.nextId++;
    r.added.push_back({id, std::move(data), position, rotation.normalized()});
    return {id};
}

void NavMesh::RemoveNavMeshData(NavMeshInstance instance) {
    std::erase_if(registry().added, [&](const Added& a) { return a.id == instance.id; });
}

bool NavMesh::Contains(NavMeshInstance instance) {
    const auto& added = registry().added;
    return instance.id != 0 &&
           std::any_of(added.begin(), added.end(), [&](const Added& a) { return a.id == instance.id; });
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float radius) {
    std::optional<Vector3> best;
    float bestSq = 0;
    for (const Added& a : registry().added) {
        std::optional<Vector3> local = a.data->SamplePosition(a.ToLocal(point), radius);
        if (!local) continue;
        Vector3 world = a.ToWorld(*local);
        float d = (world - point).sqrMagnitude();
        if (!best || d < bestSq) {
            best = world;
            bestSq = d;
        }
    }
    return best;
}

std::vector<Vector3> NavMesh::FindPath(Vector3 from, Vector3 to) {
    for (const Added& a : registry().added) {
        std::vector<Vector3> corners = a.data->FindPath(a.ToLocal(from), a.ToLocal(to));
        if (corners.empty()) continue;
        for (Vector3& c : corners) c = a.ToWorld(c);
        return corners;
    }
    return {};
}

void NavMesh::RemoveAll() { registry().added.clear(); }

}  // namespace engine
