#pragma once
// Composes owned pieces: element 0 is improved by one quality with a chance that the other
// pieces (consumed, also on failure) make up; consumed pieces refund their plus levels. Refused
// for a list with a piece twice (the improved one among the consumed included) or a piece that
// is not owned. The compose screens keep the finished transaction for one video re-roll.
#include <vector>

#include "Item.pb.h"
#include "data/transactions/DataAction.h"
#include "data/record/Item.h"

namespace game {

class EquipQualityUpAction : public DataAction {
public:
    // Pieces as the screen lists them (copied now; a null entry refuses the compose).
    EquipQualityUpAction(const std::vector<rec::Item*>& pieces, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    // The chance in percent: per listed piece 20 for the improved piece itself, 40 for a piece of
    // its record, 20 for a piece of its item type, 10 for any other. Three pieces of one record
    // give 100.
    float GetRate() const;
    // Consumes every listed piece but the improved one; refunds L(L+1)/2 levelling material and
    // 200 x L(L+1)/2 gold for a piece of plus level L (each refund only when its item record
    // exists) into spendreturn.
    void RemoveViceEquip();

    // The improved piece in the record; null when it is not owned (any more).
    rec::Item* Piece() const;

    std::vector<rec::Item> m_equiplist;  // the pieces as listed, refreshed from the record when run
    bool isSuccess = false;
    float m_rate = 0;
    ItemList spendreturn;

private:
    friend class VedioAgainEquipUpQulityAction;
    bool Valid() const;

    bool m_hasNull = false;
    bool m_reRolled = false;  // the one video re-roll was used
};

}  // namespace game
