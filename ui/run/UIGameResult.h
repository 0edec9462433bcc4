#pragma once
// What the finish and the failure screen share: on opening (once per screen) the player earns the
// run's experience, the run's loot is listed, analytics hear the result and the run is settled
// (the settlement grants the loot, writes the progress record and only then deletes the run
// snapshot); the game's pause counter is held while the screen is shown. The reveal on the same
// object (UIGameFinishAnimation) plays level, experience and loot; the exit returns to the lobby
// or starts the hero level-up chain.
#include <memory>
#include <vector>

#include "GameData.pb.h"
#include "GameLevelData.pb.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIBase.h"

namespace game {

class GameData;
class UIGameFinishAnimation;

class UIGameResult : public UIBase {
public:
    static constexpr int kLevelText = 10500;
    static constexpr int kTutorialNameText = 17231;
    static constexpr int kHardModeText = 17290;

    engine::Ref<engine::Text> leveltext, layerCount, chaptername;
    engine::Ref<engine::UIImage> expbar;  // its parent is the bar's frame
    engine::Ref<engine::SceneObject> rewardcontent, scrollect, gettextobj;
    engine::Ref<UIGameFinishAnimation> uigamefinishani;

    std::vector<engine::Ref<engine::SceneObject>> m_rewardItemList;
    int beforeLevel = 0;
    int affterLevel = 0;
    std::shared_ptr<const rec::GameLevelData> gameleveldata;

    // True for the finish screen, false for the failure screen.
    virtual bool IsFinish() const = 0;
    // The experience this run earns by the chapter record (0 without one).
    int RunExp(const rec::GameData& run) const;

    // Bound to the opening animation's event: starts the reveal.
    void StarPlayAniEvent();
    void OnClickExitBtn();
    // The settlement's answer; the screen does not wait for it.
    void OnGameClear() {}

    bool Opened() const { return m_opened; }
    // The level caption for a level.
    static std::string LevelCaption(int level);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

protected:
    // How the "loot" caption disappears when there is no loot.
    virtual void HideLootCaption(engine::SceneObject& caption) = 0;

private:
    void Opening();
    void FillChapter(const GameData& run, int mode);
    void FillLoot(const GameData& run);
    void Report(GameData& run) const;

    bool m_opened = false;
    bool m_left = false;
};

}  // namespace game
