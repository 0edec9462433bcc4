/*
 * Fills a chest tile from its cost record and sends its purchase through DataActionManager. Fill
 * runs before SetBoxState on each enable, so price and count are read afresh whenever the tile
 * appears. A tap adds an OpenChestAction; its result comes back to OnOpenChest, which hands the
 * items, model and record to UIChestBoxShow or shows a toast. m_itemdata stays null until a record
 * is found, and a tap to open does nothing until then.
 */
#include "ui/meta/shop/UICostChest.h"

#include <algorithm>

#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "data/shop/OpenChestAction.h"
#include "data/transactions/DataActionManager.h"
#include "data/transactions/VideoBridge.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/shop/ShopTexts.h"
#include "ui/meta/shop/ShopUi.h"
#include "ui/meta/shop/UIChestBoxShow.h"
#include "ui/meta/shop/UIShopTiShi.h"

namespace game {

void UICostChest::OnEnable() {
    Fill();
    SetBoxState();
}

void UICostChest::Fill() {
    const rec::ItemData* d = ItemDataConfig::GetIns().GetItemData(itemPlantformID, rec::ItemData::kCostChestData);
    if (!d) return;
    m_itemdata = d;
    const int cost = d->costchestdata().price();
    MetaWidgets::SetText(price, cost == 0 ? ShopUi::Text(ShopTexts::kFree) : std::to_string(cost));
    if (engine::UIImage* i = icon.Get()) i->SetSprite(UIIcons::Picture(d->iconname()));
    MetaWidgets::SetText(nametext, ShopUi::Text(d->nameid()));
}

void UICostChest::SetBoxState() {
    if (itemPlantformID == kVideoChestId) {
        const PrefileData* record = PrefileData::GetIns();
        const int max = PrefileData::vedioBoxDayMaxNum;
        // Without a player record all openings count as left. The clamp keeps a stored count above
        // the limit from showing a negative number: one more than max gives 0, which also turns
        // dimobj on.
        const int left = std::clamp(max - (record ? record->Data().vedioboxdaynum() : 0), 0, max);
        MetaWidgets::SetText(canOpenCount, ShopUi::Left(ShopTexts::kVideoChestLeft, left, max));
        MetaWidgets::Show(dimobj, left <= 0);
    } else if (itemPlantformID == OpenChestAction::kGemBoxId || itemPlantformID == OpenChestAction::kHighBoxId) {
        MetaWidgets::SetText(canOpenCount, "");
        MetaWidgets::Show(dimobj, false);
    }
}

void UICostChest::OnClickOpenChest() {
    if (!m_itemdata) return;
    // Checked before the action is added, so a tap with no video ready starts no transaction.
    if (m_itemdata->costchestdata().costtype() == rec::CostChestData::Vedio && !VideoBridge::Get().HasVedio()) {
        ShopUi::Toast(ShopTexts::kNoVideo);
        return;
    }
    DataActionManager::GetIns().AddAction(std::make_shared<OpenChestAction>(
        itemPlantformID, &gameObject(), ShopUi::Callback(this, &UICostChest::OnOpenChest)));
}

void UICostChest::OnOpenChest(DataAction& done) {
    auto* action = dynamic_cast<OpenChestAction*>(&done);
    if (!action) return;
    if (action->reslt && action->isSuccess) {
        // The screen must be open before the lookup below can find it; SetShowData then starts the
        // reveal.
        MetaWidgets::OpenScreen(UIType::UIChestBoxShow, UIAddType::Change);
        if (UIManager* ui = UIManager::Ins.Get())
            if (auto* show = ui->GetUIResByTypeLast(UIType::UIChestBoxShow).Get<UIChestBoxShow>(UIType::UIChestBoxShow))
                show->SetShowData(boxobj, action->itemlist, itemPlantformID, m_itemdata);
    } else if (action->reslt && m_itemdata) {
        UIChestBoxShow::ToastShortOf(*m_itemdata);
    }
    SetBoxState();
}

void UICostChest::OnClickTiShiBtn() {
    MetaWidgets::OpenScreen(UIType::UIShopTiShi, UIAddType::Push);
    UIManager* ui = UIManager::Ins.Get();
    if (!ui) return;
    auto* tip = ui->GetUIResByTypeLast(UIType::UIShopTiShi).Get<UIShopTiShi>(UIType::UIShopTiShi);
    if (!tip) return;
    if (engine::SceneObject* pt = tishipt.Get()) tip->SetContentPosition(pt->transform().position());
    tip->SetTiShiInfo(tishiTextID);
}

}  // namespace game
