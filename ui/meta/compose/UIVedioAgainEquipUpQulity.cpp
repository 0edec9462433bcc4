/*
 * Runs the video retry of a failed compose from a popup of its own. SetInfo has to come first,
 * since the action it stores is what the click hands to the video action. When the retry succeeds,
 * the callback resets the last result screen and closes the popup.
 */
#include "ui/meta/compose/UIVedioAgainEquipUpQulity.h"

#include "data/texts/TextData.h"
#include "data/transactions/DataActionManager.h"
#include "data/transactions/VideoBridge.h"
#include "data/upgrades/VedioAgainEquipUpQulityAction.h"
#include "online/TrackingManager.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/compose/ComposeTexts.h"
#include "ui/meta/compose/UIQualityUpAnimation.h"
#include "ui/meta/compose/UIQualityUpSuccess.h"
#include "ui/meta/kit/MetaWidgets.h"

namespace game {

void UIVedioAgainEquipUpQulity::SetInfo(std::shared_ptr<EquipQualityUpAction> action) {
    TrackingManager::GetIns().ShowVideoBtn(UIQualityUpSuccess::kVideoPlacement);
    m_elua = std::move(action);
    MetaWidgets::SetText(cancount, "");
}

void UIVedioAgainEquipUpQulity::OnClickVedioAgain() {
    if (!VideoBridge::Get().HasVedio()) {
        if (UIManager* ui = UIManager::Ins.Get()) ui->PushUITextTiShi(TextData::GetIns().GetText(compose_text::kNoVideo));
        return;
    }
    // Disabled before the action is queued, so a second tap cannot ask for another video while one
    // is pending.
    if (engine::Button* b = vediobtn.Get()) b->SetEnabled(false);
    engine::Ref<UIVedioAgainEquipUpQulity> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<VedioAgainEquipUpQulityAction>(
        m_elua, engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UIVedioAgainEquipUpQulity* s = self.Get()) s->OnVedioAgainEquipQualityUp(done);
        }));
}

void UIVedioAgainEquipUpQulity::OnVedioAgainEquipQualityUp(DataAction& done) {
    if (engine::Button* b = vediobtn.Get()) b->SetEnabled(true);
    // Without a result the popup stays open with its button enabled, and the player can try again.
    if (!dynamic_cast<VedioAgainEquipUpQulityAction*>(&done) || !done.reslt) return;
    if (UIManager* ui = UIManager::Ins.Get()) {
        const UIRes last = ui->GetUIResByTypeLast(UIType::UIQualityUpSuccess);
        // The result is refilled before its animation restarts. Both scripts sit on the same
        // screen, so both lookups use the result screen's type.
        if (auto* result = last.Get<UIQualityUpSuccess>(UIType::UIQualityUpSuccess)) result->ResetInfo();
        if (auto* anim = last.Get<UIQualityUpAnimation>(UIType::UIQualityUpSuccess)) anim->ResetInfo();
    }
    CloseUI();
}

}  // namespace game
