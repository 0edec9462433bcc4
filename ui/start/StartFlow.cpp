/*
 * Starts the scene changes of the start flow and builds its boxes. Enter checks the scene name
 * with the scene manager before GameMain loads it. MakePrompt and MakeSmallBox both build through
 * MakeBox, then fetch their own component and fill in the text. No state is kept here: the caller
 * brings the template and the parent.
 */
#include "ui/start/StartFlow.h"

#include "core/GameMain.h"
#include "data/record/PrefileData.h"
#include "engine/anim/Animator.h"
#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIScreenFade.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/start/UIPrompt.h"
#include "ui/start/UIVerificationSucceeded.h"

namespace game {

bool StartFlow::MoveDone() {
    // GetIns is reached only when a record is loaded; without one the lesson counts as not done.
    PrefileData* record = PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr;
    return record && TutorialStepDone(TutorialStep::Move, record->GetTutorialStepState(TutorialStep::Move));
}

void StartFlow::Enter(const std::string& scene) {
    std::string target = scene;
    if (!engine::SceneManager::Get().Has(target)) {
        engine::LogWarning("start: the scene " + target + " is not part of this build; entering " +
                           UIManager::kLobbyScene + " instead");
        target = UIManager::kLobbyScene;
    }
    engine::Log("start: entering " + target);
    GameMain::GetIns().LoadingToScene(target);
}

engine::SceneObject* StartFlow::MakeBox(const UITemplate& build, engine::Transform* parent, const std::string& what) {
    engine::SceneObject* obj = build ? build(parent) : nullptr;
    if (!obj) {
        engine::LogWarning("start: no template for " + what);
        return nullptr;
    }
    obj->SetActive(true);
    if (auto* anim = obj->GetComponent<engine::Animator>()) {
        // Unscaled time lets the show animation run even while the game's time scale is 0.
        anim->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
        anim->Play(UIScreenTemplate::kShow);
        if (auto* fade = obj->GetComponent<UIScreenFade>()) fade->Apply();
    }
    return obj;
}

UIPrompt* StartFlow::MakePrompt(const UITemplate& build, engine::Transform* parent, const std::string& text) {
    engine::SceneObject* obj = MakeBox(build, parent, "the message box");
    UIPrompt* box = obj ? obj->GetComponent<UIPrompt>() : nullptr;
    // Null covers both a template that made nothing and an object without the component, so
    // callers must test the result.
    if (!box) return nullptr;
    box->SetIsDestroy(true);
    box->SetInfo(text);
    return box;
}

UIVerificationSucceeded* StartFlow::MakeSmallBox(const UITemplate& build, engine::Transform* parent,
                                                 const std::string& text) {
    engine::SceneObject* obj = MakeBox(build, parent, "the small message box");
    auto* box = obj ? obj->GetComponent<UIVerificationSucceeded>() : nullptr;
    if (!box) return nullptr;
    box->SetIsDestroy(true);
    box->SetInfo(text);
    return box;
}

}  // namespace game
