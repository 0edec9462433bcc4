#pragma once
// The equipment cell of the composing screen: the shared item cell (board, icon) with the marks
// of choose mode: the plus level, the rate bonus against the main piece, the chosen mark, the
// lock of a piece that cannot be chosen now, the worn marker and a red point. A grid cell adds
// its piece to the choice or takes it out; a slot cell only takes it out. Taps are ignored on a
// locked cell, for 0.5 s after an add, and on a cell no composing screen owns.
#include <optional>

#include "Item.pb.h"
#include "data/inventory/RedPointCell.h"
#include "data/inventory/RedPointItem.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UITemplate.h"
#include "ui/meta/compose/ComposeRules.h"

namespace game {

class UIEquipLevelUpQuality;

class ComposeCell : public engine::Component, public RedPointCell {
public:
    static constexpr float kClickBlockSeconds = 0.5f;
    // What a tap does.
    enum class BtnState : int { None = 0, Choose = 1, Remove = 2 };

    // --- Template ---
    engine::Ref<UIItemBox> box;
    engine::Ref<engine::Text> level;        // "+" and the plus level
    engine::Ref<engine::Text> uprate;       // the rate bonus against the main piece
    engine::Ref<engine::SceneObject> chooseimg, lockimg, equiped;
    engine::Ref<engine::SceneObject> redpointpos;
    engine::Ref<engine::Button> button;

    // The inactive cell under parent: a copy of the screen manager's item cell (the shared one
    // when the scene has none) with the choose marks on it, its tap bound to OnClickChoose.
    static UITemplate Template();

    // Shows the piece: board by quality, icon, plus level; marks hidden.
    void SetInfo(const rec::Item& piece);
    // Makes the cell the composing screen's: marks cleared, taps allowed, worn marker shown for a
    // worn piece.
    void SetUpInfo(engine::Ref<engine::SceneObject> page);
    // true: taps choose (grid); false: taps take the piece out (slot).
    void SetBtnFunction(bool ischoose) { m_btnstate = ischoose ? BtnState::Choose : BtnState::Remove; }
    void SetUpRate(const rec::Item& main);
    void SetLock(bool on);
    void SetChoose();
    // Switches the tap off (copies that only show a piece).
    void CloseBtn();
    // The cell's red point of equipment that can go up, made on first use; off unregisters it.
    void SetRedPoint(bool on);

    void OnClickChoose();
    ComposeRules::Warn GetEquipedOrPlusState() const;
    // The add step: marks the cell chosen, blocks taps for a while and hands the piece to the
    // composing screen when it matches the main piece's quality (or is the first).
    void AddChooseEquip();

    const rec::Item* equip() const { return m_equip ? &*m_equip : nullptr; }
    bool isChoose() const { return m_isChoose; }
    bool isLocked() const;
    bool isCanClick() const { return m_isCanClick; }
    BtnState btnstate() const { return m_btnstate; }

    const rec::Item* RedPointEquip() const override { return equip(); }

private:
    UIEquipLevelUpQuality* Page() const;
    engine::Task SetCanClick();

    std::optional<rec::Item> m_equip;
    engine::Ref<engine::SceneObject> m_page;
    BtnState m_btnstate = BtnState::None;
    bool m_isChoose = false;
    bool m_isCanClick = true;
    engine::Ref<RedPointItem> m_redpointitem;
};

}  // namespace game
