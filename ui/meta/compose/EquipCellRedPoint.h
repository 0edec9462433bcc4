#pragma once
// What a grid cell of the composing screen offers the red-point checkers: the piece its
// equipment cell shows, so each cell's dot answers for its own piece rather than for the bag.
#include "data/inventory/RedPointCell.h"
#include "engine/object/Component.h"

namespace game {

class EquipCellRedPoint : public engine::Component, public RedPointCell {
public:
    const rec::Item* RedPointEquip() const override;
};

}  // namespace game
