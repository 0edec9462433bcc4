#pragma once
// The cell of one equipment piece: its quality board, icon and level ("+" and the level). On the
// equipment page a tap opens the equipment info screen; on the quality-up composing screen
// (choose mode, SetUpInfo) a tap adds the piece to or removes it from the choice of three pieces
// of one quality, asking first when a worn or levelled piece would be used up. Screens copy the
// screen manager's template (UIManager.itemboxequip, made by Template).
#include <vector>

#include "Item.pb.h"
#include "data/inventory/RedPointCell.h"
#include "data/inventory/RedPointType.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "ui/framework/UITemplate.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class IEquipChooseScreen;
class RedPointItem;

// A cell answers the red-point checks for the piece it shows.
class UIItemBoxEquip : public engine::Component, public RedPointCell {
public:
    static constexpr float kSide = 150;
    static constexpr float kChooseBlockSeconds = 0.5f;
    // Rate bonuses by how close a piece is to the main piece of the choice.
    static constexpr int kSameRecordRate = 40, kSameSlotRate = 20, kOtherRate = 10;
    // Questions asked before a worn, a worn and levelled, or a levelled piece is used up.
    static constexpr int kWornText = 17280, kWornLevelledText = 17282, kLevelledText = 17281;
    static constexpr int kWornLabelText = 44701;

    // --- Set by the template ---
    engine::Ref<engine::UIImage> di, icon;
    engine::Ref<engine::Text> level, uprate, equipedtext;
    engine::Ref<engine::Button> upchoosebtn;
    engine::Ref<engine::UIImage> chooseimg, lockimg;
    engine::Ref<engine::RectTransform> redpointpos;

    // The inactive cell under parent (the scene's root when null), its fields set.
    static UITemplate Template();

    // --- Showing a piece ---
    void SetInfo(const rec::Item& equip);
    // Choose mode for the composing screen on page.
    void SetUpInfo(engine::Ref<engine::SceneObject> page);
    // true: a tap chooses; false: a tap removes from the choice.
    void SetBtnFunction(bool ischoose) { m_btnstate = ischoose ? 1 : 2; }
    void SetBtnState(int state) { m_btnstate = state; }
    // The success-rate bonus against the main piece of the choice.
    void SetUpRate(const rec::Item& mainEquip);
    void SetLock(bool on);
    void SetChoose();
    void HideLevel();
    void CloseBtn();
    void CloseBtnAnimation();
    void SetRedPoint(std::vector<RedPointType> types);
    void ResetRedPointListener();

    // --- Taps ---
    // 1 or 2: OnClickChoose; 0: the equipment info screen; anything else nothing.
    void OnClickEquipItem();
    void OnClickChoose();
    // 0 no question; 1 worn; 2 worn and levelled; 3 levelled. The first, main piece is never asked about.
    int GetEquipedOrPlusState() const;
    // Marks the piece chosen and hands it to the composing screen (also the question's confirm).
    void AddChooseEquip();

    // The question text of a warning state; 0 for none.
    static int WarningText(int warn);
    // The rate bonus of piece against the main piece.
    static int UpRate(const rec::Item& piece, const rec::Item& mainEquip);

    const rec::Item* RedPointEquip() const override { return &m_equip; }

    rec::Item m_equip;  // the piece shown (a copy: the record's list may change under the cell)
    int btnstate() const { return m_btnstate; }
    bool isChoose() const { return m_isChoose; }
    bool isCanClick() const { return m_isCanClick; }

private:
    IEquipChooseScreen* Chooser() const;
    bool Locked() const;
    // Blocks taps for kChooseBlockSeconds.
    void StartCanClick();
    static engine::Task CanClickAfter(engine::Ref<UIItemBoxEquip> self);

    engine::Ref<engine::SceneObject> m_page;
    int m_btnstate = 0;
    bool m_isChoose = false;
    bool m_isCanClick = true;
    engine::Ref<RedPointItem> m_redpointitem;
    engine::TaskHandle m_canClick;
};

}  // namespace game
