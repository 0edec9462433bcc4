/*
 * Shows a copy of a piece's cell flying from the given cell to its equipment slot, and updates the
 * board around it. PlayEquipedAnimation prepares the hidden copy and starts three tasks that run
 * side by side: the flight and two refreshes of the board. The refresh delays count from that
 * start, not from the landing, so a change to the flight's times does not move them.
 */
#include "ui/meta/equipment/UIEquipedAnimation.h"

#include "core/GameSound.h"
#include "data/equipment/Equip.h"
#include "data/record/ItemType.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/equipment/UIActorBoard.h"

namespace game {

void UIEquipedAnimation::Awake() {
    m_actorboard = gameObject().GetComponent<UIActorBoard>();
    if (UIManager* ui = UIManager::Ins.Get()) m_itemmodel = ui->itemboxequip;
    if (!m_itemmodel) m_itemmodel = UIItemBoxEquip::Template();
}

// Gives the index into equipedlistpos; weapons and other types not named here use slot 0.
int UIEquipedAnimation::SlotIndex(int itemType) {
    switch (static_cast<ItemType>(itemType)) {
        case ItemType::Wing: return 1;
        case ItemType::Head: return 2;
        case ItemType::Chest: return 3;
        case ItemType::Glove: return 4;
        case ItemType::Foot: return 5;
        default: return 0;
    }
}

// Measures from centre to centre, so the pivots play no part. A rect at x 100, width 80, in a
// content at x 0, width 600, gives 140 - 300 = -160.
engine::Vector2 UIEquipedAnimation::LocalCentre(const engine::RectTransform& rt) const {
    const engine::RectTransform* parent = animationcontent.Get();
    const engine::UIRect at = rt.GetWorldRect();
    const engine::UIRect base = parent ? parent->GetWorldRect() : engine::UIRect{};
    return {at.x + at.width / 2 - (base.x + base.width / 2), at.y + at.height / 2 - (base.y + base.height / 2)};
}

void UIEquipedAnimation::PlayEquipedAnimation(engine::Ref<UIItemBoxEquip> equip) {
    m_startitem = equip;
    UIItemBoxEquip* start = equip.Get();
    engine::RectTransform* parent = animationcontent.Get();
    // The copy is made once and reused by later flights.
    if (!m_item && parent && m_itemmodel)
        if (engine::SceneObject* obj = m_itemmodel(&parent->transform())) m_item = obj->GetComponent<UIItemBoxEquip>();
    int slot = 0;
    if (UIItemBoxEquip* copy = m_item.Get(); copy && start) {
        copy->SetInfo(start->m_equip);
        slot = SlotIndex(static_cast<int>(Equip::Type(start->m_equip)));
        copy->CloseBtn();
        copy->gameObject().transform().SetLocalScale(start->gameObject().transform().localScale());
        engine::RectTransform::Of(copy->gameObject()).SetAnchoredPosition(LocalCentre(engine::RectTransform::Of(start->gameObject())));
        copy->gameObject().SetActive(false);
    }
    // On an inactive page neither the flight nor the refreshes start.
    if (!gameObject().activeInHierarchy()) return;
    engine::Tasks::Start(*this, PlayMove(slot));
    engine::Tasks::Start(*this, RefreshEquiped());
    engine::Tasks::Start(*this, RefreshBackpack());
}

engine::Task UIEquipedAnimation::PlayMove(int slot) {
    if (engine::ScrollRect* s = scroll.Get()) s->SetVerticalNormalizedPosition(1);
    // The scroll has just been moved, so a frame passes before positions are measured.
    co_await engine::NextFrame();
    co_await engine::WaitSeconds(starttime);
    UIItemBoxEquip* copy = m_item.Get();
    UIItemBoxEquip* start = m_startitem.Get();
    if (!copy) co_return;
    engine::RectTransform& rt = engine::RectTransform::Of(copy->gameObject());
    // Measured again because the scrolling may have moved the cell; if it is gone, the copy keeps
    // the place it had.
    if (start) rt.SetAnchoredPosition(LocalCentre(engine::RectTransform::Of(start->gameObject())));
    copy->gameObject().SetActive(true);
    if (slot < static_cast<int>(equipedlistpos.size()))
        if (engine::RectTransform* target = equipedlistpos[static_cast<size_t>(slot)].Get()) {
            // The tween's setter runs after this function has moved on, so it holds a Ref and
            // tests it.
            engine::Ref<engine::RectTransform> ref(&rt);
            engine::Tween::Value<engine::Vector2>(ref, rt.anchoredPosition(), LocalCentre(*target), movetime,
                                                  [ref](engine::Vector2 p) {
                                                      if (engine::RectTransform* r = ref.Get()) r->SetAnchoredPosition(p);
                                                  })
                .SetEase(doease);
        }
    // Counts from the start of the move, so an endtime below movetime would hide the copy before
    // it arrives.
    co_await engine::WaitSeconds(endtime);
    if (UIItemBoxEquip* still = m_item.Get()) still->gameObject().SetActive(false);
}

engine::Task UIEquipedAnimation::RefreshEquiped() {
    co_await engine::WaitSeconds(edshowtime);
    if (equipclip) GameSound::GetIns().PlaySound(equipclip);
    if (UIActorBoard* board = m_actorboard.Get()) {
        board->SetEquiped();
        board->SetActor();
    }
}

engine::Task UIEquipedAnimation::RefreshBackpack() {
    // Waits on its own time, so the backpack can change before or after the worn pieces.
    co_await engine::WaitSeconds(backpackhidetime);
    if (UIActorBoard* board = m_actorboard.Get()) board->SetBackPack();
}

}  // namespace game
