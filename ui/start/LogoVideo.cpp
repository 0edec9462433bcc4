/*
 * Counts game time from Play and clears the playing flag at lengthSeconds; playing again restarts
 * the count.
 */
#include "ui/start/LogoVideo.h"

#include "engine/app/Time.h"

namespace game {

void LogoVideo::Play() {
    m_playing = true;
    m_played = 0;
}

void LogoVideo::Start() {
    if (playOnStart) Play();
}

void LogoVideo::Update() {
    if (!m_playing) return;
    m_played += engine::Time::deltaTime();
    if (m_played >= lengthSeconds) m_playing = false;
}

}  // namespace game
