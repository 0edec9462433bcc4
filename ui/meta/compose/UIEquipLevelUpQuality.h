#pragma once
// The composing screen: every owned piece in a sortable grid, three choice slots, the success
// rate of the choice and the compose button. The first piece chosen (the main piece) rises one
// quality by chance; the other two are consumed. The grid's equipment cells, in choose mode, add
// their piece to the choice or take it out; a finished compose opens the result screen and empties the
// choice. Cells are made on demand and only hidden when not needed, never destroyed while the
// screen lives.
#include <memory>
#include <optional>
#include <vector>

#include "Item.pb.h"
#include "core/EventData.h"
#include "data/transactions/DataAction.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/framework/IEquipChooseScreen.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"
#include "ui/meta/compose/ComposeChoice.h"
#include "ui/meta/kit/SortType.h"

namespace game {

class UIItemBoxCanChoose;
class UIItemBoxEquip;
class EquipQualityUpAction;

class UIEquipLevelUpQuality : public UIBase, public IEquipChooseScreen {
public:
    static constexpr UIType uitype = UIType::UIEquipLevelUpQuality;

    // --- Template ---
    int hcount = 5;  // grid cells per row
    int vcount = 1;  // least number of grid rows
    float gridstep = 136;  // distance between two grid cells
    UITemplate itemdi;  // one background cell of the grid
    engine::Ref<engine::RectTransform> equipcontent;  // parent of the background cells
    engine::Ref<engine::RectTransform> nullpos;  // where hidden grid cells wait
    engine::Ref<engine::Text> sortbtntext;
    engine::Ref<engine::ScrollRect> scrollrect;
    // Slot holders: the first three are the choice slots; a holder's first child is its empty
    // marker, its second holds the slot's cell. A fourth is the merge point.
    std::vector<engine::Ref<engine::RectTransform>> equipposlist;
    engine::Ref<engine::Text> uprate;
    engine::Ref<engine::Button> upbtn;
    engine::Ref<engine::Text> upbtntext;
    engine::Ref<engine::Text> canlevelupcount;
    engine::Ref<engine::Text> updestext;

    // --- Slots and grid ---
    // Draws the slots from the snapshot (null: the current choice), unless the current choice
    // holds fewer pieces than the snapshot.
    void SetEquiped(const ComposeChoice* snapshot = nullptr);
    void SetBackPack();

    // --- The choice ---
    int GetChooseCount() const override { return m_equipuplist.Count(); }
    const rec::Item* MainEquip() const override { return GetOneEquip(); }
    // Puts the cell's piece into the choice and starts its flight into the slot.
    void AddChooseEquip(UIItemBoxEquip& cell) override;
    // Takes the piece out (the main piece empties the choice) and redraws at once.
    void RemoveChooseEquip(const rec::Item& piece) override;
    const rec::Item* GetOneEquip() const { return m_oneequip ? &*m_oneequip : nullptr; }
    bool IsEndingTutorial() const { return m_oneequip.has_value(); }
    const ComposeChoice& choice() const { return m_equipuplist; }

    // --- Buttons ---
    void OnClickChangeSort();
    void OnClickEquipQualityUp();
    void CloseUI() { OnUIClose(); }

    // --- Results ---
    void OnEquipQualityUp(DataAction& done);
    // Opens the result screen with the compose and empties the choice.
    void SetUpChange(std::shared_ptr<EquipQualityUpAction> action);
    // Clears the choice and redraws slots and grid.
    void ResetInfo();
    // An equipment change handler for whoever listens for it; the screen itself does not.
    void OnEquipChange(EventData&) { ResetInfo(); }

    // --- Tutorial hooks ---
    // The rectangle of grid cell index; null past the cells made so far.
    engine::RectTransform* GetRectTransfromTutorial(int index) const;
    // The first shown grid cell with a piece of that quality (cell 0 when none), scrolled to.
    engine::RectTransform* TutorialGetOneCanUpByQuality(int quality);
    void SetScrollRect(int index);

    const std::vector<rec::Item>& pieces() const { return m_unequipdatalist; }
    std::vector<UIItemBoxEquip*> GridCells() const;
    std::vector<UIItemBoxEquip*> SlotCells() const;
    int BackgroundCellsShown() const;
    SortType sorttype() const { return m_sorttype; }

    // The screen manager's equipment cell, or the shared one in a scene without it.
    static UITemplate EquipCellTemplate();

    void Awake() override;

private:
    void ClearChoose();
    void SetFontMeterial(int index);
    void FillGridCell(UIItemBoxEquip& cell, const rec::Item& piece, engine::RectTransform& at);
    UIItemBoxEquip* MakeCell(engine::Transform& parent);
    // The cell's choose pulse, put on a child of the cell at its first use.
    static UIItemBoxCanChoose& Pulse(UIItemBoxEquip& cell);

    std::vector<rec::Item> m_unequipdatalist;
    std::vector<engine::Ref<engine::SceneObject>> m_itemdilist;
    UITemplate m_equipeditem;
    std::vector<engine::Ref<UIItemBoxEquip>> m_unequipboxlist;
    SortType m_sorttype = SortType::Quality;
    ComposeChoice m_equipuplist;
    std::vector<engine::Ref<UIItemBoxEquip>> m_equipupboxlist;
    std::optional<rec::Item> m_oneequip;
    std::optional<rec::Item> m_oldequip;
};

}  // namespace game
