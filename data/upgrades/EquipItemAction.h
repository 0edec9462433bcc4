#pragma once
// Puts an owned piece on (taking off the worn piece of the same type) or takes it off. The piece
// is found in the progress record by its instance id when the transaction runs.
#include "Item.pb.h"
#include "data/transactions/DataAction.h"

namespace game {

class EquipItemAction : public DataAction {
public:
    // piece may be null (the transaction then does nothing).
    EquipItemAction(const rec::Item* piece, bool isEquip, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    // The record's piece; null when it is not owned (any more).
    rec::Item* Piece() const;
    bool m_isEquip;

private:
    bool m_hasPiece;
    int m_pieceId;
};

}  // namespace game
