/*
 * Maps layer names to indices 0 to 31 and keeps, for each layer, a 32-bit row of the layers it
 * collides with. Both live in one table built on first use. Names are added on demand by lookups,
 * and changes to the matrix raise a version number that callers can compare to notice them.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/log/Log.h"

namespace engine {
namespace {
// Layers the game names in its data; registered up front so their indices never depend on the
// order in which content first asks for them.
constexpr std::array<std::string_view, 6> kBuiltIn = {"Default", "PlayerActor", "Monster", "PlayerAttack",
                                                      "MonsterAttack", "Floor"};

struct LayerTable {
    std::array<std::string, Layers::kCount> names;
    std::array<uint32_t, Layers::kCount> collides;
    uint32_t version = 0;
    LayerTable() { Fill(); }
    // Also serves Reset, so the version is raised and not set back; a caller holding an older
    // number still sees a change.
    void Fill() {
        for (auto& n : names) n.clear();
        for (size_t i = 0; i < kBuiltIn.size(); ++i) names[i] = std::string(kBuiltIn[i]);
        collides.fill(Layers::kAllLayers);
        ++version;
    }
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

bool InRange(int layer) { return layer >= 0 && layer < Layers::kCount; }
}  // namespace

// Remembers the first empty slot while searching, but registers only after the whole table has
// missed. The six built-in names fill 0 to 5, so the first new name gets 6.
int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) {
        LogWarning("Layers: empty layer name");
        return -1;
    }
    LayerTable& t = Table();
    int free = -1;
    for (int i = 0; i < kCount; ++i) {
        if (t.names[i] == name) return i;
        if (free < 0 && t.names[i].empty()) free = i;
    }
    if (free < 0) {
        LogError("Layers: no free layer for \"" + std::string(name) + "\" (all 32 are used)");
        return -1;
    }
    t.names[free] = std::string(name);
    return free;
}

std::string Layers::LayerToName(int layer) { return InRange(layer) ? Table().names[layer] : std::string(); }

// Looking up a new name registers it, so asking for a mask can use up a slot. {"Default", "Floor"}
// gives 1 | 32 = 33.
uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) mask |= MaskOf(NameToLayer(n));
    return mask;
}

void Layers::SetLayerCollision(int a, int b, bool collide) {
    if (!InRange(a) || !InRange(b)) {
        LogWarning("Layers: SetLayerCollision with a layer out of range (" + std::to_string(a) + ", " +
                   std::to_string(b) + ")");
        return;
    }
    // Both rows are written to keep the matrix symmetric, which lets GetLayerCollision read just
    // one. For layers 3 and 5, bit 5 changes in row 3 and bit 3 in row 5.
    LayerTable& t = Table();
    if (collide) {
        t.collides[a] |= MaskOf(b);
        t.collides[b] |= MaskOf(a);
    } else {
        t.collides[a] &= ~MaskOf(b);
        t.collides[b] &= ~MaskOf(a);
    }
    // Raised even when the pair already had the requested setting.
    ++t.version;
}

bool Layers::GetLayerCollision(int a, int b) {
    if (!InRange(a) || !InRange(b)) return false;
    return (Table().collides[a] & MaskOf(b)) != 0;
}

uint32_t Layers::CollisionMask(int layer) { return InRange(layer) ? Table().collides[layer] : 0u; }

uint32_t Layers::MatrixVersion() { return Table().version; }

void Layers::Reset() { Table().Fill(); }

}  // namespace engine
