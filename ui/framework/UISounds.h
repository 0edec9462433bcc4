#pragma once
// The sounds the screens play, loaded once a session. Screens are built anew whenever their scene
// opens (the lobby after every run, a reel for every offer), and a clip goes with the last screen
// holding it, so each build would read the sound pack again; the screens' sounds are few and short
// (the lobby music the longest), so they stay loaded once asked for. A missing sound is not kept:
// each ask logs it again and gets null.
#include <string>

#include "core/GameSound.h"

namespace game {

struct UISounds {
    static GameSound::Clip Get(const std::string& name);
};

}  // namespace game
