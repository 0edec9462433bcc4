/*
 * Lays all heroes out in a row and slides that row together with a paged scroll view. Awake builds
 * the models, page cells and shadows and picks the hero to start on; Start then moves the scroll
 * view to that page. During a drag the row and shadows follow the scroll value directly; after it
 * the pager picks a target page and Update glides all three there. A new target changes
 * m_currectindex, and ResetActorInfor redraws the texts, buttons and skill for it. Buying and
 * choosing act on that same index.
 */
#include "ui/meta/equipment/UIActorChange.h"

#include <algorithm>
#include <memory>

#include "ComData.pb.h"
#include "EntityData.pb.h"
#include "combat/base/ActorAnchor.h"
#include "core/GameComType.h"
#include "core/GameEventSystem.h"
#include "core/GameMain.h"
#include "core/ResLoader.h"
#include "data/heroes/ActorChangeEvent.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "data/shop/ActorBuyAction.h"
#include "data/texts/TextData.h"
#include "data/transactions/DataActionManager.h"
#include "engine/anim/Animator.h"
#include "engine/app/Time.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/math/Mathf.h"
#include "engine/object/World.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/equipment/HeroModel.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/run/UISkillItem.h"

namespace game {
namespace {

using W = MetaWidgets;

std::string Text(int id) { return TextData::GetIns().GetText(id); }

// The energy skill in the hero's entity template, if it has one.
std::optional<rec::EnergyAttributeData> EnergySkill(const rec::ItemData& hero) {
    // Reads the template's data without creating an entity. The first entry that has both the
    // energy key and the matching payload wins; with none, the skill panel is hidden for this
    // hero.
    auto entity = ResLoader::GetData<rec::EntityData>(ResLoader::ActorPack, hero.resname(), hero.resname());
    if (!entity) return std::nullopt;
    for (const rec::ComDataEntry& c : entity->comdatas())
        if (c.key() == static_cast<int>(GameComType::EnergyAttribute) && c.value().has_energyattributedata())
            return c.value().energyattributedata();
    return std::nullopt;
}

engine::SceneObject* Child(engine::Transform& parent, const char* name, engine::Vector3 pos, engine::Vector3 euler,
                           engine::Vector3 scale) {
    engine::SceneObject* obj = engine::SceneObject::CreateChild(name, parent);
    obj->transform().SetLocalPosition(pos);
    obj->transform().SetLocalEulerAngles(euler);
    obj->transform().SetLocalScale(scale);
    return obj;
}

}  // namespace

void UIActorChange::Awake() {
    SetActor();
    m_isTouch = false;
    m_scrollRect = gameObject().GetComponent<engine::ScrollRect>();
    // No real page has the number -1, so none counts as the current page before the pager has
    // settled.
    m_pager.m_currectPage = -1;
}

void UIActorChange::Start() {
    ResetActorInfor();
    m_pager.PageCount = PageCount;
    m_pager.settings = glide;
    // One page would make the divisor 0. Otherwise the page becomes a scroll value from 0 to 1:
    // with 4 heroes, page 1 is 1 / 3.
    if (PageCount > 1) {
        m_pager.m_topage = m_currectindex;
        SetScrollValue(static_cast<float>(m_currectindex) / static_cast<float>(PageCount - 1));
    }
}

void UIActorChange::SetActor() {
    engine::SceneObject* parent = camerapos.Get();
    if (!parent) return;
    // The outer node carries the position, rotation and scale, and the inner one only slides. The
    // slide therefore runs along the outer node's own x axis, however that is turned.
    engine::SceneObject* outer = Child(parent->transform(), "actortras", actorpos, actoreuler, actorscale);
    m_actortrans = Child(outer->transform(), "actortras", {}, {}, {1, 1, 1});
    m_actordatas = ItemDataConfig::GetIns().GetItemDatas(ItemType::Actor);
    // Looked up here because Awake calls this method before it sets m_scrollRect.
    engine::ScrollRect* scroll = gameObject().GetComponent<engine::ScrollRect>();
    engine::RectTransform* cells = scroll ? scroll->content() : nullptr;
    for (size_t i = 0; i < m_actordatas.size(); ++i) {
        const float fi = static_cast<float>(i);
        engine::SceneObject* model =
            HeroModel::CreateFigure(*m_actordatas[i], m_actortrans->transform(), {-actorspace * fi, 0, 0});
        // Added even when the model is null, and the skill likewise, so both lists keep one entry
        // per hero and share the index of m_actordatas.
        m_actorlist.emplace_back(model);
        m_actorskilldatalist.push_back(EnergySkill(*m_actordatas[i]));
        if (engine::SceneObject* cell = cells && moveitem ? moveitem(&cells->transform()) : nullptr) {
            cell->SetActive(true);
            auto& rt = engine::RectTransform::Of(*cell);
            rt.SetAnchors({0, 0.5f}, {0, 0.5f});
            // Anchored to the left edge and centred in its page: with a page width of 720, page 2
            // has its centre at 1800.
            rt.SetAnchoredPosition({pagewidth * (fi + 0.5f), 0});
            m_moveitemlist.emplace_back(cell);
        }
        if (engine::SceneObject* shadow = yingzis && yingziitem ? yingziitem(&yingzis->transform()) : nullptr) {
            shadow->SetActive(true);
            engine::RectTransform::Of(*shadow).SetAnchoredPosition({yingzispace * fi, 0});
            m_yingzilist.emplace_back(shadow);
        }
    }
    if (engine::SceneObject* last = m_actorlist.empty() ? nullptr : m_actorlist.back().Get(); last && nullactor)
        if (engine::SceneObject* decoration = nullactor(&last->transform())) {
            decoration->transform().SetLocalPosition({});
            decoration->transform().SetLocalRotation(engine::Quaternion::identity());
        }
    if (!m_actordatas.empty()) PageCount = static_cast<int>(m_actordatas.size());
    // One page width per hero, so the scroll value 1 / (PageCount - 1) is exactly one page when
    // the viewport is one page wide.
    if (cells) cells->SetSizeDelta({pagewidth * static_cast<float>(std::max(PageCount, 1)), cells->sizeDelta().y});
    m_currectindex = 0;
    if (PrefileData* record = PrefileData::GetIns()) {
        m_currectindex = record->Data().actorindex();
        // A saved hero the player does not own is replaced by hero 0, and the record is saved at
        // once so that other screens read the same choice.
        if (record->GetActorState(m_currectindex) < 1) {
            record->Data().set_actorindex(0);
            record->SavePrefile();
            m_currectindex = 0;
        }
    }
    // Model i stands at -actorspace * i, so moving the row by +actorspace * i brings it to the
    // middle. The shadows are laid out the other way, hence the opposite sign.
    m_actortrans->transform().SetLocalPosition({actorspace * static_cast<float>(m_currectindex), 0, 0});
    if (engine::RectTransform* s = yingzis.Get()) s->SetAnchoredPosition({-yingzispace * static_cast<float>(m_currectindex), 0});
    ResetActorInfor();
}

// Can be called at any time after SetActor, and does nothing for an index outside the hero list.
// Ownership and choice are read from the record on each call, so the buttons follow a purchase or
// choice once it is recorded.
void UIActorChange::ResetActorInfor() {
    if (m_currectindex < 0 || m_currectindex >= static_cast<int>(m_actordatas.size())) return;
    const rec::ItemData& hero = *m_actordatas[static_cast<size_t>(m_currectindex)];
    W::SetText(actorname, Text(hero.nameid()));
    W::SetText(storyname, Text(hero.desid()));
    W::SetText(actorprice, std::to_string(hero.actordata().actorprice()));
    PrefileData* record = PrefileData::GetIns();
    const bool owned = record && record->GetActorState(m_currectindex) > 0;
    const bool chosen = record && record->Data().actorindex() == m_currectindex;
    W::Show(buyBtn, !owned);
    W::Show(btn, owned);
    W::Show(use, owned && chosen);
    const auto& skill = m_actorskilldatalist[static_cast<size_t>(m_currectindex)];
    if (UISkillItem* panel = uiskillitem.Get()) {
        panel->gameObject().SetActive(skill.has_value());
        if (skill) panel->SetInfo(*skill);
    }
    W::Show(skilllock, !(record && record->ActorSkillIsUnLock()));
    if (engine::SceneObject* model = m_actorlist[static_cast<size_t>(m_currectindex)].Get())
        if (auto* animator = model->GetComponentInChildren<engine::Animator>()) animator->Play("start");
}

void UIActorChange::OnBuy() {
    PrefileData* record = PrefileData::GetIns();
    if (!record || record->GetActorState(m_currectindex) > 0) return;
    if (m_currectindex < 0 || m_currectindex >= static_cast<int>(m_actordatas.size())) return;
    // The action may finish after this screen has gone; the Ref lets the callback notice that and
    // do nothing.
    engine::Ref<UIActorChange> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<ActorBuyAction>(
        m_actordatas[static_cast<size_t>(m_currectindex)]->id(), engine::Ref<engine::SceneObject>(&gameObject()),
        [self](DataAction& done) {
            if (UIActorChange* s = self.Get()) s->OnActorBuy(done);
        }));
}

void UIActorChange::OnActorBuy(DataAction& action) {
    auto* buy = dynamic_cast<ActorBuyAction*>(&action);
    // A result of another type or one without reslt ends silently. Only an action that has a
    // result but no success shows the message about too few gems.
    if (!buy || !action.reslt) return;
    if (buy->isSuccess) {
        ResetActorInfor();
        PlayEffect();
        return;
    }
    if (UIManager* ui = UIManager::Ins.Get()) ui->PushUITextTiShi(Text(kTextTooFewGems));
}

void UIActorChange::OnChoose() {
    if (PrefileData* record = PrefileData::GetIns()) {
        // The record is set before the event goes out, because the equipment page reads the hero
        // index from it when it handles the event.
        record->Data().set_actorindex(m_currectindex);
        record->SavePrefile();
    }
    ResetActorInfor();
    GameMain::GetIns().GetGameEventSystem().AddEvent(std::make_shared<ActorChangeEvent>());
    CloseUI();
}

void UIActorChange::PlayEffect() {
    if (m_currectindex < 0 || m_currectindex >= static_cast<int>(m_actorlist.size())) return;
    engine::SceneObject* model = m_actorlist[static_cast<size_t>(m_currectindex)].Get();
    ActorAnchor* anchor = model ? model->GetComponentInChildren<ActorAnchor>() : nullptr;
    std::shared_ptr<const rec::PrefabData> effect = anchor ? anchor->GetEffect(1) : nullptr;
    engine::SceneObject* at = actorEffTrans.Get();
    if (!effect || !at) return;
    if (engine::SceneObject* copy = engine::PrefabInstantiator::Instantiate(*effect, at->transform().position(),
                                                                            engine::Quaternion::identity(), &at->transform())) {
        copy->transform().SetLocalPosition({});
        copy->transform().SetLocalScale({1, 1, 1});
        // The copy removes itself after a delay, so nothing here keeps a reference to it.
        engine::World::Get().Destroy(copy, kEffectSeconds);
    }
}

float UIActorChange::ScrollValue() const {
    const engine::ScrollRect* s = m_scrollRect.Get();
    if (!s) return 0;
    const engine::Vector2 v = s->normalizedPosition();
    return scrollaxis == 0 ? v.x : v.y;
}

void UIActorChange::SetScrollValue(float value) {
    engine::ScrollRect* s = m_scrollRect.Get();
    if (!s) return;
    if (scrollaxis == 0) s->SetHorizontalNormalizedPosition(value);
    else s->SetVerticalNormalizedPosition(value);
}

void UIActorChange::OnBeginDrag(engine::PointerEventData& eventData) {
    m_beginpos = eventData.position;
    m_isTouch = true;
}

void UIActorChange::OnEndDrag(engine::PointerEventData&) {
    if (engine::ScrollRect* s = m_scrollRect.Get()) {
        // The velocity must be read before it is set to 0, since the pager uses it to choose the
        // page. Clearing it then stops the scroll view from drifting on against the glide.
        SetScrollInfor();
        s->SetVelocity({0, 0});
    }
    m_isTouch = false;
}

void UIActorChange::SetScrollInfor() {
    // With fewer than two pages there is nowhere to go, and the target stays as it is.
    if (PageCount < 2) return;
    const engine::ScrollRect* s = m_scrollRect.Get();
    const float v = s ? (scrollaxis == 0 ? s->velocity().x : s->velocity().y) : 0;
    m_pager.PageCount = PageCount;
    m_pager.m_topage = m_pager.GetToPageBySpeedAndValue(v, ScrollValue());
}

void UIActorChange::Update() {
    engine::SceneObject* row = m_actortrans.Get();
    engine::RectTransform* shadows = yingzis.Get();
    const float span = static_cast<float>(std::max(PageCount - 1, 0));
    if (m_isTouch) {
        // The scroll value runs over PageCount - 1 steps. With 4 heroes a value of 1 / 3 moves the
        // row by exactly one actorspace, which centres model 1.
        const float value = ScrollValue();
        if (row) row->transform().SetLocalPosition({value * actorspace * span, 0, 0});
        if (shadows) shadows->SetAnchoredPosition({-(value * yingzispace * span), 0});
        return;
    }
    m_pager.PageCount = PageCount;
    const float dt = engine::Time::deltaTime();
    const float value = m_pager.Glide(ScrollValue(), dt);
    // Written on each frame without a touch, so the pager and not the scroll view decides the
    // position.
    SetScrollValue(value);
    if (m_pager.Settle(value)) OnPageChange.Invoke(m_pager.m_currectPage);
    const float speed = glide.scrollspeed.x;
    const float page = static_cast<float>(m_currectindex);
    if (row) {
        const float x = row->transform().localPosition().x;
        row->transform().SetLocalPosition({engine::Mathf::MoveTowards(x, actorspace * page, speed * dt), 0, 0});
    }
    // The speed is scaled so that shadows and models need the same time per page. At speed 10,
    // actorspace 5 and yingzispace 300, the row moves 2 pages a second and the shadows 600 units,
    // also 2 pages. The test keeps the division from having a divisor of 0.
    if (shadows && actorspace != 0) {
        const float x = shadows->anchoredPosition().x;
        shadows->SetAnchoredPosition(
            {engine::Mathf::MoveTowards(x, -yingzispace * page, speed * yingzispace / actorspace * dt), 0});
    }
    // Reacts as soon as the target changes, not when the glide ends, so OnPageChange can fire here
    // and again when the pager settles. Because this comes last, the row heads for the new page
    // from the next frame on.
    if (m_currectindex != m_pager.m_topage) {
        m_currectindex = m_pager.m_topage;
        OnPageChange.Invoke(m_currectindex);
        ResetActorInfor();
    }
}

}  // namespace game
