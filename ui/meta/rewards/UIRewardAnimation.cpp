/*
 * Turns a list of granted items into flying icons and cells plus counting header numbers. Create
 * instantiates the template and activates it, Awake collects the lobby's targets and labels, and
 * SetInfo then groups the items and starts coroutines for each group. Those coroutines only
 * stagger the starts and waits; the motion itself is a set of delayed tweens launched by Fly. The
 * animation routines end in CloseUI, which destroys the overlay, and OnDestroy then settles the
 * counters.
 */
#include "ui/meta/rewards/UIRewardAnimation.h"
#include "core/SoundNames.h"
#include "ui/framework/UISounds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameSound.h"
#include "data/energy/EnergyDataConfig.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/DataRandom.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/LobbyRecord.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/lobby/UIMain.h"
#include "ui/meta/lobby/UIPageBtn.h"

namespace game {
namespace {

// White with zero alpha, so a fade-in changes only the alpha and the sprite keeps its own colours.
const engine::Color kClearWhite{1, 1, 1, 0};
// Zero-based index into the lobby's pagebtns, so the list needs at least two buttons for the
// pulse.
constexpr int kEquipmentPageButton = 1;

// Maps a group to one of the three m_copies slots; the clamp keeps any other value inside the
// array.
int CurrencyIndex(ItemGroup group) { return std::clamp(static_cast<int>(group), 0, 2); }

void SetAlpha(engine::Graphic* g, float alpha) {
    if (!g) return;
    engine::Color c = g->color();
    c.a = alpha;
    g->SetColor(c);
}

// The tween can outlive the graphic, so both lambdas go through a Ref: a missing graphic reads as
// a default colour and writes are dropped.
engine::Tween FadeTo(engine::Graphic& g, float alpha, float seconds) {
    engine::Ref<engine::Graphic> ref(&g);
    return engine::Tween::Fade(
        ref, [ref] { return ref ? ref->color() : engine::Color{}; },
        [ref](engine::Color c) {
            if (engine::Graphic* gr = ref.Get()) gr->SetColor(c);
        },
        alpha, seconds);
}

}  // namespace

UITemplate UIRewardAnimation::Template() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = parent ? UIScreenTemplate::CreateChild(*parent, "uirewardanimation")
                                           : engine::SceneObject::Create("uirewardanimation");
        // The root stays inactive while it is built; Create activates it once the component and
        // its template fields are in place.
        root->SetActive(false);
        engine::RectTransform& rt = engine::RectTransform::Of(*root);
        // Anchors at opposite corners with a zero size delta make the overlay cover its whole
        // parent.
        rt.SetAnchors({0, 0}, {1, 1});
        rt.SetSizeDelta({0, 0});
        rt.SetAnchoredPosition({0, 0});
        auto* fly = root->AddComponent<UIRewardAnimation>();
        fly->currencyclip = UISounds::Get(SoundNames::Coin);
        fly->equipclip = UISounds::Get(SoundNames::Reward);
        engine::RectTransform& centre = engine::RectTransform::Of(*UIScreenTemplate::CreateChild(root->transform(), "centerpos"));
        centre.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        centre.SetSizeDelta({10, 10});
        centre.SetAnchoredPosition({0, 0});
        fly->centerpos = &centre;
        fly->contenttrans = &MetaWidgets::Fill(root->transform(), "contenttrans");
        return root;
    };
}

UIRewardAnimation* UIRewardAnimation::Create(const ItemList& itemdatalist, engine::Vector3 pos, bool isCenter) {
    UIManager* ui = UIManager::Ins.Get();
    engine::SceneObject* para = ui ? ui->uipara.Get() : nullptr;
    if (!para || !ui->uirewardanimation || !UIMain::Current()) {
        engine::LogWarning("reward fly-in: no screen manager, fly-in template or lobby screen; the reward is not shown");
        return nullptr;
    }
    engine::SceneObject* obj = ui->uirewardanimation(&para->transform());
    UIRewardAnimation* fly = obj ? obj->GetComponent<UIRewardAnimation>() : nullptr;
    if (!fly) {
        engine::LogWarning("reward fly-in: the template made no fly-in");
        // An object without the component could never close itself, so it is removed here.
        if (obj) engine::Destroy(obj);
        return nullptr;
    }
    // Activation must come before SetInfo, which reads the targets, the lobby reference and the
    // cell template that Awake fills in.
    obj->SetActive(true);
    fly->SetInfo(itemdatalist, pos, isCenter);
    return fly;
}

// Prefers the lobby screen the manager finds and falls back to UIMain::Current(). The header's
// labels and icons are copied as Refs, so later steps test them instead of assuming the lobby
// still exists.
void UIRewardAnimation::Awake() {
    UIManager* ui = UIManager::Ins.Get();
    m_uimain = ui ? ui->GetUIResByTypeLast(UIType::UIMain).Get<UIMain>(UIType::UIMain) : nullptr;
    if (!m_uimain) m_uimain = UIMain::Current();
    if (UIMain* main = m_uimain.Get()) {
        goldtext = main->goldnum;
        gemtext = main->gemnum;
        energytext = main->energynum;
        goldpos = main->goldpos;
        gempos = main->gempos;
        energypos = main->energypos;
        equippos = main->equippos;
    }
    if (ui) m_itemmode = ui->itembox;
}

// Works in two passes: the first sorts items into lists and notes each group once, in order of
// first appearance; the second starts the animations in that order. Null items and items without a
// group are skipped.
void UIRewardAnimation::SetInfo(const ItemList& itemdatalist, engine::Vector3 pos, bool isCenter) {
    engine::RectTransform* centre = centerpos.Get();
    m_pos = isCenter && centre ? centre->transform().position() : pos;
    ItemConfig& items = ItemConfig::GetIns();
    std::vector<ItemGroup> groups;
    for (const auto& item : itemdatalist) {
        const std::optional<ItemGroup> group = item ? Item::GetItemGroup(*item) : std::nullopt;
        if (!group) continue;
        switch (*group) {
            case ItemGroup::EquipPlus:
            case ItemGroup::WeaponPlus: m_equippluslist.push_back(item); break;
            case ItemGroup::Equip: m_equiplist.push_back(item); break;
            // Currencies are only noted as present; their icons are made in the second pass and
            // their numbers come from the saved record.
            case ItemGroup::Gold:
            case ItemGroup::Gem:
            case ItemGroup::Energy: break;
            // This continues the item loop, so an unlisted group never reaches groups and gets no
            // animation.
            default: continue;
        }
        if (!ItemConfig::IsHaveType(groups, *group)) groups.push_back(*group);
    }
    if (!m_equiplist.empty()) {
        // Sorting comes before the cut, so the sort order decides which pieces are shown: of 8
        // pieces the first 5 remain with the default. The max with 0 keeps a negative setting from
        // becoming a huge size.
        items.ItemDataListSortByTypeAndQuality(m_equiplist);
        if (static_cast<int>(m_equiplist.size()) > equipshownum) m_equiplist.resize(std::max(equipshownum, 0));
    }
    // Materials are cut in the order they arrived, without sorting.
    if (static_cast<int>(m_equippluslist.size()) > equipshownum) m_equippluslist.resize(std::max(equipshownum, 0));
    for (ItemGroup group : groups) {
        switch (group) {
            case ItemGroup::Gold: {
                int total = 0;
                for (const auto& item : itemdatalist)
                    if (item && item->has_golditem()) total += item->golditem().count();
                // Small gold amounts get one coin each: 7 gold gives 7 copies, 500 gives the
                // default cap of 15. Gems and energy use the full currencyshownum whatever the
                // amount.
                AddCurrency(group, std::min(currencyshownum, total));
                break;
            }
            case ItemGroup::Gem: AddCurrency(group, currencyshownum); break;
            case ItemGroup::Energy:
                if (UIMain* main = m_uimain.Get()) main->ResetTime();
                AddCurrency(group, currencyshownum);
                break;
            case ItemGroup::Equip: AddCells(m_equiplist); break;
            default: AddCells(m_equippluslist); break;
        }
    }
}

// Here count is the number of icons to fly, not the amount granted. The header icon serves as
// flight target and as the model for size and sprite. Without it, or without the content parent,
// no copies are made, yet both routines still start, so the number can count up and the overlay
// still closes.
void UIRewardAnimation::AddCurrency(ItemGroup group, int count) {
    const engine::Ref<engine::RectTransform>& target = group == ItemGroup::Gold ? goldpos
                                                       : group == ItemGroup::Gem ? gempos
                                                                                 : energypos;
    const engine::Ref<engine::Text>& label = group == ItemGroup::Gold ? goldtext
                                             : group == ItemGroup::Gem ? gemtext
                                                                       : energytext;
    std::vector<engine::Ref<engine::UIImage>>& copies = m_copies[CurrencyIndex(group)];
    engine::RectTransform* icon = target.Get();
    engine::RectTransform* content = contenttrans.Get();
    const engine::UIImage* picture = icon ? icon->gameObject().GetComponent<engine::UIImage>() : nullptr;
    for (int i = 0; i < count && icon && content; ++i) {
        engine::SceneObject* obj = UIScreenTemplate::CreateChild(content->transform(), "currency");
        engine::RectTransform& rt = engine::RectTransform::Of(*obj);
        // With both anchors on one point the size delta is the full size, so each copy matches the
        // header icon's rect.
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetSizeDelta({icon->rect().width, icon->rect().height});
        obj->transform().SetPosition(m_pos);
        auto* copy = obj->AddComponent<engine::UIImage>();
        if (picture) {
            copy->SetSprite(picture->sprite());
            copy->SetPreserveAspect(true);
        }
        // The copies are decoration and must not catch clicks meant for what lies below.
        copy->SetRaycastTarget(false);
        copies.emplace_back(copy);
    }
    StartRoutine(CurrencyAnimationPlay(copies, target));
    StartRoutine(PlayTextChange(label, group));
}

void UIRewardAnimation::AddCells(const ItemList& items) {
    engine::RectTransform* content = contenttrans.Get();
    // Holds this call's cells for their own routine, while m_cells gathers the cells of every
    // call.
    std::vector<engine::Ref<UIItemBox>> cells;
    for (const auto& item : items) {
        engine::SceneObject* obj = content && m_itemmode ? m_itemmode(&content->transform()) : nullptr;
        UIItemBox* cell = obj ? obj->GetComponent<UIItemBox>() : nullptr;
        if (!cell) continue;
        obj->SetActive(true);
        obj->transform().SetPosition(m_pos);
        cell->SetItemInfor(*item);
        cell->SetScale(equipitemscale);
        if (engine::UIImage* board = cell->di.Get()) board->SetRaycastTarget(false);
        if (engine::UIImage* picture = cell->icon.Get()) picture->SetRaycastTarget(false);
        cells.emplace_back(cell);
        m_cells.emplace_back(cell);
    }
    StartRoutine(EquipAnimationPlay(cells));
    StartRoutine(EquipMoveEndAnimation());
}

// m_routines counts routines started; it is not lowered when one ends.
void UIRewardAnimation::StartRoutine(engine::Task task) {
    ++m_routines;
    engine::Tasks::Start(*this, std::move(task));
}

// Starts all tweens at once and orders them purely by delay. With the defaults, measured from the
// copy's start: fade in 0 to 1 s, scatter 0 to 0.8 s, dip 1.5 to 2 s, flight 2 to 3 s, vanish at 3
// s. Changing one time can make neighbouring stages overlap, because no stage waits for the one
// before.
void UIRewardAnimation::Fly(engine::RectTransform& rt, const std::vector<engine::Graphic*>& fadeIn,
                            const std::vector<engine::Graphic*>& vanish, float dipSign, engine::Vector3 target) {
    for (engine::Graphic* g : fadeIn) FadeTo(*g, 1, showtime);
    // The end point is drawn once, up to randomrange away on each axis, and the dip below is
    // computed from it rather than from the live position.
    const engine::Vector2 scatter = rt.anchoredPosition() + engine::Vector2{DataRandom::Value(-randomrange.x, randomrange.x),
                                                                            DataRandom::Value(-randomrange.y, randomrange.y)};
    engine::Ref<engine::RectTransform> ref(&rt);
    auto get = [ref] { return ref ? ref->anchoredPosition() : engine::Vector2{}; };
    auto set = [ref](engine::Vector2 p) {
        if (engine::RectTransform* r = ref.Get()) r->SetAnchoredPosition(p);
    };
    engine::Tween::To<engine::Vector2>(ref, get, set, scatter, randomtime);
    engine::Tween::To<engine::Vector2>(ref, get, set, scatter + engine::Vector2{0, dipSign * down}, downtime)
        .SetDelay(startdowntime);
    // Uses world position because the target sits under another parent, while scatter and dip use
    // anchored positions within this one.
    engine::Tween::Move(rt.transform(), target, uptime).SetEase(engine::Ease::InQuad).SetDelay(startdowntime + startuptime);
    // A zero-length fade acts as a delayed switch that hides the graphics at the moment of
    // arrival.
    for (engine::Graphic* g : vanish) FadeTo(*g, 0, 0).SetDelay(startdowntime + startuptime + uptime);
}

// Takes its list and target by value, so the coroutine keeps its own copies across waits. With 15
// copies and the defaults, the last starts at 2.8 s and lands at 5.8 s, and the close comes at 15
// x 0.2 + 4 = 7 s. A closetime shorter than the flight would cut off the last copies.
engine::Task UIRewardAnimation::CurrencyAnimationPlay(std::vector<engine::Ref<engine::UIImage>> objlist,
                                                      engine::Ref<engine::RectTransform> currencypos) {
    // All copies are made transparent before the first wait; otherwise those still waiting their
    // turn would sit visible at the spawn point.
    for (const auto& copy : objlist)
        if (engine::UIImage* image = copy.Get()) image->SetColor(kClearWhite);
    for (const auto& copy : objlist) {
        engine::UIImage* image = copy.Get();
        if (image) {
            // Read for each copy as it starts, so a target that has gone sends the remaining
            // copies back to m_pos.
            const engine::Vector3 target = currencypos ? currencypos->transform().position() : m_pos;
            Fly(engine::RectTransform::Of(image->gameObject()), {image}, {image}, -1, target);
        }
        co_await engine::WaitSeconds(spacetime);
    }
    co_await engine::WaitSeconds(closetime);
    CloseUI();
}

engine::Task UIRewardAnimation::EquipAnimationPlay(std::vector<engine::Ref<UIItemBox>> objlist) {
    for (const auto& cell : objlist) {
        if (!cell) continue;
        SetAlpha(cell->di.Get(), 0);
        SetAlpha(cell->icon.Get(), 0);
    }
    for (const auto& cell : objlist) {
        if (UIItemBox* box = cell.Get()) {
            engine::RectTransform* target = equippos.Get();
            const engine::Vector3 to = target ? target->transform().position() : m_pos;
            // The positive sign lifts cells before the flight, where currency icons drop. The
            // number text is only in the vanish list, so it is not faded in with the board and
            // icon.
            Fly(engine::RectTransform::Of(box->gameObject()), {box->di.Get(), box->icon.Get()},
                {box->di.Get(), box->icon.Get(), box->numtext.Get()}, 1, to);
        }
        co_await engine::WaitSeconds(spacetime);
    }
    co_await engine::WaitSeconds(closetime);
    CloseUI();
}

engine::Task UIRewardAnimation::EquipMoveEndAnimation() {
    UIMain* main = m_uimain.Get();
    game::ScrollPage* pages = main ? main->ScrollPage.Get() : nullptr;
    UIPageBtn* button = pages && static_cast<int>(pages->pagebtns.size()) > kEquipmentPageButton
                            ? pages->pagebtns[kEquipmentPageButton].Get()
                            : nullptr;
    if (engine::UIImage* icon = button ? button->icon.Get() : nullptr) {
        engine::Transform& t = icon->transform();
        // Resets the scale first, so a pulse left half-way by an earlier fly-in does not carry
        // over.
        t.SetLocalScale({1, 1, 1});
        // With the defaults the icon grows from 1 to 1.5 s and shrinks from 1.5 to 1.7 s; the
        // second delay adds up from the same start.
        engine::Tween::Scale(t, scalevalue, bigscaletime).SetEase(bigdoease).SetDelay(startscaletime);
        engine::Tween::Scale(t, engine::Vector3{1, 1, 1}, smallscaletime)
            .SetEase(smalldoease)
            .SetDelay(startscaletime + startsmallscaletime);
    }
    // The sound is outside the icon check, so it plays even when there is no page button to pulse.
    co_await engine::WaitSeconds(startsoundtime);
    GameSound::GetIns().PlaySound(equipclip);
}

engine::Task UIRewardAnimation::PlayTextChange(engine::Ref<engine::Text> text, ItemGroup type) {
    UIMain* main = m_uimain.Get();
    PrefileData* record = LobbyRecord::Get();
    // Without a lobby or saved data nothing is registered and the label stays untouched.
    if (!main || !record) co_return;
    const rec::PrefileData& d = record->Data();
    int* remembered = type == ItemGroup::Gold ? &main->oldgoldnum : type == ItemGroup::Gem ? &main->oldgemnum : &main->oldenergynum;
    // Taken before the remembered number is overwritten. That happens ahead of any wait, so
    // another fly-in starting meanwhile counts on from the new number.
    const int start = *remembered;
    const int final = type == ItemGroup::Gold ? d.gold() : type == ItemGroup::Gem ? d.gem() : d.energy();
    *remembered = final;
    const std::vector<int> steps = CountSteps(start, final, textchangecount);
    // Registered before the first wait, so OnDestroy can finish the label if the overlay closes
    // during the count-up.
    m_counters.push_back(Counter{text, final, type});
    // Shows the old number until counting begins; with the defaults it runs from 1.5 s to about 2
    // s.
    MetaWidgets::SetText(text, CounterText(start, type));
    co_await engine::WaitSeconds(starttextchangetime);
    for (int shown : steps) {
        MetaWidgets::SetText(text, CounterText(shown, type));
        GameSound::GetIns().PlaySound(currencyclip);
        co_await engine::WaitSeconds(eachtextchangetime);
    }
    // Rounding in the summed steps may miss the exact number, and a count of zero gives no steps,
    // so the saved value is written last.
    MetaWidgets::SetText(text, CounterText(final, type));
}

// For start 10, final 25 and count 4 the step is 3.75, giving 13, 17, 21 and 25. A lower final
// counts down the same way.
std::vector<int> UIRewardAnimation::CountSteps(int start, int final, int count) {
    std::vector<int> shown;
    // Also keeps the division below from dividing by zero.
    if (count <= 0) return shown;
    const float step = static_cast<float>(final - start) / static_cast<float>(count);
    float running = static_cast<float>(start);
    for (int i = 0; i < count; ++i) {
        running += step;
        shown.push_back(static_cast<int>(std::trunc(running)));
    }
    return shown;
}

// Energy is shown against its maximum, such as 12/30; gold and gems are the bare number.
std::string UIRewardAnimation::CounterText(int value, ItemGroup group) const {
    if (group != ItemGroup::Energy) return std::to_string(value);
    return std::to_string(value) + "/" + std::to_string(MaxEnergy());
}

// Falls back to 0 when no energy data is loaded, so the label still has both parts.
int UIRewardAnimation::MaxEnergy() const {
    const rec::EnergyData* data = EnergyDataConfig::GetIns().energyData();
    return data ? data->maxenergy() : 0;
}

const std::vector<engine::Ref<engine::UIImage>>& UIRewardAnimation::currencyCopies(ItemGroup group) const {
    return m_copies[CurrencyIndex(group)];
}

void UIRewardAnimation::CloseUI() { engine::Destroy(&gameObject()); }

// Finished counters are written again too, which only repeats the number they already show.
void UIRewardAnimation::OnDestroy() {
    // A count-up cut short by the close still ends on the saved number.
    for (const Counter& c : m_counters) MetaWidgets::SetText(c.text, CounterText(c.num, c.group));
}

}  // namespace game
