#pragma once
// Taps the first active button with that object name among the current scene's screens, as a
// player's tap would (its click listeners run); a missing button fails the test.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "ui/framework/UIManager.h"

namespace game::test {

inline void TapButton(const std::string& name) {
    engine::SceneObject* screens = UIManager::Ins ? UIManager::Ins->uipara.Get() : nullptr;
    if (screens)
        for (engine::Button* b : screens->GetComponentsInChildren<engine::Button>())
            if (b->gameObject().name() == name) return b->onClick().Invoke();
    ADD_FAILURE() << "no button " << name;
}

}  // namespace game::test
