/*
 * Shows one daily chest's rewards and claims them. SetTaskRewardInfo must follow the opening, as
 * it stores the chest index the claim uses and enables the button only for state 1. A successful
 * claim tells the tasks page to redraw, closes this popup and opens UIReward with the granted
 * items.
 */
#include "ui/meta/tasks/UITaskReward.h"

#include <memory>

#include "core/GameMain.h"
#include "data/claims/TaskBoxRewardAction.h"
#include "data/claims/TaskDalayReward.h"
#include "data/record/TaskChangeEvent.h"
#include "data/record/TaskDataConfig.h"
#include "data/transactions/DataActionManager.h"
#include "ui/framework/UIItemBox.h"
#include "ui/meta/dispatch/RewardRow.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/rewards/UIReward.h"

namespace game {

void UITaskReward::SetTaskRewardInfo(int index, int state) {
    m_index = index;
    const rec::TaskDalayReward* box = TaskDataConfig::GetIns().GetTaskDalayReward(index);
    // An index without a chest record is shown with an empty reward list. The spacing is passed as
    // a multiple of the cell's side, not as a distance.
    RewardRow::Fill(m_cells, box ? TaskDalayReward::RewardItemDataList(*box) : ItemList{}, itemcontent, 1,
                    kCellSpacing / UIItemBox::kSide);
    const bool claimable = state == 1;
    if (engine::Button* b = rewardbtn.Get()) b->SetInteractable(claimable);
    if (engine::Text* t = rewardcaption.Get())
        MetaWidgets::ApplyFont(*t, claimable ? MetaWidgets::kUsableFont : MetaWidgets::kUnusableFont);
}

void UITaskReward::OnClickRewardBtn() {
    engine::Button* b = rewardbtn.Get();
    if (!b || !b->interactable()) return;  // a second tap while the first claim runs
    b->SetInteractable(false);
    engine::Ref<UITaskReward> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<TaskBoxRewardAction>(
        m_index, engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UITaskReward* s = self.Get()) s->OnClickRewardUp(done);
        }));
}

void UITaskReward::OnClickRewardUp(DataAction& done) {
    auto* claim = dynamic_cast<TaskBoxRewardAction*>(&done);
    if (!claim || !done.reslt) return;
    // The daily board redraws its chests with the tasks.
    GameMain::GetIns().GetGameEventSystem().AddEvent(std::make_shared<TaskChangeEvent>(TaskMode::Achievement));
    // Copied before CloseUI, so the list shown next does not depend on the claim or on this popup.
    const ItemList granted = claim->itemlist;
    CloseUI();
    if (UIReward* popup = MetaWidgets::Open<UIReward>(UIAddType::Push)) popup->SetInfo(granted);
}

}  // namespace game
