/*
 * Flies a copy of a chosen piece into its slot and times the screen's redraws to match.
 * PlayChooseMoveAnimation prepares an inactive copy of the grid cell and starts four independent
 * routines, for the rate pulse, the flight, the slots and the grid, whose waits count from the
 * same moment. What they need after a wait travels in their parameters, because a later choice
 * overwrites the members. The merge routines gather the slot cells and then hand the compose to
 * the screen.
 */
#include "ui/meta/compose/UIEquipUpQualityAnimation.h"

#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/UIItemBoxEquip.h"
#include "ui/meta/compose/UIEquipLevelUpQuality.h"

namespace game {

void UIEquipUpQualityAnimation::Awake() {
    m_board = gameObject().GetComponent<UIEquipLevelUpQuality>();
    m_itemmodel = UIEquipLevelUpQuality::EquipCellTemplate();
}

void UIEquipUpQualityAnimation::PlayChooseMoveAnimation(UIItemBoxEquip& cell, UIItemBoxEquip& target,
                                                        const ComposeChoice& snapshot) {
    m_animationlist = snapshot;
    m_targetpos = &engine::RectTransform::Of(target.gameObject());
    engine::RectTransform* content = animationcontent.Get();
    // Without a copy PlayMove gets a null reference and ends, but the other routines still run, so
    // slots and grid are redrawn all the same.
    engine::SceneObject* copy = content && m_itemmodel ? m_itemmodel(&content->transform()) : nullptr;
    if (auto* flying = copy ? copy->GetComponent<UIItemBoxEquip>() : nullptr) {
        flying->SetInfo(cell.m_equip);
        flying->CloseBtn();
        flying->CloseBtnAnimation();
        copy->transform().SetPosition(cell.transform().position());
        // Only a picture in flight: taps go through it to the buttons it passes over.
        copy->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
        copy->SetActive(false);
    }
    m_dopos = target.transform().position();
    const engine::Transform* holder = target.transform().parent();
    // The copy lives under animationcontent, not under the slot's holder, so it must take on the
    // holder's scale in flight to match the cell drawn there.
    const engine::Vector3 scale = holder ? holder->localScale() : engine::Vector3::one();
    engine::Tasks::Start(*this, PlayRateScale());
    engine::Tasks::Start(*this, PlayMove(engine::Ref<engine::SceneObject>(copy), m_dopos, scale));
    engine::Tasks::Start(*this, RefreshEquiped(snapshot));
    engine::Tasks::Start(*this, RefreshBackpack());
}

engine::Task UIEquipUpQualityAnimation::PlayRateScale() {
    co_await engine::WaitSeconds(ratestarttime);
    UIEquipLevelUpQuality* board = Board();
    engine::Text* rate = board ? board->uprate.Get() : nullptr;
    if (!rate) co_return;
    engine::Transform& t = rate->transform();
    // An earlier pulse may have left the label enlarged, so the new one starts from 1.
    t.SetLocalScale(engine::Vector3::one());
    engine::Tween::Scale(t, ratebigscale, ratebigtime).SetEase(ratebigdoease);
    // The shrink starts while the grow still runs; the later tween wins, and the label ends at 1.
    engine::Tween::Scale(t, engine::Vector3::one(), ratesmalltime).SetEase(ratesmalldoease).SetDelay(ratesmalltime);
}

engine::Task UIEquipUpQualityAnimation::PlayMove(engine::Ref<engine::SceneObject> copy, engine::Vector3 to,
                                                 engine::Vector3 scale) {
    co_await engine::WaitSeconds(starttime);
    engine::SceneObject* obj = copy.Get();
    if (!obj) co_return;
    obj->SetActive(true);
    engine::Tween::Move(obj->transform(), to, movetime).SetEase(doease);
    engine::Tween::Scale(obj->transform(), scale, movetime).SetEase(doease);
    // The delay counts from the start of the flight: with the defaults the copy appears at 0.2 s,
    // lands at 1.0 s and goes at that same moment, just when edshowtime draws the slot. Change
    // these times together.
    engine::Destroy(obj, endtime);
}

// Taken by value because the routine resumes after the caller has returned, when a reference could
// dangle.
engine::Task UIEquipUpQualityAnimation::RefreshEquiped(ComposeChoice snapshot) {
    co_await engine::WaitSeconds(edshowtime);
    if (UIEquipLevelUpQuality* board = Board()) board->SetEquiped(&snapshot);
}

engine::Task UIEquipUpQualityAnimation::RefreshBackpack() {
    co_await engine::WaitSeconds(backpackhidetime);
    if (UIEquipLevelUpQuality* board = Board()) board->SetBackPack();
}

void UIEquipUpQualityAnimation::PlayUpQualityAnimation(std::shared_ptr<EquipQualityUpAction> action) {
    m_elua = action;
    engine::Tasks::Start(*this, PlayUpQualityMove(std::move(action)));
    engine::Tasks::Start(*this, PlayUpQualitySound());
}

engine::Task UIEquipUpQualityAnimation::PlayUpQualityMove(std::shared_ptr<EquipQualityUpAction> action) {
    co_await engine::WaitSeconds(upstarttime);
    UIEquipLevelUpQuality* board = Board();
    // Without the merge point the routine ends here, before SetUpChange, so no result opens.
    if (!board || board->equipposlist.size() < 4 || !board->equipposlist[3]) co_return;
    const engine::Vector3 centre = board->equipposlist[3]->transform().position();
    for (UIItemBoxEquip* cell : board->SlotCells())
        if (cell) engine::Tween::Move(cell->transform(), centre, upmovetime).SetEase(updoease);
    co_await engine::WaitSeconds(upmovetime + upendtime);
    board = Board();
    if (!board) co_return;
    board->SetUpChange(action);
    for (UIItemBoxEquip* cell : board->SlotCells()) {
        if (!cell) continue;
        // Kill first, or a running move would pull the cell away from its holder's origin again.
        engine::Tween::KillAll(cell->transform());
        cell->transform().SetLocalPosition({0, 0, 0});
    }
}

engine::Task UIEquipUpQualityAnimation::PlayUpQualitySound() {
    co_await engine::WaitSeconds(onesoundtime);
    if (startclip) GameSound::GetIns().PlaySound(startclip);
    co_await engine::WaitSeconds(twosoundtime);
    if (endclip) GameSound::GetIns().PlaySound(endclip);
}

}  // namespace game
