/*
 * Puts a piece on or takes it off by writing its equippos in the progress record, where 0 means
 * not worn. The action keeps the instance id rather than the pointer it was given, so DoAction
 * looks the piece up afresh and ends with reslt unset when the piece or its equipment record is
 * gone.
 */
#include "data/upgrades/EquipItemAction.h"

#include "combat/actors/TotalAttData.h"
#include "data/equipment/Equip.h"
#include "data/equipment/EquipChangeEvent.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

EquipItemAction::EquipItemAction(const rec::Item* piece, bool isEquip, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), m_isEquip(isEquip), m_hasPiece(piece != nullptr), m_pieceId(piece ? piece->id() : 0) {
    dataActionType = DataActionType::EquipItem;
}

rec::Item* EquipItemAction::Piece() const { return m_hasPiece ? ItemConfig::GetIns().GetEquipByID(m_pieceId) : nullptr; }

engine::Task EquipItemAction::DoAction() {
    rec::Item* piece = Piece();
    if (m_hasPiece && !piece) engine::LogWarning("EquipItemAction: piece " + std::to_string(m_pieceId) + " is not owned");
    if (piece && !Equip::EquipData(*piece)) {
        engine::LogWarning("EquipItemAction: piece " + std::to_string(m_pieceId) + " has no equipment record");
        piece = nullptr;
    }
    if (!piece) {
        co_await engine::NextFrame();
        co_return;
    }
    ItemType type = Equip::Type(*piece);
    if (m_isEquip) {
        // Worn pieces of the same type come off first, so that two do not share a position. If the
        // piece itself is already worn, it is zeroed here and set again below.
        for (rec::Item* worn : ItemConfig::GetIns().GetEquipedList())
            if (Equip::Type(*worn) == type) worn->mutable_equip()->set_equippos(0);
        // The position is the type's number minus 3, so a type numbered 4 goes to position 1.
        piece->mutable_equip()->set_equippos(static_cast<int>(type) - 3);
        PrefileData::GetIns()->SavePrefile();
    } else {
        piece->mutable_equip()->set_equippos(0);
        PrefileData::GetIns()->SavePrefile();
        QueueEvent(std::make_shared<EquipChangeEvent>());
    }
    TotalAttData::GetIns().ReloadTotalAtt();
    reslt = true;
    co_await engine::NextFrame();
}

}  // namespace game
