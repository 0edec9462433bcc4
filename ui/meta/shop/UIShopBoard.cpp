/*
 * Builds the shop's rows of gem and gold tiles from the item tables. Build makes the tiles through
 * MakeTile and stores only the gem ones, which ResetInfo later fills again from their records.
 * ResetBoard switches the board off for one frame and on again.
 */
#include "ui/meta/shop/UIShopBoard.h"

#include "data/record/ItemDataConfig.h"
#include "data/record/ItemType.h"
#include "data/record/PrefileData.h"
#include "engine/task/Wait.h"
#include "ui/meta/shop/UICurrencyChest.h"

namespace game {

void UIShopBoard::Build() {
    iapgemlist = ItemDataConfig::GetIns().GetItemDatas(ItemType::IapGem);
    shopgoldlist = ItemDataConfig::GetIns().GetItemDatas(ItemType::ShopGold);
    m_gemList.clear();
    if (engine::RectTransform* board = gemboard.Get())
        for (size_t i = 0; i < iapgemlist.size(); ++i)
            if (UICurrencyChest* tile = MakeTile(gemchest, *board, static_cast<int>(i), static_cast<int>(iapgemlist.size()), *iapgemlist[i]))
                m_gemList.push_back(tile);
    if (engine::RectTransform* board = goldboard.Get())
        for (size_t i = 0; i < shopgoldlist.size(); ++i)
            MakeTile(goldchest, *board, static_cast<int>(i), static_cast<int>(shopgoldlist.size()), *shopgoldlist[i]);
    const PrefileData* record = PrefileData::GetIns();
    // The board hides itself while the shop is locked; without a player record it stays visible.
    gameObject().SetActive(!record || record->ShopIsUnLock());
}

UICurrencyChest* UIShopBoard::MakeTile(const UITemplate& make, engine::RectTransform& parent, int index, int count,
                                       const rec::ItemData& record) {
    if (!make) return nullptr;
    engine::SceneObject* obj = make(&parent.transform());
    if (!obj) return nullptr;
    obj->SetActive(true);
    // Centres the row on the parent: four tiles sit at -1.5, -0.5, 0.5 and 1.5 times kTileStep.
    engine::RectTransform::Of(*obj).SetAnchoredPosition(
        {(static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kTileStep, 0});
    auto* tile = obj->GetComponent<UICurrencyChest>();
    if (tile) tile->SetInfo(record);
    return tile;
}

void UIShopBoard::ResetInfo() {
    if (!gameObject().activeInHierarchy()) return;
    // SetInfo reads the store price text again, so a price that changed since Build shows up here.
    for (size_t i = 0; i < m_gemList.size() && i < iapgemlist.size(); ++i)
        if (UICurrencyChest* tile = m_gemList[i].Get()) tile->SetInfo(*iapgemlist[i]);
}

engine::Task UIShopBoard::ResetBoard() {
    engine::RectTransform* rect = boardrect.Get();
    if (!rect) co_return;
    rect->gameObject().SetActive(false);
    co_await engine::NextFrame();
    // Looked up again because the board may be gone after the wait.
    if (engine::RectTransform* r = boardrect.Get()) r->gameObject().SetActive(true);
}

}  // namespace game
