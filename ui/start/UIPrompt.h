#pragma once
// The message box: a text, a confirm button and a close button. What confirming does is its
// state: 0 closes the box, 1 enters the game, 2 checks the server time and opens a copy with the
// outcome, 3 enters the game or offers the saved run. A box whose page is the start screen also
// starts a registration on confirm. A box may hold the game's time scale while it is up; it gives
// it back on every way it goes.
#include <string>

#include "data/transactions/DataAction.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "ui/framework/IUIPrompt.h"
#include "ui/start/UIStartBox.h"
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"

namespace engine {
class Text;
}

namespace game {

class UIPrompt : public UIStartBox, public IUIPrompt {
public:
    static constexpr UIType kUIType = UIType::UIPrompt;
    // The waiting time the server-time check announces: 0 h 10 min 1 s.
    static constexpr int kCheckSeconds = 10 * 60 + 1;

    engine::Ref<engine::Text> destext;
    engine::Ref<engine::SceneObject> closebtn;
    UITemplate uilastgame;  // the resume offer

    void SetInfo(const std::string& text);
    void SetDesText(const std::string& text) override { SetInfo(text); }
    void SetIsOver(bool over) { m_isOver = over; }
    void SetPage(engine::Ref<engine::SceneObject> page) { m_page = page; }
    // Sets the base time scale now; the box sets it back to 1 when it goes.
    void SetTimeScale(float t);
    // 0 shows the close button, 1 to 3 hide it; any other value is stored and changes nothing.
    void SetState(int state);
    int State() const { return m_state; }

    void OnClickDtermine();
    void CloseUI();
    void OnVerificationOnlineTime(DataAction& action);

    // "HH:MM:SS".
    static std::string Clock(int seconds);

    void Start() override;
    void OnDestroy() override;

private:
    void RestoreTimeScale();

    bool m_isOver = false;
    engine::Ref<engine::SceneObject> m_page;
    int m_state = 0;
    float m_TimeScale = -1;  // -1: leave the time scale alone
};

}  // namespace game
