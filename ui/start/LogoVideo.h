#pragma once
// The logo clip of the start scene. There is no video decoder in this build: the clip is the logo
// group standing for its length of game time, which is what the start screen waits on.
#include "engine/object/Component.h"

namespace game {

class LogoVideo : public engine::Component {
public:
    static constexpr float kDefaultLengthSeconds = 1.2f;
    float lengthSeconds = kDefaultLengthSeconds;
    bool playOnStart = true;

    void Play();
    // Started and not yet at its end.
    bool isPlaying() const { return m_playing; }

    void Start() override;
    void Update() override;

private:
    bool m_playing = false;
    float m_played = 0;
};

}  // namespace game
