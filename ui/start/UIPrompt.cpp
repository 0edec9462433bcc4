/*
 * Runs the message box, whose confirm button acts by m_state: it closes the box, enters a scene,
 * asks for the time, or continues to the tutorial, a resume offer or the lobby. The time answer
 * opens a second box in state 3, which carries the flow on. A box that changed the time scale
 * gives it back once, on closing or on destruction.
 */
#include "ui/start/UIPrompt.h"

#include <cstdio>

#include "core/GameMain.h"
#include "data/transactions/DataActionManager.h"
#include "data/transactions/DateTimeAction.h"
#include "data/run/GameData.h"
#include "data/texts/TextData.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "online/RegisteredAction.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITemplates.h"
#include "ui/start/StartFlow.h"
#include "ui/start/UIStartScene.h"

namespace game {
namespace {

constexpr int kNetworkErrorText = 10031;
constexpr int kCheckText = 17173;

}  // namespace

void UIPrompt::Start() {
    if (UIManager* ui = UIManager::Ins.Get()) ui->HideUITransition();
}

void UIPrompt::SetInfo(const std::string& text) {
    if (engine::Text* label = destext.Get()) label->SetText(text);
}

// m_TimeScale holds the scale to return to and marks that a restore is due. After SetTimeScale(0)
// the game stands still until RestoreTimeScale sets 1 again.
void UIPrompt::SetTimeScale(float t) {
    GameMain::GetIns().GetTimeScaleSystem().SetBaseTimeScale(t);
    m_TimeScale = 1;
}

// A state outside 0 to 3 leaves the close button as it is.
void UIPrompt::SetState(int state) {
    m_state = state;
    engine::SceneObject* close = closebtn.Get();
    if (!close) return;
    if (state == 0) close->SetActive(true);
    if (state >= 1 && state <= 3) close->SetActive(false);
}

void UIPrompt::OnClickDtermine() {
    // With a start screen as its page, the box queues a registration first and then still carries
    // out the action of its state.
    if (engine::SceneObject* page = m_page.Get()) {
        if (auto* start = page->GetComponent<UIStartScene>()) {
            engine::Ref<UIStartScene> ref(start);
            auto cb = [ref](DataAction& a) {
                if (UIStartScene* s = ref.Get()) s->OnRegistered(a);
            };
            DataActionManager::GetIns().AddAction(std::make_shared<RegisteredAction>(page, cb));
        }
    }
    switch (m_state) {
        case 0: CloseUI(); break;
        case 1: StartFlow::Enter(StartFlow::MoveDone() ? UIManager::kLobbyScene : StartFlow::kTutorialScene); break;
        case 2: {
            engine::Ref<UIPrompt> self(this);
            auto cb = [self](DataAction& a) {
                if (UIPrompt* p = self.Get()) p->OnVerificationOnlineTime(a);
            };
            DataActionManager::GetIns().AddAction(std::make_shared<DateTimeAction>(&gameObject(), cb));
            break;
        }
        case 3:
            // The order matters: an unfinished movement lesson goes ahead of a saved run, and the
            // lobby is entered only when there is neither.
            if (!StartFlow::MoveDone()) {
                StartFlow::Enter(StartFlow::kTutorialScene);
            } else if (GameData::GetGameData()) {
                StartFlow::MakeBox(uilastgame, gameObject().transform().parent(), "the resume offer");
            } else {
                StartFlow::Enter(UIManager::kLobbyScene);
            }
            break;
        default: break;
    }
}

void UIPrompt::OnVerificationOnlineTime(DataAction& action) {
    if (!action.reslt) return;
    engine::Transform* parent = gameObject().transform().parent();
    const UITemplate copyOfThis = UITemplates::Find(UIType::UIPrompt);
    if (action.GetErrorType() == ErrorType::NetworkError) {
        StartFlow::MakePrompt(copyOfThis, parent, TextData::GetIns().GetText(kNetworkErrorText));
        return;
    }
    std::string text = TextData::Fill(TextData::GetIns().GetText(kCheckText), {{"%s", Clock(kCheckSeconds)}});
    // State 3 hides the new box's close button, so its confirm button leads onward.
    if (UIPrompt* copy = StartFlow::MakePrompt(copyOfThis, parent, text)) copy->SetState(3);
}

std::string UIPrompt::Clock(int seconds) {
    char text[32];
    // For example, 3725 seconds gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, shown as
    // 01:02:05.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void UIPrompt::CloseUI() {
    if (m_isOver) engine::Platform::RequestQuit();
    RestoreTimeScale();
    CloseBox();
}

void UIPrompt::RestoreTimeScale() {
    // -1 means that nothing is due. CloseUI restores first, so the later OnDestroy returns here
    // and cannot overwrite a scale set in between.
    if (m_TimeScale == -1) return;
    GameMain::GetIns().GetTimeScaleSystem().SetBaseTimeScale(m_TimeScale);
    m_TimeScale = -1;
}

void UIPrompt::OnDestroy() {
    // A box that goes with its scene still gives the time scale back.
    if (GameMain::Exists()) RestoreTimeScale();
    UIBase::OnDestroy();
}

}  // namespace game
