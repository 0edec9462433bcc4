/*
 * Drives the in-run HUD: map and level labels, the experience bar and the tip cards. A
 * GameDataChange event only recomputes the targets; Update then moves the shown experience towards
 * them and redraws through UpdateData. Experience is held as one running total over the level
 * table, and GetLvByExp and GetExpPercent turn it back into a level and a bar share. Tips wait in
 * two parallel queues and are dealt to a ring of reused cards. Start must fill the table before
 * the first targets are taken as the shown values.
 */
#include "ui/run/UIGamePlay.h"

#include <algorithm>
#include <cmath>

#include "Item.pb.h"
#include "core/GameEvent.h"
#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "data/record/GameModeConfig.h"
#include "data/record/Item.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/run/BuffData.h"
#include "ui/run/UILastMonster.h"
#include "ui/run/UiTipItem.h"

namespace game {
namespace {

// The map number is drawn in the highlight colour.
constexpr const char* kMapColourOpen = "<color=#25F2FF>";
constexpr const char* kMapColourClose = "</color>";

// The search resumes after the inserted text, so a replacement that contains the pattern isn't
// expanded again. The pattern must not be empty, or the loop would never end.
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

std::string Text(int id) { return TextData::GetIns().GetText(id); }

// Null when no run is chosen; the callers then fall back to zeros.
GameData* Run() { return GameMain::GetIns().ChooseGameData.get(); }

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& s) {
    if (engine::Text* t = label.Get()) t->SetText(s);
}

void Show(const engine::Ref<engine::Text>& label, bool on) {
    if (engine::Text* t = label.Get()) t->gameObject().SetActive(on);
}

// any_cast matches the exact stored type without converting, so each accepted form is tried by
// name. The pointer form yields null on a mismatch instead of throwing. The result is borrowed
// from obj and must not outlive it.
const rec::Item* AsItem(const std::any& obj) {
    if (auto* p = std::any_cast<std::shared_ptr<rec::Item>>(&obj)) return p->get();
    if (auto* p = std::any_cast<std::shared_ptr<const rec::Item>>(&obj)) return p->get();
    if (auto* p = std::any_cast<rec::Item>(&obj)) return p;
    return nullptr;
}

// Const and non-const pointers are distinct types to std::any, hence the four tries.
const BuffData* AsBuff(const std::any& obj) {
    if (auto* p = std::any_cast<const BuffData*>(&obj)) return *p;
    if (auto* p = std::any_cast<BuffData*>(&obj)) return *p;
    if (auto* p = std::any_cast<std::shared_ptr<const BuffData>>(&obj)) return p->get();
    if (auto* p = std::any_cast<std::shared_ptr<BuffData>>(&obj)) return p->get();
    return nullptr;
}

}  // namespace

void UIGamePlay::Awake() {
    // The full width is saved before anything resizes the bar; UpdateData scales from it each
    // time, so rounding doesn't build up.
    if (engine::RectTransform* bar = expbar.Get()) m_expbarbasesize = bar->sizeDelta();
    GameMain::GetIns().GetGameEventSystem().AddListener(
        GameEvent::GameDataChange, &gameObject(), [this](EventData&) { ComputeTargets(); }, kListenerPriority);
    m_tipdatalist.clear();
    m_tiptypelist.clear();
    m_currentTipIndex = 0;
    m_currentTipTime = 0;
    m_tiplist.clear();
    engine::SceneObject* board = tipboard.Get();
    if (!board || !tipitem) {
        engine::LogWarning("UIGamePlay: no tip board or tip card template; tips are not shown");
        return;
    }
    // If one card can't be made the list is emptied, and StepTips then discards tips instead of
    // showing them.
    for (int i = 0; i < kTipCards; ++i) {
        engine::SceneObject* card = tipitem(&board->transform());
        UiTipItem* item = card ? card->GetComponent<UiTipItem>() : nullptr;
        if (!item) {
            engine::LogWarning("UIGamePlay: the tip card template made no UiTipItem");
            if (card) engine::Destroy(card);
            m_tiplist.clear();
            return;
        }
        card->transform().SetLocalPosition({});
        card->SetActive(false);
        m_tiplist.emplace_back(item);
    }
}

// The listener captures this, so it has to go with the screen. GameMain may already be gone at
// teardown, hence the check.
void UIGamePlay::OnDestroy() {
    if (GameMain::Exists()) GameMain::GetIns().GetGameEventSystem().RemoveListener(GameEvent::GameDataChange, &gameObject());
    UIBase::OnDestroy();
}

void UIGamePlay::Start() {
    const GameData* run = Run();
    if (!run) engine::LogWarning("UIGamePlay: no run data; the HUD shows level 1 of an empty chapter");
    const int mode = run ? run->Data().levemode() : 0;
    const int group = run ? run->Data().levelgroup() : 0;
    m_lvdata = GameModeConfig::GetIns().GetLevelData(mode, group);
    const bool tutorial = run && run->GameLevelData && run->GameLevelData->istutorial();
    // A tutorial run brings its own level data, which replaces the entry found by mode and group.
    if (tutorial) m_lvdata = run->GameLevelData;
    Show(tutorialtext, tutorial);
    Show(bestlevelinfor, !tutorial);
    Show(maplevelinfor, true);

    m_levelupexp.clear();
    if (const rec::GameModeData* data = GameModeConfig::GetIns().GetModeData(mode))
        m_levelupexp.assign(data->levelupexps().begin(), data->levelupexps().end());

    m_bestlv = 0;
    // The record is indexed by level group; a group outside it leaves the best at 0.
    if (!tutorial && PrefileData::IsLoaded())
        if (auto* cleared = PrefileData::GetIns()->GetLevelDatas(mode); cleared && group >= 0 && group < cleared->size())
            m_bestlv = cleared->Get(group);
    SetLabel(bestlevelinfor, ReplaceAll(Text(kTextBest), "%s", std::to_string(m_bestlv)));

    ComputeTargets();
    // The shown values start at the targets, so the HUD opens on the current state without
    // counting up from 0.
    m_lv = m_targetlv;
    m_exp = m_targetexp;
    UpdateData();
}

// Adds the cost of the levels already passed to the experience inside the current one. With a
// table of 10, 20, 30, level 2 and 5 experience give 10 + 20 + 5 = 35. Levels past the end of the
// table add nothing.
void UIGamePlay::ComputeTargets() {
    const GameData* run = Run();
    const int level = run ? run->Data().playerlevel() : 0;
    float exp = 0;
    for (int i = 0; i < level && i < static_cast<int>(m_levelupexp.size()); ++i) exp += static_cast<float>(m_levelupexp[i]);
    m_targetlv = level;
    m_targetexp = exp + static_cast<float>(run ? run->Data().playerexp() : 0);
}

void UIGamePlay::Update() {
    const float dt = engine::Time::deltaTime();
    StepExperience(dt);
    StepTips(dt);
}

void UIGamePlay::StepExperience(float dt) {
    // Levels that need no experience change the level at the same experience; that still counts
    // as a difference, or the label would never reach the target.
    if (m_exp == m_targetexp && m_lv == m_targetlv) return;
    const bool inTable = m_lv >= 0 && m_lv < static_cast<int>(m_levelupexp.size());
    // A level that needs no experience has no speed to chase at; it jumps like the end of the table.
    const float speed = inTable ? static_cast<float>(m_levelupexp[m_lv]) : 0;
    // The speed is the current level's whole need per second, so a level takes about a second to
    // fill whatever its size: a need of 20 moves 2 in 0.1 s.
    const float step = speed * dt;
    const float distance = m_targetexp - m_exp;
    // A remaining distance shorter than one step snaps to the target in the other branch, so the
    // bar doesn't swing around it. The sign lets the value run down as well as up.
    if (speed > 0 && std::fabs(distance) >= step) {
        m_exp += distance > 0 ? step : -step;
        m_lv = GetLvByExp(m_exp);
    } else {
        m_exp = m_targetexp;
        m_lv = m_targetlv;
    }
    UpdateData();
}

void UIGamePlay::StepTips(float dt) {
    // The clock also runs while the queue is empty, so a tip after a quiet spell shows at once and
    // only those close behind it wait for spacetime.
    m_currentTipTime += dt;
    if (m_tiptypelist.empty() || m_currentTipTime < spacetime) return;
    m_currentTipTime = 0;
    const std::any obj = std::move(m_tipdatalist.front());
    const TipType type = m_tiptypelist.front();
    // Both queues are popped together, even when there is no card to show the tip on, so data and
    // type stay paired.
    m_tipdatalist.pop_front();
    m_tiptypelist.pop_front();
    if (m_tiplist.empty()) return;
    UiTipItem* card = m_tiplist[static_cast<size_t>(m_currentTipIndex)].Get();
    // Cards are reused in turn: with three, index 2 is followed by 0, and the oldest card is taken
    // over even if its tip is still showing.
    m_currentTipIndex = (m_currentTipIndex + 1) % static_cast<int>(m_tiplist.size());
    if (!card) return;
    card->gameObject().SetActive(true);
    card->PlayAnimation();
    FillTip(*card, obj, type);
}

void UIGamePlay::FillTip(UiTipItem& card, const std::any& obj, TipType type) const {
    switch (type) {
        case TipType::Item: {
            const rec::Item* item = AsItem(obj);
            if (!item) {
                engine::LogWarning("UIGamePlay: an item tip without an item");
                card.SetTexts(Text(kTextTipGot), "");
                return;
            }
            const rec::ItemData* data = Item::ItemData(*item);
            const std::string name = data ? Text(data->nameid()) : std::string();
            const auto group = Item::GetItemGroup(*item);
            // Only these two groups show an amount, so three of such an item end in "x3".
            const bool counted = group == ItemGroup::EquipPlus || group == ItemGroup::WeaponPlus;
            card.SetTexts(Text(kTextTipGot) + name + (counted ? "x" + std::to_string(Item::Count(*item)) : ""), "");
            return;
        }
        case TipType::Buff: {
            const BuffData* buff = AsBuff(obj);
            if (!buff) {
                engine::LogWarning("UIGamePlay: a buff tip without a buff");
                card.SetTexts("", "");
                return;
            }
            card.SetTexts(buff->BuffNameStr(), buff->BuffDesStr());
            return;
        }
        case TipType::Level: card.SetTexts(Text(kTextTipLevel), ""); return;
    }
    // Reached only by a value outside the handled cases, since each of those returns.
    engine::LogWarning("UIGamePlay: unknown tip type " + std::to_string(static_cast<int>(type)));
}

// Queues the tip for StepTips. Both lists must grow together, as they are matched by position
// alone.
void UIGamePlay::AddTip(const std::any& obj, TipType type) {
    m_tipdatalist.push_back(obj);
    m_tiptypelist.push_back(type);
}

int UIGamePlay::MapIndex() const {
    const GameData* run = Run();
    return run ? run->Data().levelindex() : 0;
}

void UIGamePlay::UpdateData() {
    // The map index counts from 0: index 2 of 10 maps reads as 3. With no level data the total is
    // 0 and the cap is skipped.
    const int map = MapIndex();
    const int maps = m_lvdata ? m_lvdata->maxlevelcount() : 0;
    // A run that has passed its last map (the resume offer leads to the finish screen with this
    // HUD behind it) still reads as the last map, not one past the chapter.
    const int shown = maps > 0 ? std::min(map + 1, maps) : map + 1;
    std::string mapText = ReplaceAll(Text(kTextMap), "%s", kMapColourOpen + std::to_string(shown) + kMapColourClose);
    SetLabel(maplevelinfor, ReplaceAll(std::move(mapText), "%a", std::to_string(maps)));

    const float pct = GetExpPercent(m_exp);
    // A full share stands for the top level. Below it the level, stored from 0, is shown one
    // higher.
    SetLabel(playerlv, pct == 1 ? Text(kTextMaxLevel) : ReplaceAll(Text(kTextLevel), "%s", std::to_string(m_lv + 1)));
    if (engine::RectTransform* bar = expbar.Get()) bar->SetSizeDelta({pct * m_expbarbasesize.x, bar->sizeDelta().y});

    // Passing the old best updates the label during the run; m_bestlv itself keeps the value read
    // at the start.
    if (m_bestlv < map) SetLabel(bestlevelinfor, ReplaceAll(Text(kTextBest), "%s", std::to_string(map)));
}

void UIGamePlay::OnClickPauseBtn() {
    UIAddEvent ev(UIType::UIPause, UIAddType::Push);
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(ev);
}

// Takes the passed levels off the total and divides the rest by the next need. With 10, 20, 30 a
// total of 35 leaves 5 of 30, about 0.17. An empty table or a level at its end counts as full.
float UIGamePlay::GetExpPercent(float exp) const {
    const int n = static_cast<int>(m_levelupexp.size());
    if (n == 0 || m_lv >= n) return 1;
    int i = 0;
    while (i < n && exp >= static_cast<float>(m_levelupexp[i])) exp -= static_cast<float>(m_levelupexp[i++]);
    const float need = static_cast<float>(i < n ? m_levelupexp[i] : m_levelupexp.back());
    // An entry of 0 (or less) cannot divide; a covered rest counts as full, a negative one as empty.
    if (need <= 0) return exp >= 0 ? 1.0f : 0.0f;
    return std::clamp(exp / need, 0.0f, 1.0f);
}

// Walks the table the same way: 35 pays for 10 and 20, the remaining 5 doesn't cover 30, so the
// level is 2. A total equal to a need already counts as the next level.
int UIGamePlay::GetLvByExp(float exp) const {
    const int n = static_cast<int>(m_levelupexp.size());
    if (m_lv >= n) return m_lv;
    int level = 0;
    while (level < n && exp >= static_cast<float>(m_levelupexp[level])) exp -= static_cast<float>(m_levelupexp[level++]);
    return level;
}

}  // namespace game
