#include "ui/run/UIBuffChoosBtn.h"

#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "data/record/DataRandom.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIManager.h"
#include "ui/run/BuffDataConfig.h"
#include "ui/run/UIBuffInfo.h"
#include "ui/run/UIChooseBuff.h"

namespace game {
namespace {

// The decoys of a strip: the candidate at an index drawn from 0 to the count minus 2 (upper
// bound exclusive), so the last candidate in table order never serves as a decoy; with one
// candidate it is that one.
std::vector<const BuffData*> DrawDecoys(int n) {
    std::vector<const BuffData*> out;
    if (n <= 0 || !GameMain::Exists() || !GameMain::GetIns().ChooseGameData) return out;
    BuffDataConfig::BuffList candidates = BuffDataConfig::GetIns().GetCanRandomBuff(
        *GameMain::GetIns().ChooseGameData, BuffDataConfig::PlayerWeaponType(), rec::BuffData::Normal);
    if (candidates.empty()) return out;
    int range = std::max(1, static_cast<int>(candidates.size()) - 1);
    for (int i = 0; i < n; ++i) out.push_back(candidates[DataRandom::Range(0, range)]);
    return out;
}

}  // namespace

void UIBuffChoosBtn::SetChooseBuffData(const BuffData* buff, int index, bool playnow) {
    if (m_spinning) {  // dealt again mid-spin: this spin ends without its stop
        m_ani.Stop();
        m_stopTimer.Stop();
        m_scroll.Kill();
        m_spinning = false;
        if (UIChooseBuff* screen = chooseBuff.Get()) screen->OnReelStop(*this);
    }
    m_index = index;
    if (engine::ScrollRect* s = scrollect.Get()) s->SetVerticalNormalizedPosition(1);
    m_buff = buff;
    if (engine::UIImage* tmpl = icon.Get()) tmpl->gameObject().SetActive(false);
    ClearIcons();
    m_buffdatas.clear();
    if (!buff) return;
    m_buffdatas = DrawDecoys(randomCount - 1);
    m_buffdatas.push_back(buff);
    BuildStrip();
    if (playnow) StarPlayAni();
}

// The strip's icons one below the other, a view's height apart, in a content as tall as all of
// them: the scroll from the top (1) to the bottom (0) runs the whole strip past the view and ends
// on the last entry, the offered buff.
void UIBuffChoosBtn::BuildStrip() {
    engine::UIImage* tmpl = icon.Get();
    if (!tmpl) return;
    engine::Transform* parent = tmpl->transform().parent();
    engine::ScrollRect* scroll = scrollect.Get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    engine::RectTransform* view = scroll ? (scroll->viewport() ? scroll->viewport() : &engine::RectTransform::Of(scroll->gameObject()))
                                         : nullptr;
    const engine::Vector2 iconSize = engine::RectTransform::Of(tmpl->gameObject()).sizeDelta();
    const engine::Vector2 viewSize = view ? engine::Vector2{view->rect().width, view->rect().height} : iconSize;
    const float step = viewSize.y;
    if (content) {
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({viewSize.x, step * static_cast<float>(m_buffdatas.size())});
    }
    for (size_t i = 0; i < m_buffdatas.size(); ++i) {
        engine::SceneObject* copy = parent ? engine::SceneObject::CreateChild("buffitem", *parent)
                                           : engine::SceneObject::Create("buffitem");
        engine::RectTransform& rt = engine::RectTransform::Of(*copy);
        rt.SetSizeDelta(iconSize);
        if (content) {
            rt.SetAnchors({0.5f, 1}, {0.5f, 1});
            rt.SetAnchoredPosition({0, -step * (static_cast<float>(i) + 0.5f)});
        }
        auto* image = copy->AddComponent<engine::UIImage>();
        image->SetSprite(m_buffdatas[i]->Icon());
        image->SetRaycastTarget(false);  // a tap on the strip takes the reel
        m_iconItemList.emplace_back(copy);
    }
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void UIBuffChoosBtn::SetBuffData(const BuffData* buff) {
    m_buff = buff;
    if (!buff) return;
    if (engine::UIImage* i = icon.Get()) i->SetSprite(buff->Icon());
    ShowName(buff, true);
}

void UIBuffChoosBtn::OnChooseClick() {
    if (UIChooseBuff* screen = chooseBuff.Get()) screen->OnBuffChoose(*this, true);
}

void UIBuffChoosBtn::OnPushBuffInfo() {
    if (!m_buff || !GameMain::Exists()) return;
    UIAddEvent ev(UIType::UIBuffInfo, UIAddType::Push);
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(ev);
    UIManager* manager = UIManager::Ins.Get();
    if (!manager) return;
    if (UIBuffInfo* info = manager->GetUIResByTypeLast(UIType::UIBuffInfo).Get<UIBuffInfo>(UIType::UIBuffInfo))
        info->SetBuffInfo(m_buff);
}

void UIBuffChoosBtn::StarPlayAni() {
    if (!m_buff || m_spinning) return;
    m_spinning = true;
    if (UIChooseBuff* screen = chooseBuff.Get()) screen->OnReelSpin(*this);
    float seconds = timeRate * static_cast<float>(randomCount);
    if (engine::ScrollRect* s = scrollect.Get()) {
        engine::Ref<engine::ScrollRect> ref(s);
        s->SetVerticalNormalizedPosition(1);
        m_scroll = engine::Tween::To<float>(
                       ref, [ref] { return ref->verticalNormalizedPosition(); },
                       [ref](float v) { ref->SetVerticalNormalizedPosition(v); }, 0.0f, seconds)
                       .SetEase(doease)
                       .SetUpdate(true);
    }
    m_stopTimer = engine::Tasks::Start(*this, StopAfter(seconds - soundtime));
    m_ani = engine::Tasks::Start(*this, CycleNames());
}

engine::Task UIBuffChoosBtn::StopAfter(float seconds) {
    co_await engine::WaitRealSeconds(seconds);
    Stop();
}

engine::Task UIBuffChoosBtn::CycleNames() {
    if (engine::Text* d = buffdes.Get()) d->gameObject().SetActive(false);
    // Copied: a re-roll may refill the strip while this routine is suspended (it is stopped first).
    std::vector<const BuffData*> strip = m_buffdatas;
    for (const BuffData* entry : strip) {
        if (engine::Text* n = buffname.Get()) n->SetText(entry->BuffNameStr());
        co_await engine::WaitRealSeconds(timeRate);
    }
}

void UIBuffChoosBtn::Stop() {
    if (!m_spinning) return;
    m_spinning = false;
    m_ani.Stop();
    if (UIFrameworkHooks::Get().playSound && stopsound) UIFrameworkHooks::Get().playSound(stopsound);
    if (!m_buffdatas.empty()) ShowName(m_buffdatas.back(), true);
    if (UIChooseBuff* screen = chooseBuff.Get()) screen->OnReelStop(*this);
}

void UIBuffChoosBtn::ShowName(const BuffData* buff, bool withDes) {
    if (engine::Text* n = buffname.Get()) n->SetText(buff->BuffNameStr());
    engine::Text* d = buffdes.Get();
    if (!d || !withDes) return;
    d->gameObject().SetActive(true);
    d->SetText(buff->BuffDesStr());
}

void UIBuffChoosBtn::ClearIcons() {
    for (auto& ref : m_iconItemList)
        if (engine::SceneObject* o = ref.Get()) engine::Destroy(o);
    m_iconItemList.clear();
}

void UIBuffChoosBtn::OnDestroy() {
    m_scroll.Kill();
    // A reel that goes while it spins must not leave the veil up.
    bool wasSpinning = m_spinning;
    m_spinning = false;
    if (wasSpinning)
        if (UIChooseBuff* screen = chooseBuff.Get()) screen->OnReelStop(*this);
}

}  // namespace game
