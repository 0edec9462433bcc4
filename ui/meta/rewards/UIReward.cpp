/*
 * Builds one hidden, zero-scaled cell per item and lets a coroutine reveal them. Both SetInfo
 * overloads record the items and add the cells first, because the coroutine walks the shared cell
 * list. CloseUI passes the recorded items on to UIRewardAnimation before the popup closes.
 */
#include "ui/meta/rewards/UIReward.h"

#include "core/GameSound.h"
#include "engine/task/Tasks.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ContentSizeFitter.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/rewards/UIRewardAnimation.h"

namespace game {

void UIReward::SetInfo(const ItemList& list) {
    m_itemlist = list;
    SetFitting(static_cast<int>(list.size()) > kFixedLayoutItems);
    for (const auto& item : list)
        if (item) AddCell(*item);
    engine::Tasks::Start(*this, PlayAni());
}

// Appends to the recorded list, where the other overload replaces it, and leaves the fitter as it
// is.
void UIReward::SetInfo(std::shared_ptr<rec::Item> item) {
    if (!item) return;
    m_itemlist.push_back(item);
    AddCell(*item);
    engine::Tasks::Start(*this, PlayAni());
}

void UIReward::SetFitting(bool on) {
    if (engine::RectTransform* parent = content.Get())
        if (auto* fitter = parent->gameObject().GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(on);
}

void UIReward::AddCell(const rec::Item& item) {
    UIManager* ui = UIManager::Ins.Get();
    engine::RectTransform* parent = content.Get();
    engine::SceneObject* obj = ui && ui->itembox && parent ? ui->itembox(&parent->transform()) : nullptr;
    UIItemBox* cell = obj ? obj->GetComponent<UIItemBox>() : nullptr;
    if (!cell) return;
    obj->SetActive(true);
    cell->SetItemInfor(item);
    cell->SetSingleText();
    // The cell is filled while active, then hidden at zero scale so PlayAni can grow it.
    obj->SetActive(false);
    obj->transform().SetLocalScale({0, 0, 0});
    m_itemObjs.emplace_back(obj);
}

// Refs are fetched again after each wait, since their objects may have gone meanwhile. With the
// defaults the title appears at 0.5 s and cell i at about 1.0 + 0.1 x i s.
engine::Task UIReward::PlayAni() {
    if (engine::SceneObject* board = boardName.Get()) board->SetActive(false);
    if (engine::SceneObject* deco = rotateObj.Get()) deco->SetActive(false);
    co_await engine::WaitRealSeconds(nameStarTime);
    if (engine::SceneObject* board = boardName.Get()) {
        board->SetActive(true);
        engine::Vector3 to = board->transform().localPosition();
        to.y += nameMoveHeigh;
        engine::Tween::LocalMove(board->transform(), to, nameMoveTime);
    }
    co_await engine::WaitRealSeconds(itemIconStarTime);
    if (engine::SceneObject* deco = rotateObj.Get()) deco->SetActive(true);
    // Indexing keeps the loop valid if cells are appended during a wait.
    for (size_t i = 0; i < m_itemObjs.size(); ++i) {
        if (engine::SceneObject* cell = m_itemObjs[i].Get()) {
            cell->SetActive(true);
            GameSound::GetIns().PlaySound(awakesound);
            engine::Tween::Scale(cell->transform(), iconScaleRate, iconScaleTime).SetEase(doease);
        }
        co_await engine::WaitRealSeconds(itemShowTime);
    }
}

void UIReward::CloseUI() {
    // With isCenter true this point matters only when the fly-in has no centerpos.
    const engine::Vector3 from = rewardpos ? rewardpos->transform().position() : engine::Vector3{};
    UIRewardAnimation::Create(m_itemlist, from, true);
    OnUIClose();
}

}  // namespace game
