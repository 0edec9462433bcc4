/*
 * Keeps the idle calculation by shared pointer, so it stays alive while this claim holds it, and
 * tags the claim with its action type.
 */
#include "data/claims/IdleRewardAction.h"

#include "engine/task/Wait.h"

namespace game {

IdleRewardAction::IdleRewardAction(std::shared_ptr<IdleCalculateAction> ica, bool isVedio,
                                   engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), m_ica(std::move(ica)), m_isVedio(isVedio) {
    dataActionType = DataActionType::IdleReward;
}

engine::Task IdleRewardAction::DoAction() { co_await engine::NextFrame(); }

}  // namespace game
