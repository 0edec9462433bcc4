#pragma once
// The shop page of the lobby: chest tiles, one tile per store gem pack and one per
// gold-for-gems offer (made from the item table when the page is built), and the video gold tile.
// Arriving on the page refills the gem pack tiles (their store prices may have come in).
#include <vector>

#include "ItemData.pb.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UITemplate.h"
#include "ui/meta/lobby/ILobbyPage.h"

namespace game {

class UICurrencyChest;

class UIShopBoard : public engine::Component, public ILobbyPage {
public:
    static constexpr float kTileStep = 240;

    // --- Template ---
    UITemplate gemchest, goldchest;  // a gem pack tile and a gold offer tile
    engine::Ref<engine::RectTransform> gemboard, goldboard;
    engine::Ref<engine::RectTransform> gemChest;  // the gem chest tile
    engine::Ref<engine::RectTransform> boardrect;

    std::vector<const rec::ItemData*> iapgemlist, shopgoldlist;
    std::vector<engine::Ref<UICurrencyChest>> m_gemList;

    // Scans the item table and makes the gem pack and gold offer tiles.
    void Build();
    void ResetInfo() override;
    engine::Task ResetBoard();

private:
    static UICurrencyChest* MakeTile(const UITemplate& make, engine::RectTransform& parent, int index, int count,
                                     const rec::ItemData& record);
};

}  // namespace game
