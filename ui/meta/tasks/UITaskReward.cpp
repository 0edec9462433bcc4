#include "ui/meta/tasks/UITaskReward.h"

#include <memory>

#include "core/GameMain.h"
#include "data/claims/TaskBoxRewardAction.h"
#include "data/claims/TaskDalayReward.h"
#include "data/record/TaskChangeEvent.h"
#include "data/record/TaskDataConfig.h"
#include "data/transactions/DataActionManager.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/rewards/UIReward.h"

namespace game {

void UITaskReward::SetTaskRewardInfo(int index, int state) {
    m_index = index;
    const rec::TaskDalayReward* box = TaskDataConfig::GetIns().GetTaskDalayReward(index);
    const UIManager* ui = UIManager::Ins.Get();
    if (m_cells.Count() == 0 && ui && itemcontent)
        m_cells = RowPool(ui->itembox, engine::Ref<engine::SceneObject>(&itemcontent->gameObject()));
    const ItemList rewards = box ? TaskDalayReward::RewardItemDataList(*box) : ItemList{};
    const auto& cells = m_cells.Resize(static_cast<int>(rewards.size()));
    for (size_t i = 0; i < cells.size() && i < rewards.size(); ++i) {
        engine::SceneObject* cell = cells[i].Get();
        UIItemBox* item = cell ? cell->GetComponent<UIItemBox>() : nullptr;
        if (!item || !rewards[i]) continue;
        item->SetItemInfor(*rewards[i]);
        item->SetItemBtnState(true);
        cell->transform().SetLocalPosition(
            {(static_cast<float>(i) - (static_cast<float>(rewards.size()) - 1) / 2) * kCellSpacing, 0, 0});
    }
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
    const ItemList granted = claim->itemlist;
    CloseUI();
    MetaWidgets::OpenScreen(UIType::UIReward, UIAddType::Push);
    const UIManager* ui = UIManager::Ins.Get();
    if (UIReward* popup = ui ? ui->GetTopUIRes().Get<UIReward>(UIType::UIReward) : nullptr) popup->SetInfo(granted);
}

}  // namespace game
