#pragma once
// What an item cell of the equipment screens adds for an owned piece: which piece it shows (by
// instance id, so the cell never holds a pointer into the progress record), read by the
// red-point checkers, and the cell's red point.
#include "data/inventory/RedPointCell.h"
#include "data/inventory/RedPointItem.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace game {

class EquipCell : public engine::Component, public RedPointCell {
public:
    int pieceId = 0;  // 0: no piece
    engine::Ref<RedPointItem> redpoint;
    engine::Ref<engine::SceneObject> redpointpos;  // where the red point is made

    // The shown piece in the progress record, or null.
    rec::Item* Piece() const;
    const rec::Item* RedPointEquip() const override { return Piece(); }
    // Detaches the red point from its listeners (a cell that shows nothing).
    void ResetRedPointListener() {
        if (RedPointItem* r = redpoint.Get()) r->ResetRedPointListener();
    }
};

}  // namespace game
