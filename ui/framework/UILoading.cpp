#include "ui/framework/UILoading.h"

#include "core/GameMain.h"
#include "engine/app/Time.h"
#include "engine/object/SceneObject.h"
#include "ui/framework/UIManager.h"

namespace game {

void UILoading::Update() {
    if (m_load) return;
    m_waited += engine::Time::unscaledDeltaTime();
    if (m_waited < kWaitRealSeconds) return;
    GameMain& root = GameMain::GetIns();
    root.LoadingEnd();
    m_load = engine::SceneManager::Get().LoadSceneAsync(root.ToScene);
}

void UILoading::RegisterScene() {
    engine::SceneManager::Get().Register("loading", [] {
        engine::SceneObject* obj = engine::SceneObject::Create("UIManager");
        obj->AddComponent<UIManager>();
        obj->AddComponent<UILoading>();
    });
}

}  // namespace game
