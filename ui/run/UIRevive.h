#pragma once
// The revive offer after the hero's death: the game stands still while a real-time count-down
// runs; the player pays gems or watches a video to come back where the hero fell, or declines
// (or lets the time run out) and the failure screen follows. Made anew at every opening; the base
// time scale it stops is given back by CloseUI and by every other way the screen goes.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIBase.h"

namespace game {

class DataAction;

class UIRevive : public UIBase {
public:
    static constexpr int kNotEnoughGemsText = 15013;
    static constexpr int kNoVideoText = 10049;
    // The count-down second at which the decline button appears.
    static constexpr int kCloseButtonSecond = 4;

    int costGem = 20;
    int time = 5;  // seconds of the count-down
    engine::Ref<engine::Text> timetext, gempricetext;
    engine::Ref<engine::UIImage> timebar;
    std::shared_ptr<const engine::AudioClip> awakesound;
    engine::Ref<engine::SceneObject> closebtn;

    // Opens the offer on top of the current scene's screens and hands it the place and the
    // energy share of the death; false when no offer opened.
    static bool Open(engine::Vector3 pos, float energy);

    void SetRevivePos(engine::Vector3 pos, float energy);
    void GemRevive();
    void VideoRevive();
    void OnClickCloseBtn();
    // Stops the count-down for good; the decline button shows.
    void Stop();
    // Lets the game run again and closes the offer.
    void CloseUI();

    int CurrentSecond() const { return m_time; }
    bool IsCounting() const { return !m_stopped && !m_closed; }

    void Awake() override;
    // The count-down starts with the first frame the offer is up.
    void Start() override;

private:
    engine::Task CountDown();
    void OnReviveAnswer(DataAction& action, int failText);
    void Revive();
    void Toast(int textId) const;
    void PlayTick() const;
    void ShowClose() const;
    void SetLabel(int value) const;

    engine::Vector3 m_revivepos;
    float m_deadEnergy = 0;
    bool m_hasPos = false;
    int m_time = 0;
    bool m_closed = false;
    bool m_stopped = false;
    engine::TaskHandle m_countdown;
    engine::Tween m_bar;
};

}  // namespace game
