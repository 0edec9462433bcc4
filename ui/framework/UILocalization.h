#pragma once
// Redraws every localised label and image under an object (inactive ones included), for the
// screens that change the language.
#include "engine/object/SceneObject.h"

namespace game {

class UILocalization {
public:
    static void Refresh(engine::SceneObject& root);
};

}  // namespace game
