#pragma once
// Chooses one rune of a talent (runeindex 1-based). The rune must exist and the talent must have
// reached its unlock level; choosing the rune already chosen is allowed.
#include "TalentDataConfig.pb.h"
#include "data/transactions/DataAction.h"

namespace game {

class TalentChooseRuneAction : public DataAction {
public:
    TalentChooseRuneAction(const rec::TalentData* talent, int runeindex, engine::Ref<engine::SceneObject> caller,
                           Callback cb);
    engine::Task DoAction() override;

    const rec::TalentData* talentdata;
    int runeindex;
};

}  // namespace game
