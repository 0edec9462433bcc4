#pragma once
// Raises an owned piece's plus level by one for 200 x (level + 1) gold and level + 1 levelling
// material (weapon material for a weapon, equipment material otherwise), up to the level cap of
// its quality.
#include "Item.pb.h"
#include "data/transactions/DataAction.h"

namespace game {

class EquipLevelUpAction : public DataAction {
public:
    EquipLevelUpAction(const rec::Item* piece, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    // The record's piece; null when it is not owned (any more).
    rec::Item* Piece() const;
    // -1 not run or at the cap, 0 done, 1 too little material, 2 too little gold.
    int state = -1;

private:
    bool m_hasPiece;
    int m_pieceId;
};

}  // namespace game
