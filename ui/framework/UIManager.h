#pragma once
// The screen manager of the current scene, reached through Ins while its scene lives. This is the
// minimal form the game root and the loading flow rely on; screens are added by the screen
// framework itself.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class UIManager : public engine::Component {
public:
    // Set when a scene's manager wakes; tests false in scenes without one.
    static engine::Ref<UIManager> Ins;

    void Awake() override { Ins = this; }
};

}  // namespace game
