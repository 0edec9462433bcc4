#include "ui/run/UIPause.h"

#include "core/GameCamera.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "engine/object/World.h"
#include "ui/run/UIGameFinishAnimation.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISettingControls.h"
#include "ui/run/BuffDataConfig.h"
#include "ui/run/UIBuffChoosBtn.h"

namespace game {

void UIPause::Awake() {
    SetBuffData();
    PauseGame();
    GameSetInfo();
}

void UIPause::SetBuffData() {
    for (engine::Ref<UIBuffChoosBtn>& item : m_itemList)
        if (UIBuffChoosBtn* b = item.Get()) engine::Destroy(&b->gameObject());
    m_itemList.clear();
    engine::RectTransform* content = itemContent.Get();
    if (!content || !buffItem) return;
    for (const BuffData* buff : BuffDataConfig::GetIns().GetGameBuffDataList()) {
        engine::SceneObject* obj = buffItem(&content->transform());
        if (!obj) continue;
        auto* button = obj->GetComponent<UIBuffChoosBtn>();
        if (!button) {
            engine::LogWarning("UIPause: the buff button template has no UIBuffChoosBtn");
            engine::Destroy(obj);
            return;
        }
        obj->SetActive(true);
        button->SetBuffData(buff);
        m_itemList.emplace_back(button);
    }
}

void UIPause::GameSetInfo() { UISettingControls::ShowStored(*this); }

void UIPause::SetMusic() { UISettingControls::Flip(UISettingControls::Switch::Music, musicopen.Get(), musicclose.Get()); }

void UIPause::SetSound() { UISettingControls::Flip(UISettingControls::Switch::Sound, soundopen.Get(), soundclose.Get()); }

void UIPause::SetShake() {
    UISettingControls::Flip(UISettingControls::Switch::Shake, shakeopen.Get(), shakeclose.Get());
    // The level's follow camera carries the shakes; it reads the switch again now.
    UIManager* ui = UIManager::Ins.Get();
    engine::Camera* cam = ui ? ui->gamecam.Get() : nullptr;
    if (GameCamera* shakes = cam ? cam->gameObject().GetComponent<GameCamera>() : nullptr) shakes->SetShakeValue();
}

void UIPause::SetPictureQuality() { UISettingControls::QualityFromSlider(*this); }

void UIPause::OnClickContinueBtn() {
    ResumeGame();
    OnUIClose();
}

void UIPause::OnClickExitBtn() {
    ResumeGame();
    GameMain& root = GameMain::GetIns();
    if (root.Player) {
        root.RemoveEntity(root.Player);
        root.Player = {};
    }
    // Giving up the tutorial level still counts the movement lesson as done, so the next start
    // does not send the player back into it.
    UIGameFinishAnimation::FinishMoveTutorial();
    UIManager* ui = UIManager::Ins.Get();
    if (!ui) {
        engine::LogWarning("UIPause: no screen manager in this scene; the failure screen cannot open");
        return;
    }
    ui->AddUI(UIAddEvent(UIType::UIGameFailure, UIAddType::Change));
    // A scene without the failure screen keeps its stack; the pause must not stay up over a game
    // that runs again.
    if (ui->GetTopUIRes().uitype != UIType::UIGameFailure) {
        engine::LogWarning("UIPause: the failure screen did not open; the pause screen closes");
        OnUIClose();
    }
}

}  // namespace game
