/*
 * Keeps each successfully loaded clip in a static map by name, so later requests return it without
 * loading again.
 */
#include "ui/framework/UISounds.h"

#include <map>

namespace game {

GameSound::Clip UISounds::Get(const std::string& name) {
    static std::map<std::string, GameSound::Clip, std::less<>> held;
    if (auto it = held.find(name); it != held.end()) return it->second;
    GameSound::Clip clip = GameSound::LoadClip(name);
    if (clip) held.emplace(name, clip);
    return clip;
}

}  // namespace game
