#pragma once
// The pause screen of a run, pushed from the HUD's pause button. While it is up the game root's
// pause counter is held (no queued events, no input, no logic step). It lists the buffs taken in
// this run, offers the music, sound and screen-shake switches and the picture quality, and lets
// the player go on (Continue) or give the run up, which goes straight to the failure screen. The
// counter is given back on every way the screen goes (either button, a Change that takes it
// away, a scene change).
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"

namespace game {

class UIBuffChoosBtn;

class UIPause : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIPause;

    // --- Template ---
    UITemplate buffItem;  // one buff button (carries a UIBuffChoosBtn), made under its parent
    engine::Ref<engine::RectTransform> itemContent;
    engine::Ref<engine::SceneObject> musicopen, musicclose, soundopen, soundclose, shakeopen, shakeclose;
    engine::Ref<engine::Slider> qualitybtn;                // whole steps 0..3
    std::vector<engine::Ref<engine::Text>> qualitytexts;  // one caption per step, in step order

    // --- Controls ---
    void OnClickContinueBtn();
    void OnClickExitBtn();
    void SetMusic();
    void SetSound();
    void SetShake();
    void SetPictureQuality();

    // --- Filling ---
    // Empties the buff list and makes one button per buff of the run, in taking order.
    void SetBuffData();
    // Switch looks and the quality slider from the stored settings.
    void GameSetInfo();

    const std::vector<engine::Ref<UIBuffChoosBtn>>& items() const { return m_itemList; }

    // Fills the screen and pauses the game.
    void Awake() override;

private:
    std::vector<engine::Ref<UIBuffChoosBtn>> m_itemList;
};

}  // namespace game
