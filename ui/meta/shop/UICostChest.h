#pragma once
// A chest tile of the shop page: one chest bought with gold, gems or a video. It shows the
// chest's name, icon and price and, for the video chest, the openings left today; a tap opens the
// chest and shows the reveal, the tooltip button explains the chest.
#include "ItemData.pb.h"
#include "data/transactions/DataAction.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UITemplate.h"

namespace game {

class UICostChest : public engine::Component {
public:
    static constexpr int kVideoChestId = 130030;

    // --- Template ---
    int itemPlantformID = 0;
    engine::Ref<engine::Text> price, nametext, canOpenCount;
    engine::Ref<engine::UIImage> icon;
    UITemplate boxobj;  // the chest model handed to the reveal
    int tishiTextID = 0;
    engine::Ref<engine::SceneObject> dimobj;
    engine::Ref<engine::SceneObject> tishipt;

    const rec::ItemData* m_itemdata = nullptr;

    void SetBoxState();
    void OnClickOpenChest();
    void OnOpenChest(DataAction& done);
    void OnClickTiShiBtn();

    void OnEnable() override;

private:
    void Fill();
};

}  // namespace game
