#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "engine/nav/QueryMemo.h"

namespace engine {
namespace {
bool HasZero(Vector3 v) { return v.x == 0 || v.y == 0 || v.z == 0; }

struct Added {
    uint32_t id;
    std::shared_ptr<const NavMeshData> data;
    Vector3 position;
    Quaternion rotation;
    // Data added at the origin unturned (every map is) has the world's coordinates. Placing a point
    // there anyway only adds zeros to its coordinates and multiplies them by one, which gives back
    // every non-zero coordinate bit for bit; a zero may come back with the other sign, so a point
    // with one still goes through the arithmetic.
    bool placed = true;
    Vector3 ToLocal(Vector3 world) const {
        return placed || HasZero(world) ? rotation.Inverse() * (world - position) : world;
    }
    Vector3 ToWorld(Vector3 local) const { return placed || HasZero(local) ? position + rotation * local : local; }
};

struct Registry {
    std::vector<Added> added;  // in the order added
    uint32_t nextId = 1;
    // Answers already given: an actor that stands still asks the same sample every step, and a
    // walker kept in place asks the same path. Forgotten whenever what is added changes.
    QueryMemo<4, std::optional<Vector3>, 256> samples;
    QueryMemo<6, std::vector<Vector3>, 64> paths;
    void Forget() {
        samples.Forget();
        paths.Forget();
    }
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
    const Quaternion turn = rotation.normalized();
    const bool placed = !(position == Vector3{} && turn.x == 0 && turn.y == 0 && turn.z == 0 && turn.w == 1);
    r.added.push_back({id, std::move(data), position, turn, placed});
    r.Forget();
    return {id};
}

void NavMesh::RemoveNavMeshData(NavMeshInstance instance) {
    Registry& r = registry();
    if (std::erase_if(r.added, [&](const Added& a) { return a.id == instance.id; }) > 0) r.Forget();
}

bool NavMesh::Contains(NavMeshInstance instance) {
    const auto& added = registry().added;
    return instance.id != 0 &&
           std::any_of(added.begin(), added.end(), [&](const Added& a) { return a.id == instance.id; });
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float radius) {
    Registry& r = registry();
    return r.samples.Ask({point.x, point.y, point.z, radius}, [&] {
        std::optional<Vector3> best;
        float bestSq = 0;
        for (const Added& a : r.added) {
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
    });
}

std::vector<Vector3> NavMesh::FindPath(Vector3 from, Vector3 to) {
    Registry& r = registry();
    return r.paths.Ask({from.x, from.y, from.z, to.x, to.y, to.z}, [&] {
        std::vector<Vector3> corners;
        for (const Added& a : r.added) {
            corners = a.data->FindPath(a.ToLocal(from), a.ToLocal(to));
            if (corners.empty()) continue;
            for (Vector3& c : corners) c = a.ToWorld(c);
            break;
        }
        return corners;
    });
}

void NavMesh::RemoveAll() {
    registry().added.clear();
    registry().Forget();
}

}  // namespace engine
