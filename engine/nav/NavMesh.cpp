#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <array>
#include <bit>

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

// Samples already answered, by the exact bits of what was asked: an actor that stands still asks
// the same question every step, and the answer is a function of the question and the added
// meshes alone. One answer per slot; a question that lands on a taken slot replaces it.
class SampleMemo {
public:
    const std::optional<Vector3>* Find(Vector3 point, float radius) const {
        const Slot& s = m_slots[SlotOf(KeyOf(point, radius))];
        return s.used && s.key == KeyOf(point, radius) ? &s.answer : nullptr;
    }
    void Keep(Vector3 point, float radius, std::optional<Vector3> answer) {
        const Key key = KeyOf(point, radius);
        m_slots[SlotOf(key)] = {key, true, answer};
    }
    void Forget() { m_slots.fill({}); }

private:
    using Key = std::array<uint32_t, 4>;
    struct Slot {
        Key key{};
        bool used = false;
        std::optional<Vector3> answer;
    };
    static constexpr size_t kSlots = 256;
    static Key KeyOf(Vector3 p, float r) {
        return {std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y), std::bit_cast<uint32_t>(p.z),
                std::bit_cast<uint32_t>(r)};
    }
    static size_t SlotOf(const Key& key) {
        uint32_t h = 0;
        for (uint32_t k : key) {
            h = (h ^ k) * 0x9E3779B1u;
            h ^= h >> 15;
        }
        return h % kSlots;
    }
    std::array<Slot, kSlots> m_slots{};
};

struct Registry {
    std::vector<Added> added;  // in the order added
    uint32_t nextId = 1;
    SampleMemo samples;  // forgotten whenever what is added changes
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
    r.samples.Forget();
    return {id};
}

void NavMesh::RemoveNavMeshData(NavMeshInstance instance) {
    Registry& r = registry();
    if (std::erase_if(r.added, [&](const Added& a) { return a.id == instance.id; }) > 0) r.samples.Forget();
}

bool NavMesh::Contains(NavMeshInstance instance) {
    const auto& added = registry().added;
    return instance.id != 0 &&
           std::any_of(added.begin(), added.end(), [&](const Added& a) { return a.id == instance.id; });
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float radius) {
    Registry& r = registry();
    if (const std::optional<Vector3>* known = r.samples.Find(point, radius)) return *known;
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
    r.samples.Keep(point, radius, best);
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

void NavMesh::RemoveAll() {
    registry().added.clear();
    registry().samples.Forget();
}

}  // namespace engine
