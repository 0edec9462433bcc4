#pragma once
// A world-space label of a map (start and end marks) that always faces the view: each frame it
// takes the main camera's rotation.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class UIStartEndText : public engine::Component {
public:
    engine::Ref<engine::Text> text;  // the label; this object when unset

    void LateUpdate() override;
};

}  // namespace game
