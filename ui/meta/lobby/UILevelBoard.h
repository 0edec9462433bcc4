#pragma once
// Lobby page 2, the level page: the chapter chosen for the current level mode on one card with its
// start button, the normal/hard switch once hard mode is open, the chest of the mode's current
// chapter milestone with its caption and red point, and the buttons to the chapter chooser, the
// chapter rewards, mail, the idle reward and the chapter box carousel.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LevelRewardConfig.pb.h"
#include "data/inventory/RedPointItem.h"
#include "engine/assets/Image.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/meta/lobby/ILobbyPage.h"

namespace game {

class UILevelItem;

class UILevelBoard : public engine::Component, public ILobbyPage {
public:
    static constexpr int kListenerPriority = 10;
    static constexpr int kMilestoneText = 14017;

    // --- Set by the template ---
    engine::Ref<UILevelItem> levelitem;
    engine::Ref<engine::UIImage> box;
    std::vector<std::shared_ptr<const engine::Image>> boxsprites;  // 0 not claimable, 1 claimable
    engine::Ref<engine::RectTransform> redpointpos;
    engine::Ref<engine::Text> currentrewardtext;
    engine::Ref<engine::SceneObject> normalbtn, hardbtn;
    engine::Ref<engine::SceneObject> normalmode, hardmode;
    engine::Ref<engine::RectTransform> normalmodeicon;

    // Set when the card's start button was tapped (the tutorial reads it); never cleared here.
    bool isclickstartbtn = false;
    int ChooseLevelIndex() const { return m_chooseLevelIndex; }

    void ResetInfo() override;
    void SetLevelBoardInfo();
    void SetRedPoint();
    void SetModeShow(bool ishard);
    void SetBoxState();
    // The name of the box's chapter in the mode; nothing (logged) when the mode lacks that chapter.
    static std::optional<std::string> ChapterName(const rec::LevelRewardData& box, int mode);
    // The box's milestone line: its chapter's name and the maps to clear (hard mode says so).
    static std::optional<std::string> MilestoneText(const rec::LevelRewardData& box, int mode);
    void OnClickNormalBtn();
    void OnClickHardBtn();
    void OnClickChooseLevel();
    void OnClickLookLevelReward();
    void OnClickLookEmail();
    void OnClickLookIdleReward();
    void OnClickBoxBtnReward();
    engine::RectTransform* GetTutorialRectTransform() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchMode(int from, int to);

    int m_chooseLevelIndex = 0;
    engine::Ref<RedPointItem> m_redpointitem;
};

}  // namespace game
