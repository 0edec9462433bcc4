/*
 * Hands out the address of the piece held by the equipment cell on the same object, or null when
 * there is no such cell.
 */
#include "ui/meta/compose/EquipCellRedPoint.h"

#include "ui/framework/UIItemBoxEquip.h"

namespace game {

const rec::Item* EquipCellRedPoint::RedPointEquip() const {
    const UIItemBoxEquip* cell = gameObject().GetComponent<UIItemBoxEquip>();
    // The pointer leads into the cell, so it must not outlive it.
    return cell ? &cell->m_equip : nullptr;
}

}  // namespace game
