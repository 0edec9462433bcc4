/*
 * Turns the instance id held by an equipment cell into the matching piece in the record; no cell
 * component or no id gives null.
 */
#include "ui/meta/equipment/EquipCell.h"

#include "data/inventory/ItemConfig.h"
#include "ui/framework/UIItemBoxEquip.h"

namespace game {

rec::Item* EquipCell::Piece() const {
    const UIItemBoxEquip* cell = gameObject().GetComponent<UIItemBoxEquip>();
    return cell ? PieceOf(*cell) : nullptr;
}

rec::Item* EquipCell::PieceOf(const UIItemBoxEquip& cell) {
    return cell.m_equip.has_id() ? ItemConfig::GetIns().GetEquipByID(cell.m_equip.id()) : nullptr;
}

}  // namespace game
