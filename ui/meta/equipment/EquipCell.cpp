#include "ui/meta/equipment/EquipCell.h"

#include "data/inventory/ItemConfig.h"

namespace game {

rec::Item* EquipCell::Piece() const { return pieceId ? ItemConfig::GetIns().GetEquipByID(pieceId) : nullptr; }

}  // namespace game
