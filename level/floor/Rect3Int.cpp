#include "level/floor/Rect3Int.h"

#include <algorithm>

namespace game {

namespace {

int& Axis(engine::Vector3Int& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
int Axis(const engine::Vector3Int& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Merges along one axis when the other two axes match exactly. hi - lo below the sum of both
// lengths means the spans touch or overlap.
bool MergeAlong(Rect3Int& self, const Rect3Int& other, int axis) {
    for (int a = 0; a < 3; ++a) {
        if (a == axis) continue;
        if (Axis(self.start, a) != Axis(other.start, a) || Axis(self.end, a) != Axis(other.end, a)) return false;
    }
    int lo = std::min(Axis(self.start, axis), Axis(other.start, axis));
    int hi = std::max(Axis(self.end, axis), Axis(other.end, axis));
    if (hi - lo >= Axis(self.RSize(), axis) + Axis(other.RSize(), axis)) return false;
    Axis(self.start, axis) = lo;
    Axis(self.end, axis) = hi;
    return true;
}

}  // namespace

engine::Vector3Int Rect3Int::RSize() const { return end - start + engine::Vector3Int{1, 1, 1}; }

engine::Vector3 Rect3Int::RCenter() const {
    return {(start.x + end.x) / 2.0f, (start.y + end.y) / 2.0f, (start.z + end.z) / 2.0f};
}

bool Rect3Int::Merge(const Rect3Int& other) {
    return MergeAlong(*this, other, 2) || MergeAlong(*this, other, 1) || MergeAlong(*this, other, 0);
}

}  // namespace game
