#pragma once
// An integer box of grid cells, both corners inclusive. A plain value; the floor builder merges
// one-cell boxes into larger ones.
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

namespace game {

struct Rect3Int {
    engine::Vector3Int start;
    engine::Vector3Int end;

    // Cells covered along each axis: end - start + (1, 1, 1).
    engine::Vector3Int RSize() const;
    // Midpoint of the corner cells' indices, (start + end) / 2.
    engine::Vector3 RCenter() const;

    // Joins other into this box when both span the same cells on two axes and touch or overlap
    // on the third (tried along z, then y, then x). A gap of one cell or more refuses; on refusal
    // this box is unchanged.
    bool Merge(const Rect3Int& other);

    bool operator==(const Rect3Int&) const = default;
};

}  // namespace game
