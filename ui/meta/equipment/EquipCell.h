#pragma once
// What an equipment cell of the equipment page offers the red-point checkers: the piece it shows,
// looked up in the progress record by the cell's instance id (the cell keeps only a copy).
#include "data/inventory/RedPointCell.h"
#include "engine/object/Component.h"

namespace game {

class UIItemBoxEquip;

class EquipCell : public engine::Component, public RedPointCell {
public:
    // The piece of the equipment cell on this object in the progress record, or null.
    rec::Item* Piece() const;
    // The piece an equipment cell shows, in the progress record, or null.
    static rec::Item* PieceOf(const UIItemBoxEquip& cell);
    const rec::Item* RedPointEquip() const override { return Piece(); }
};

}  // namespace game
