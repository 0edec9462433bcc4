#pragma once
// A chapter card: the chapter's number and name, its progress, its picture and, on the level
// page, the start button that pays the level's energy and starts the run. The chapter chooser
// uses the same card with a lock look and an empty last card.
#include <memory>

#include "GameLevelData.pb.h"
#include "data/transactions/DataAction.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class UILevelItem : public engine::Component {
public:
    static constexpr int kLockedText = 13004;
    static constexpr float kStartDelaySeconds = 1;

    // --- Set by the template ---
    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::Text> chapterProgress;
    engine::Ref<engine::UIImage> levelIcon;  // may be missing: then the picture steps are skipped
    engine::Ref<engine::Text> levelIconName;  // the stand-in's caption while the chapter has no picture
    engine::Color levelIconFallback{1, 1, 1, 1};  // the stand-in's colour while the chapter has no picture
    engine::Ref<engine::SceneObject> lockicon;
    engine::Ref<engine::Button> gotoBtn;
    engine::Ref<engine::SceneObject> nullicon;

    // --- State ---
    std::shared_ptr<const rec::GameLevelData> gameLevelData;
    int levelIndex = 0;

    void SetLevelItemInfo(std::shared_ptr<const rec::GameLevelData> d, int i);
    void SetChooseLevelItemInfo(std::shared_ptr<const rec::GameLevelData> d, int i);
    void SetNullItem();
    void SetPage(engine::Ref<engine::SceneObject> page) { m_page = page; }
    void OnPlayLevelClick();
    void OnStartGame(DataAction& action);

private:
    engine::Task PlayGame();
    engine::Task StartGame();
    // Sets the chapter's picture; false when it has none and the stand-in stays.
    bool SetIcon(const rec::GameLevelData& d);

    engine::Ref<engine::SceneObject> m_page;
    bool m_starting = false;  // paid or paying: the run is on its way
};

}  // namespace game
