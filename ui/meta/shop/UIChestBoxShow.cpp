/*
 * Plays one chest opening from a model template and a list of granted items. SetShowData stores
 * the opening, SetInfo builds cells and boards for the items, and the ShowObject task then raises
 * the chest, awaits OpenBox and hands each pair to ShowItem. A repeat purchase runs through
 * OnOpenChest back into SetShowData, so the same screen and chest record serve again. The cell and
 * board lists must stay index-aligned, because the task walks them together. Tasks and tweens last
 * over many frames, so they hold Refs and look objects up again after waits.
 */
#include "ui/meta/shop/UIChestBoxShow.h"

#include <algorithm>

#include "data/shop/OpenChestAction.h"
#include "data/transactions/DataActionManager.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPlaySoundMusic.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/rewards/UIRewardAnimation.h"
#include "ui/meta/shop/BoxEffectPlay.h"
#include "ui/meta/shop/ShopTexts.h"
#include "ui/meta/shop/ShopUi.h"

namespace game {
namespace {

// 0.12 real seconds between items, shorter than the 0.2 second pop in ShowItem, so neighbouring
// items overlap.
constexpr float kItemStepSeconds = 0.2f * 0.6f;
constexpr int kBuyAgainFont = 4;

void ShowButton(const engine::Ref<engine::Button>& b, bool on) {
    if (engine::Button* button = b.Get()) button->gameObject().SetActive(on);
}

void DestroyAll(std::vector<engine::Ref<engine::SceneObject>>& list) {
    for (auto& r : list)
        if (engine::SceneObject* o = r.Get()) engine::Destroy(o);
    list.clear();
}

}  // namespace

void UIChestBoxShow::ToastShortOf(const rec::ItemData& chest) {
    switch (chest.costchestdata().costtype()) {
        case rec::CostChestData::Gold: ShopUi::Toast(ShopTexts::kNoGold); break;
        case rec::CostChestData::Gem: ShopUi::Toast(ShopTexts::kNoGems); break;
        case rec::CostChestData::Vedio: break;
    }
}

bool UIChestBoxShow::IsVideoChest() const {
    return m_chestdata && m_chestdata->costchestdata().costtype() == rec::CostChestData::Vedio;
}

void UIChestBoxShow::SetShowData(UITemplate box, const ItemList& itemlist, int itemPlantformID,
                                 const rec::ItemData* chestdata) {
    // The template is kept because OnOpenChest passes it in again; the parameter is a copy of its
    // own, so it can be moved into the task afterwards.
    boxPrefab = box;
    m_itemPlantformID = itemPlantformID;
    m_chestdata = chestdata;
    // The cells must exist before the task starts, since ShowObject walks the lists that SetInfo
    // fills.
    SetInfo(itemlist);
    // A new reveal replaces the one still running, so its steps never move the new cells.
    m_show.Stop();
    m_show = engine::Tasks::Start(*this, ShowObject(std::move(box)));
}

void UIChestBoxShow::SetInfo(const ItemList& itemlist) {
    m_itemlist = itemlist;
    DestroyAll(m_uiobjlist);
    DestroyAll(m_itemboardlist);
    UIManager* ui = UIManager::Ins.Get();
    engine::SceneObject* view = itemview.Get();
    engine::SceneObject* boards = content.Get();
    if (ui && view && boards && ui->itembox && littleboard) {
        const int n = static_cast<int>(m_itemlist.size());
        for (int i = 0; i < n; ++i) {
            const auto& item = m_itemlist[static_cast<size_t>(i)];
            // An empty entry gets no cell, yet its grid place stays free because the position is
            // taken from i.
            if (!item) continue;
            engine::SceneObject* cell = ui->itembox(&view->transform());
            engine::SceneObject* board = littleboard(&boards->transform());
            if (!cell || !board) continue;
            cell->SetActive(true);
            auto* box = cell->GetComponent<UIItemBox>();
            if (box) {
                box->SetItemInfor(*item);
                box->SetItemBtnState(true);
            }
            cell->transform().SetLocalScale({itemScale, itemScale, 1});
            // Up to three boards a row, centred, rows going down.
            const int row = i / 3, col = i % 3, inRow = std::min(3, n - row * 3);
            // For five items, row 1 has inRow 2, so its boards sit at -0.5 and +0.5 step, while
            // the three of row 0 sit at -1, 0 and +1.
            const float step = UIItemBox::kSide * itemScale + 30;
            engine::RectTransform::Of(*board).SetAnchoredPosition(
                {(static_cast<float>(col) - (static_cast<float>(inRow) - 1) / 2) * step, -static_cast<float>(row) * step});
            m_uiobjlist.push_back(cell);
            m_itemboardlist.push_back(board);
        }
    }
    if (m_chestdata) MetaWidgets::SetText(price, std::to_string(m_chestdata->costchestdata().price()));
    SetBoxState();
}

void UIChestBoxShow::SetBoxState() {
    if (m_itemPlantformID != OpenChestAction::kGemBoxId && m_itemPlantformID != OpenChestAction::kHighBoxId) return;
    MetaWidgets::SetText(canOpenCount, "");
    if (engine::Button* b = buyagainBtn.Get()) b->SetInteractable(true);
    SetFontMeterial(kBuyAgainFont);
}

void UIChestBoxShow::SetFontMeterial(int index) {
    if (engine::Button* b = buyagainBtn.Get(); b && b->transform().childCount() > 0)
        if (auto* label = b->transform().GetChild(0)->gameObject().GetComponent<engine::Text>())
            MetaWidgets::ApplyFont(*label, index);
    if (engine::Text* p = price.Get()) MetaWidgets::ApplyFont(*p, index);
}

engine::Task UIChestBoxShow::ShowObject(UITemplate box) {
    // The chest of the previous opening is removed first, and both buttons stay hidden until the
    // last item is out.
    if (engine::SceneObject* old = boxitem.Get()) engine::Destroy(old);
    ShowButton(closeBtn, false);
    ShowButton(buyagainBtn, false);
    MetaWidgets::Show(rotateObj, false);
    if (engine::Text* t = boardname.Get()) t->gameObject().SetActive(false);
    co_await engine::WaitRealSeconds(0.1f);
    engine::SceneObject* anchor = boxanchor.Get();
    if (box && anchor) {
        if (engine::SceneObject* model = box(&anchor->transform())) {
            model->SetActive(true);
            // Starts at y -16 and takes half a second to rise, so the one second wait below leaves
            // it at rest for another half before it opens.
            model->transform().SetLocalPosition({boxposition.x, kRiseFromY, boxposition.z});
            model->transform().SetLocalEulerAngles(boxrotation);
            boxitem = model;
            engine::Tween::LocalMove(model->transform(), boxposition, 0.5f)
                .SetEase(engine::Ease::OutBack)
                .SetUpdate(true);
            co_await engine::WaitRealSeconds(1);
            co_await OpenBox(boxitem);
        }
    }
    if (!m_uiobjlist.empty())
        if (engine::Text* t = boardname.Get()) t->gameObject().SetActive(true);
    for (size_t i = 0; i < m_uiobjlist.size() && i < m_itemboardlist.size(); ++i) {
        engine::SceneObject* cell = m_uiobjlist[i].Get();
        engine::SceneObject* board = m_itemboardlist[i].Get();
        if (cell && board) ShowItem(*cell, *board);
        co_await engine::WaitRealSeconds(kItemStepSeconds);
    }
    ShowButton(closeBtn, true);
    MetaWidgets::Show(rotateObj, true);
    // A video chest cannot be bought again from here, so its close button moves to x 0, keeping
    // its height, and the other button stays hidden.
    if (IsVideoChest()) {
        if (engine::Button* c = closeBtn.Get()) {
            engine::RectTransform& rt = c->rectTransform();
            rt.SetAnchoredPosition({0, rt.anchoredPosition().y});
        }
    } else {
        ShowButton(buyagainBtn, true);
    }
}

// The chest model's opening: it swells and settles at boxspeed, then the burst comes out.
engine::Task UIChestBoxShow::OpenBox(engine::Ref<engine::SceneObject> box) {
    engine::SceneObject* model = box.Get();
    if (!model) co_return;
    if (auto* sound = model->GetComponent<UIPlaySoundMusic>()) sound->SetEnabled(true);
    // A speed of zero or less would break the division, so it falls back to 1. At the default 2
    // each half of the swell lasts 0.125 seconds.
    const float speed = boxspeed > 0 ? boxspeed : 1;
    const engine::Vector3 s = model->transform().localScale();
    engine::Tween::Scale(model->transform(), s * 1.15f, 0.25f / speed)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetUpdate(true);
    // With the defaults, 0.3 seconds outlast the 0.25 second swell, so the burst follows once the
    // chest is back at its own size.
    co_await engine::WaitRealSeconds(itemShowTime);
    if (engine::SceneObject* m = box.Get())
        if (auto* eff = m->GetComponent<BoxEffectPlay>()) eff->PlayOpenBoxEff();
}

void UIChestBoxShow::ShowItem(engine::SceneObject& cell, engine::SceneObject& board) {
    const engine::Vector3 s = cell.transform().localScale();
    engine::RectTransform& rt = engine::RectTransform::Of(cell);
    // Placed while still under the item view, so iteminitposition counts in that view; only then
    // does the cell change parent.
    rt.SetAnchoredPosition(iteminitposition);
    cell.transform().SetParent(&board.transform(), true);
    cell.transform().SetLocalScale(s * 0.5f);
    engine::Tween::Scale(cell.transform(), s, 0.2f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    // The float below loops without end, so the setter goes through a Ref and does nothing once
    // the cell is gone.
    engine::Ref<engine::RectTransform> ref(&rt);
    auto get = [ref] { return ref ? ref->anchoredPosition() : engine::Vector2{}; };
    auto set = [ref](engine::Vector2 v) {
        if (engine::RectTransform* r = ref.Get()) r->SetAnchoredPosition(v);
    };
    engine::Tween::To<engine::Vector2>(cell, get, set, engine::Vector2{0, 0}, 0.2f)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(true);
    // The 0.21 second delay lets the 0.2 second move end first; otherwise both tweens would write
    // the same position.
    engine::Tween::To<engine::Vector2>(cell, get, set, engine::Vector2{0, 15}, 1)
        .SetEase(engine::Ease::InOutQuad)
        .SetDelay(0.21f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
    if (auto* box = cell.GetComponent<UIItemBox>()) box->SetItemBtnState(true);
}

void UIChestBoxShow::OnClickBuyAgainBtn() {
    DataActionManager::GetIns().AddAction(std::make_shared<OpenChestAction>(
        m_itemPlantformID, &gameObject(), ShopUi::Callback(this, &UIChestBoxShow::OnOpenChest)));
}

void UIChestBoxShow::OnOpenChest(DataAction& done) {
    auto* action = dynamic_cast<OpenChestAction*>(&done);
    if (!action) return;
    // reslt with isSuccess replays the reveal with the new items; reslt alone leads to the toast
    // for the chest's currency. Without reslt no message is shown.
    if (action->reslt && action->isSuccess)
        SetShowData(boxPrefab, action->itemlist, m_itemPlantformID, m_chestdata);
    else if (action->reslt && m_chestdata)
        ToastShortOf(*m_chestdata);
    SetBoxState();
}

void UIChestBoxShow::CloseUI() {
    engine::SceneObject* from = rewardpos.Get();
    // Runs before OnUIClose, while the item list and start point are still at hand. Only the items
    // of the latest opening are passed on, as SetInfo replaced the earlier ones.
    UIRewardAnimation::Create(m_itemlist, from ? from->transform().position() : engine::Vector3{}, false);
    OnUIClose();
}

}  // namespace game
