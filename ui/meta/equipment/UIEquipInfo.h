#pragma once
// The popup of one owned equipment piece: name, description, level line, attributes, the cost of
// the next level, and the buttons to put it on or take it off and to raise its level. Opened by
// a piece cell of the equipment page, which hands over the piece and itself (the page object).
#include <optional>
#include <vector>

#include "Item.pb.h"
#include "ItemData.pb.h"
#include "data/inventory/RedPointItem.h"
#include "data/transactions/DataAction.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/IEquipInfoScreen.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIItemBoxEquip.h"
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"

namespace game {

class UIEquipPlusAnimation;

class UIEquipInfo : public UIBase, public IEquipInfoScreen {
public:
    static constexpr UIType uitype = UIType::UIEquipInfo;
    static constexpr int kTextLevel = 10506;
    static constexpr int kTextLevelUp = 12024;
    static constexpr int kTextMaxLevel = 12025;
    static constexpr int kTextTooPoor = 12033;

    // --- Set by the template ---
    engine::Ref<engine::Text> nametext, leveltext, destext;
    engine::Ref<engine::RectTransform> itempos, attcontent, levelmaterial, equipredpointpos, plusredpointpos;
    engine::Ref<engine::Button> equipbtn, unequipbtn, levelupbtn, closeBtn;
    UITemplate attitem;  // one attribute row: an object with a label

    // --- Filling ---
    void SetInfo(const rec::Item& equip) override;
    void SetPage(engine::Ref<engine::SceneObject> page) override { m_page = page; }
    void SetRedPoint();
    void LevelInfo();
    void ShowAttData();
    // The level line for a level of the shown piece: "Level n/cap".
    std::string LevelLine(int level) const;
    // Row 0's text at a level: the main attribute and what the next level adds.
    std::string BaseAttLine(int level) const;

    // --- Buttons and transactions ---
    void OnClickEquipItem(bool isEquip);
    void OnEquipItem(DataAction& action);
    void OnClickEquipLevelUp();
    void OnEquipLevelUp(DataAction& action);
    void CloseUI() { OnUIClose(); }
    bool IsClickLevelUpTutorial() const { return m_isclicktutorial; }

    // --- Read by the animation and tests ---
    // The shown piece as the progress record holds it now (null once it is gone).
    rec::Item* Piece() const;
    const std::vector<engine::Ref<engine::Text>>& attrows() const { return m_attlist; }
    UIItemBox* materialcell() const { return m_materialitemplus.Get(); }
    UIItemBox* goldcell() const { return m_materialitemgold.Get(); }
    UIItemBoxEquip* equipbox() const { return m_equipbox.Get(); }

    void Awake() override;

private:
    const rec::ItemData* Data() const;
    engine::Ref<UIItemBox> MakeCost();

    // The shown piece; ids start at 0, so "none" cannot be told by the value.
    std::optional<int> m_pieceId;
    UITemplate m_box, m_itembox;
    engine::Ref<UIItemBoxEquip> m_equipbox;
    engine::Ref<UIItemBox> m_materialitemplus, m_materialitemgold;
    std::vector<engine::Ref<engine::Text>> m_attlist;
    const rec::ItemData* m_golditemdata = nullptr;
    engine::Ref<UIEquipPlusAnimation> m_equipplusanimation;
    bool m_isclicktutorial = false;
    engine::Ref<engine::SceneObject> m_page;
    engine::Ref<RedPointItem> m_equipredpointitem, m_plusredpointitem;
};

}  // namespace game
