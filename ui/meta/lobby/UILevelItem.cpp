/*
 * Shows one chapter on a card and turns a tap on its start button into a paid run.
 * SetLevelItemInfo fills the card for the level page, SetChooseLevelItemInfo for the chooser with
 * its lock look; both store the chapter and index that a later start uses. A start goes from
 * OnPlayLevelClick through PlayGame, which queues the energy payment, to OnStartGame, which
 * receives the outcome, and on success to StartGame, which launches the run after a pause.
 * m_starting spans that whole path and blocks further taps.
 */
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/LobbyRecord.h"
#include "ui/meta/lobby/UILevelItem.h"

#include "core/GameMain.h"
#include "data/energy/EnergyDataConfig.h"
#include "data/energy/UseEneryAction.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "data/transactions/DataActionManager.h"
#include "engine/log/Log.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "level/maps/GameLevelData.h"
#include "online/TrackingManager.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/lobby/UILevelBoard.h"
#include "ui/meta/lobby/UIMain.h"

namespace game {
namespace {

const engine::Color kOpenTint{1, 1, 1, 1};
// Multiplied into the base colour, this halves red, green and blue.
const engine::Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

bool UILevelItem::SetIcon(const rec::GameLevelData& d) {
    engine::UIImage* icon = levelIcon.Get();
    if (!icon) return false;
    std::shared_ptr<const engine::Image> picture = GameLevelData::Icon(d);
    // Without a picture the card keeps its stand-in panel, captioned with the chapter's name.
    if (picture) {
        icon->SetSprite(picture);
        icon->SetType(engine::UIImage::Type::Simple);
        icon->SetPreserveAspect(true);
        icon->SetColor(engine::Color::white());  // the stand-in's panel colour would darken the picture
    }
    // The caption is emptied when there is a picture, as the card may have shown a chapter without
    // one before.
    if (engine::Text* caption = levelIconName.Get()) caption->SetText(picture ? "" : GameLevelData::NameStr(d));
    return picture != nullptr;
}

void UILevelItem::SetLevelItemInfo(std::shared_ptr<const rec::GameLevelData> d, int i) {
    // The pointer is moved out of the parameter, so everything below must use the member.
    gameLevelData = std::move(d);
    levelIndex = i;
    const int mode = LobbyRecord::Mode();
    if (!gameLevelData) {
        // SetNullItem swaps the pictures but leaves the texts alone, so those of the previous
        // chapter are cleared here.
        SetNullItem();
        if (engine::Text* t = levelName.Get()) t->SetText("");
        if (engine::Text* t = chapterProgress.Get()) t->SetText("");
        return;
    }
    if (engine::SceneObject* n = nullicon.Get()) n->SetActive(false);
    if (engine::UIImage* icon = levelIcon.Get()) icon->gameObject().SetActive(true);
    MetaWidgets::SetText(levelName, LobbyRecord::ChapterTitle(i, *gameLevelData));
    MetaWidgets::SetText(chapterProgress, LobbyRecord::ProgressLine(mode, i, *gameLevelData));
    SetIcon(*gameLevelData);
}

void UILevelItem::SetChooseLevelItemInfo(std::shared_ptr<const rec::GameLevelData> d, int i) {
    // Stored before the icon check, so a card without an icon still knows its chapter; it skips
    // only the visual steps, the lock included.
    gameLevelData = std::move(d);
    levelIndex = i;
    engine::UIImage* icon = levelIcon.Get();
    if (!icon) return;
    if (engine::SceneObject* n = nullicon.Get()) n->SetActive(false);
    icon->gameObject().SetActive(true);
    // SetIcon turns the icon white when it finds a picture, so the tint below has to come after
    // it. A null chapter counts as having no picture.
    const bool picture = gameLevelData && SetIcon(*gameLevelData);
    const bool open = GameLevelData::IsUnLock(LobbyRecord::Mode(), i);
    // A picture is tinted; the stand-in panel keeps its own colour, darkened the same way.
    const engine::Color base = picture ? kOpenTint : levelIconFallback;
    icon->SetColor(open ? base : engine::Color{base.r * kLockedTint.r, base.g * kLockedTint.g, base.b * kLockedTint.b, base.a});
    if (engine::SceneObject* lock = lockicon.Get()) lock->SetActive(!open);
}

void UILevelItem::SetNullItem() {
    if (engine::UIImage* icon = levelIcon.Get()) icon->gameObject().SetActive(false);
    if (engine::SceneObject* lock = lockicon.Get()) lock->SetActive(false);
    if (engine::SceneObject* n = nullicon.Get()) n->SetActive(true);
}

void UILevelItem::OnPlayLevelClick() {
    // A card without a chapter, or a chapter not open yet (a saved choice the progress no longer
    // allows), starts nothing and spends nothing.
    if (!gameLevelData) {
        engine::LogWarning("UILevelItem: no chapter " + std::to_string(levelIndex) + " to start");
        return;
    }
    if (!GameLevelData::IsUnLock(LobbyRecord::Mode(), levelIndex)) {
        engine::LogWarning("UILevelItem: chapter " + std::to_string(levelIndex) + " is locked; nothing started");
        if (UIManager* ui = UIManager::Ins.Get())
        {
            const std::string index = std::to_string(levelIndex);
            ui->PushUITextTiShi(TextData::Fill(TextData::GetIns().GetText(kLockedText), {{"%a", index}}));
        }
        return;
    }
    // Taps while a start is under way (paying, or the second before the run) would pay again.
    if (m_starting) {
        engine::Log("UILevelItem: chapter " + std::to_string(levelIndex) + " is already starting");
        return;
    }
    // Set before the task starts, so a second tap is refused from this moment on.
    m_starting = true;
    engine::Tasks::Start(*this, PlayGame());
}

engine::Task UILevelItem::PlayGame() {
    engine::Ref<UILevelItem> self(this);
    // The outcome comes back through the callback, which holds a Ref because the card may be gone
    // by then.
    DataActionManager::GetIns().AddAction(
        std::make_shared<UseEneryAction>(engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& a) {
            if (UILevelItem* item = self.Get()) item->OnStartGame(a);
        }));
    if (engine::SceneObject* page = m_page.Get())
        if (auto* board = page->GetComponent<UILevelBoard>()) board->isclickstartbtn = true;
    // Nothing follows this wait, but a co_await is what makes the function a coroutine; without
    // one it would be an ordinary function lacking a return value.
    co_await engine::NextFrame();
}

void UILevelItem::OnStartGame(DataAction& action) {
    auto* pay = dynamic_cast<UseEneryAction*>(&action);
    // Any outcome but a successful payment frees the card for another tap. After success the flag
    // stays set, which covers the pause before the run.
    if (!pay || !pay->reslt || !pay->isSuccess) m_starting = false;
    if (!pay || !pay->reslt) return;
    // The action was carried out but the energy did not suffice, so the player is taken to the
    // purchase screen.
    if (!pay->isSuccess) {
        engine::Log("lobby: not enough energy to start chapter " + std::to_string(levelIndex));
        MetaWidgets::OpenScreen(UIType::UIBuyPower, UIAddType::Push);
        return;
    }
    const rec::EnergyData* energy = EnergyDataConfig::GetIns().energyData();
    // Without energy configuration the animation shows a loss of 0.
    if (UIMain* lobby = UIMain::Current()) lobby->EnergyLoseAnim(energy ? energy->usevalue() : 0);
    if (UIManager* ui = UIManager::Ins.Get()) ui->ShowUITransition(false, "");
    engine::Tasks::Start(*this, StartGame());
    TrackingManager::GetIns().StartLevel(levelIndex, LobbyRecord::Mode());
}

engine::Task UILevelItem::StartGame() {
    co_await engine::WaitSeconds(kStartDelaySeconds);
    // The gold taken into the run, so what a run brought can be told from what the lobby spent.
    const PrefileData* record = LobbyRecord::Get();
    engine::Log("lobby: starting chapter " + std::to_string(levelIndex) + " with " +
                std::to_string(record ? record->Data().gold() : 0) + " gold");
    GameMain::GetIns().StartGame(levelIndex);
}

}  // namespace game
