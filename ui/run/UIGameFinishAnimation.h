#pragma once
// The staged reveal of a result screen, on the screen's own object: the level rises one full bar
// per level gained, the bar fills to the record's share of the next level, then the loot cells
// appear one by one. It runs in real time with unscaled tweens (the game is paused meanwhile).
// Being made also ends the movement tutorial: the first run, won or lost, finishes it.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"

namespace game {

class UIGameResult;

class UIGameFinishAnimation : public engine::Component {
public:
    engine::Ref<engine::SceneObject> gettext;  // the "loot" caption
    std::shared_ptr<const engine::AudioClip> awakesound;
    float expAniTime = 0.5f;
    float gettxtTime = 0.1f;
    float itemStartTime = 0.1f;
    float itemShowTime = 0.1f;
    float itemScale = 0.8f;

    void StartPlayFinishAni(UIGameResult& screen) { Play(screen); }
    void StartPlayFailureAni(UIGameResult& screen) { Play(screen); }
    bool IsPlaying() const { return m_reveal.IsRunning(); }
    // Full bar fills played so far in this reveal (one per level gained).
    int FullFills() const { return m_fullFills; }

    // The movement tutorial ends with the first result screen.
    static void FinishMoveTutorial();

    void Awake() override;

private:
    void Play(UIGameResult& screen);
    engine::Task Reveal(engine::Ref<UIGameResult> screen);

    engine::TaskHandle m_reveal;
    int m_fullFills = 0;
};

}  // namespace game
