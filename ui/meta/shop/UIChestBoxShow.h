#pragma once
// The chest reveal: the chest rises into view and opens, the granted items pop out onto their
// boards one after another, and the player can open the same chest again or close. Every wait is
// real time and every tween unscaled, so the reveal runs whatever the game's time scale.
#include <vector>

#include "ItemData.pb.h"
#include "data/record/Item.h"
#include "data/transactions/DataAction.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"

namespace game {

class UIChestBoxShow : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIChestBoxShow;
    // Where the chest starts below its place (in the model anchor's units).
    static constexpr float kRiseFromY = -16;

    // --- Set when the screen is made ---
    float itemScale = 2;
    float boxspeed = 2;  // how fast the chest opens
    engine::Vector3 boxposition, boxrotation;
    engine::Vector2 iteminitposition;
    float itemShowTime = 0.3f;  // real seconds from the chest opening to the first item

    // --- Template ---
    engine::Ref<engine::SceneObject> boxanchor, content, rewardpos, itemview, rotateObj;
    engine::Ref<engine::Button> closeBtn, buyagainBtn;
    engine::Ref<engine::Text> price, boardname, canOpenCount;
    UITemplate littleboard;

    // --- The opening shown ---
    std::vector<engine::Ref<engine::SceneObject>> m_uiobjlist, m_itemboardlist;
    ItemList m_itemlist;
    int m_itemPlantformID = 0;
    const rec::ItemData* m_chestdata = nullptr;
    UITemplate boxPrefab;
    engine::Ref<engine::SceneObject> boxitem;

    void SetShowData(UITemplate box, const ItemList& itemlist, int itemPlantformID, const rec::ItemData* chestdata);
    void SetInfo(const ItemList& itemlist);
    void SetBoxState();
    void SetFontMeterial(int index);
    void OnClickBuyAgainBtn();
    void OnOpenChest(DataAction& done);
    void CloseUI();

    // The toast of a chest that could not be paid: gold or gems short.
    static void ToastShortOf(const rec::ItemData& chest);

private:
    engine::Task ShowObject(UITemplate box);
    engine::Task OpenBox(engine::Ref<engine::SceneObject> box);
    void ShowItem(engine::SceneObject& cell, engine::SceneObject& board);
    bool IsVideoChest() const;

    engine::TaskHandle m_show;
};

}  // namespace game
