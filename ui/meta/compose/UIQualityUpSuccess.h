#pragma once
// The compose result: after the merge sequence (UIQualityUpAnimation on the same screen) it shows
// the improved piece with its new level cap, main attribute and extra attribute, or the failure.
// After a failure the player may roll once more for a video; a watched video replays the whole
// result with the new roll. Closing shows what levelled material gave back, when anything did.
#include <memory>
#include <optional>

#include "Item.pb.h"
#include "data/record/Item.h"
#include "data/transactions/DataAction.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"

namespace game {

class UIItemBoxEquip;
class EquipQualityUpAction;
class UIAttDataDes;

class UIQualityUpSuccess : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIQualityUpSuccess;
    static constexpr const char* kVideoPlacement = "VedioAgainEquipUpQulity";

    // --- Template ---
    engine::Ref<engine::RectTransform> newequipflashpos, newequipflashbg, newequippos, oldequippos, failurepos;
    engine::Ref<UIAttDataDes> levelattitem, addattitem;
    engine::Ref<engine::Text> newatttext;
    engine::Ref<engine::Toggle> vediotoggle;
    engine::Ref<engine::Text> cancount;
    engine::Ref<engine::SceneObject> closebtn;  // the confirm button; off while a video retry runs

    // old: the main piece as it was before the roll; action: the finished compose.
    void SetInfo(const rec::Item& old, std::shared_ptr<EquipQualityUpAction> action);
    // The returned materials, shown when the screen closes.
    void SetSpendReturn(const ItemList& list) { m_spendreturn = list; }
    // The four result cells back at their places, then the stored result again.
    void ResetInfo();

    void OnClickToggle();
    void OnClickBtn();
    void OnClickVedioAgain();
    void OnVedioAgainEquipQualityUp(DataAction& done);
    void CloseUI();

    bool isCanShowVedioAgain = false;
    std::shared_ptr<EquipQualityUpAction> GetEquipQualityUpAction() const { return m_elua; }
    bool IsSuccess() const;
    UIItemBoxEquip* newflash() const;
    UIItemBoxEquip* failurecell() const;
    const std::optional<ItemList>& spendreturn() const { return m_spendreturn; }

    void Awake() override;

private:
    UIItemBoxEquip* MakeCell(const engine::Ref<engine::RectTransform>& at);
    void Fill(const engine::Ref<UIItemBoxEquip>& cell, const rec::Item& piece);

    UITemplate m_equipeditem;
    engine::Ref<UIItemBoxEquip> m_newflash, m_new, m_old, m_failure;
    std::optional<ItemList> m_spendreturn;
    std::optional<rec::Item> m_oldequip;
    std::optional<rec::Item> m_newequip;
    std::shared_ptr<EquipQualityUpAction> m_elua;
};

}  // namespace game
