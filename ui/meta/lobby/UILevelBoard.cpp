/*
 * Fills the level page from the saved record and the chapter configuration, and reacts to taps and
 * game events. SetLevelBoardInfo picks the chapter for the current mode, hands it to the card and
 * ends in SetBoxState, which draws the chest and its caption; SetRedPoint looks after the marker
 * separately. While the page is enabled, ChooseLevelChange rebuilds card and chest,
 * LevelRewardChange the chest alone. SwitchMode stores the other mode and then runs the same
 * refreshes.
 */
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/LobbyRecord.h"
#include "ui/meta/lobby/UILevelBoard.h"

#include <algorithm>

#include "core/GameEvent.h"
#include "core/GameMain.h"
#include "data/chapterboxes/LevelRewardConfig.h"
#include "data/chapterboxes/LevelRewardData.h"
#include "data/inventory/RedPointManager.h"
#include "data/record/GameModeConfig.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "engine/log/Log.h"
#include "level/maps/GameLevelData.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/meta/kit/MetaRedPoint.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/lobby/UILevelItem.h"
#include "ui/meta/lobby/UIMain.h"

namespace game {
void UILevelBoard::OnEnable() {
    SetLevelBoardInfo();
    SetRedPoint();
    PrefileData* record = LobbyRecord::Get();
    if (record && record->HardModeIsUnLock()) {
        SetModeShow(record->LevelMode() != 0);
    } else {
        // Without a record, or before hard mode is unlocked, there is no mode to switch to, so
        // both buttons are hidden.
        MetaWidgets::Show(normalbtn, false);
        MetaWidgets::Show(hardbtn, false);
    }
    // The listeners hold a Ref instead of the raw pointer, so an event that arrives after the
    // board is gone finds null and does nothing.
    engine::Ref<UILevelBoard> self(this);
    GameEventSystem& events = GameMain::GetIns().GetGameEventSystem();
    events.AddListener(GameEvent::ChooseLevelChange, &gameObject(), [self](EventData&) {
        if (UILevelBoard* b = self.Get()) b->SetLevelBoardInfo();
    }, kListenerPriority);
    events.AddListener(GameEvent::LevelRewardChange, &gameObject(), [self](EventData&) {
        if (UILevelBoard* b = self.Get()) b->SetBoxState();
    }, kListenerPriority);
}

void UILevelBoard::OnDisable() {
    // Undoes the two registrations of OnEnable; a listener added there needs its removal here, or
    // enabling the page again would register it a second time.
    GameEventSystem& events = GameMain::GetIns().GetGameEventSystem();
    events.RemoveListener(GameEvent::ChooseLevelChange, &gameObject());
    events.RemoveListener(GameEvent::LevelRewardChange, &gameObject());
}

void UILevelBoard::ResetInfo() {
    SetLevelBoardInfo();
    SetRedPoint();
}

void UILevelBoard::SetLevelBoardInfo() {
    const int mode = LobbyRecord::Mode();
    const PrefileData* record = LobbyRecord::Get();
    m_chooseLevelIndex = record ? record->GetChooseLevelIndex(mode) : 0;
    // A saved choice beyond the configured chapters (a shorter chapter list) shows the last one.
    const int count = GameModeConfig::GetIns().ChapterCount(mode);
    if (count > 0 && (m_chooseLevelIndex >= count || m_chooseLevelIndex < 0)) {
        engine::LogWarning("UILevelBoard: saved chapter " + std::to_string(m_chooseLevelIndex) + " of mode " +
                           std::to_string(mode) + " is not configured; showing chapter " + std::to_string(count - 1));
        // With 5 chapters configured, a saved index of 7 becomes 4. Only the member changes; the
        // record keeps its saved choice. With no chapters configured the index is left as it is,
        // and the card is given whatever GetLevelData returns for it.
        m_chooseLevelIndex = std::clamp(m_chooseLevelIndex, 0, count - 1);
    }
    if (UILevelItem* item = levelitem.Get()) {
        // The card needs this object to find the board again and set isclickstartbtn when a start
        // is tapped.
        item->SetPage(engine::Ref<engine::SceneObject>(&gameObject()));
        item->SetLevelItemInfo(GameModeConfig::GetIns().GetLevelData(mode, m_chooseLevelIndex), m_chooseLevelIndex);
    }
    SetBoxState();
}

void UILevelBoard::SetRedPoint() {
    engine::RectTransform* at = redpointpos.Get();
    m_redpointitem = MetaRedPoint::Ensure(m_redpointitem, at ? &at->gameObject() : nullptr, {RedPointType::LevelReward},
                                          engine::Ref<engine::SceneObject>(&gameObject()));
    // Asked for after Ensure, so the marker has been set up when the state is worked out.
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::LevelReward);
}

void UILevelBoard::SetModeShow(bool ishard) {
    MetaWidgets::Show(normalbtn, !ishard);
    MetaWidgets::Show(normalmode, !ishard);
    MetaWidgets::Show(hardmode, ishard);
    MetaWidgets::Show(hardbtn, ishard);
}

void UILevelBoard::SetBoxState() {
    const int mode = LobbyRecord::Mode();
    const rec::LevelRewardData* m = LevelRewardConfig::GetIns().GetCurrLevelRewardData(mode);
    // Without a current milestone the chest and caption keep what they last showed.
    if (!m) return;
    if (engine::UIImage* chest = box.Get()) {
        // Index 1 needs both conditions: the milestone is reached and its reward not yet taken. A
        // milestone not reached, or one already collected, gives 0.
        const size_t which = LevelRewardData::IsPassLevel(*m) && !LevelRewardData::IsGetReward(*m) ? 1 : 0;
        if (which < boxsprites.size() && boxsprites[which]) chest->SetSprite(boxsprites[which]);
    }
    engine::Text* caption = currentrewardtext.Get();
    if (!caption) return;
    if (std::optional<std::string> text = MilestoneText(*m, mode)) caption->SetText(*text);
}

std::optional<std::string> UILevelBoard::ChapterName(const rec::LevelRewardData& box, int mode) {
    // Groups count from 1 and chapter indexes from 0, so a box of group 3 names the chapter at
    // index 2.
    auto chapter = GameModeConfig::GetIns().GetLevelData(mode, box.group() - 1);
    if (!chapter) {
        engine::LogWarning("chapter box " + std::to_string(box.id()) + " names chapter " + std::to_string(box.group()) +
                           ", which mode " + std::to_string(mode) + " does not have");
        return std::nullopt;
    }
    return GameLevelData::NameStr(*chapter);
}

std::optional<std::string> UILevelBoard::MilestoneText(const rec::LevelRewardData& box, int mode) {
    std::optional<std::string> name = ChapterName(box, mode);
    if (!name) return std::nullopt;
    std::string count = std::to_string(box.passlevel());
    // The suffix joins the number before the line is filled in, so it lands wherever the text
    // places %s.
    if (mode == 1) count += TextData::GetIns().GetText(LobbyRecord::kHardSuffixText);
    return TextData::Fill(TextData::GetIns().GetText(kMilestoneText), {{"%a", *name}, {"%s", count}});
}

void UILevelBoard::SwitchMode(int from, int to) {
    PrefileData* record = LobbyRecord::Get();
    // A tap counts only if the record is still in the mode the button leaves, so a repeated or
    // late tap cannot switch twice.
    if (!record || record->LevelMode() != from) return;
    SetModeShow(to != 0);
    // Stored before the refreshes below, which ask for the mode themselves instead of being given
    // it.
    record->SetLevelMode(to);
    if (UIMain* lobby = UIMain::Current())
        if (ScrollPage* pages = lobby->ScrollPage.Get()) pages->SetModeDi();
    SetLevelBoardInfo();
    SetRedPoint();
}

// Each button shows the mode in force and leads to the other: the normal one is visible in mode 0
// and switches to 1.
void UILevelBoard::OnClickNormalBtn() { SwitchMode(0, 1); }
void UILevelBoard::OnClickHardBtn() { SwitchMode(1, 0); }
void UILevelBoard::OnClickChooseLevel() { MetaWidgets::OpenScreen(UIType::UIChooseLevel, UIAddType::Push); }
void UILevelBoard::OnClickLookLevelReward() { MetaWidgets::OpenScreen(UIType::UILevelReward, UIAddType::Push); }
void UILevelBoard::OnClickLookEmail() { MetaWidgets::OpenScreen(UIType::UIEmail, UIAddType::Push); }
void UILevelBoard::OnClickLookIdleReward() { MetaWidgets::OpenScreen(UIType::UIIdleReward, UIAddType::Push); }
void UILevelBoard::OnClickBoxBtnReward() { MetaWidgets::OpenScreen(UIType::UILevelBoxReward, UIAddType::Change); }

engine::RectTransform* UILevelBoard::GetTutorialRectTransform() const {
    const UILevelItem* item = levelitem.Get();
    const engine::Button* b = item ? item->gotoBtn.Get() : nullptr;
    return b ? engine::RectTransform::Find(b->gameObject()) : nullptr;
}

}  // namespace game
