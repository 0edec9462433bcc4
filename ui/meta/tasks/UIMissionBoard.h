#pragma once
// Lobby page 3, the tasks page: three tabs, the dispatch board, the achievement board and the
// daily tasks with their chests, with a red point on the dispatch and achievement tabs. While the
// page lives, the go-to buttons of task rows turn the lobby's pager to the page they name.
#include <vector>

#include "data/inventory/RedPointItem.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/meta/lobby/ILobbyPage.h"

namespace game {

class EventData;
class UIAchievementTaskBoard;
class UIDailyTaskBoard;
class UIDispatchTaskBoard;

class UIMissionBoard : public engine::Component, public ILobbyPage {
public:
    static constexpr int kListenerPriority = 10;
    enum Tab { Dispatch = 0, Achievement = 1, Daily = 2 };

    // --- Set by the template ---
    std::vector<engine::Ref<engine::Button>> btnlists;  // tab buttons in tab order
    std::vector<engine::Ref<engine::Text>> btncaptions;
    std::vector<engine::Ref<engine::SceneObject>> boards;  // tab contents in tab order
    engine::Ref<UIDispatchTaskBoard> dispatchboard;
    engine::Ref<UIAchievementTaskBoard> achievementboard;
    engine::Ref<UIDailyTaskBoard> dailyboard;
    engine::Ref<engine::RectTransform> dispatchredpointpos, achievementredpointpos;

    void ResetInfo() override;
    void OnTaskChange(EventData& ev);
    void OnClickTaskBtn(int index);
    UIDispatchTaskBoard* GetUIDispatecTash() const;
    int CurrentTab() const { return m_tab; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetRedPoint();
    void RefreshRedPoints();
    void RedrawDispatch();
    // The achievement and daily-task boards.
    void RedrawTaskLists();

    int m_tab = Dispatch;
    engine::Ref<RedPointItem> m_dispatchredpointitem, m_achievementredpointitem;
};

}  // namespace game
