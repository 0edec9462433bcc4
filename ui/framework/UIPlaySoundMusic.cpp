/*
 * Passes clips on to the game's sound and music hooks; a null clip or an unset hook makes the call
 * do nothing.
 */
#include "ui/framework/UIPlaySoundMusic.h"

#include "ui/framework/UIFrameworkHooks.h"

namespace game {

void UIPlaySoundMusic::Start() {
    if (awakesound) PlaySound(awakesound);
}

void UIPlaySoundMusic::PlaySound(ClipPtr clip) {
    auto& play = UIFrameworkHooks::Get().playSound;
    if (clip && play) play(std::move(clip));
}

void UIPlaySoundMusic::PlayMusic(ClipPtr clip) {
    auto& play = UIFrameworkHooks::Get().playMusic;
    if (clip && play) play(std::move(clip));
}

}  // namespace game
