#pragma once
// Base of the input sources on the HUD: registered with the input system while enabled, they
// write the values of one command (C, C + "up", C + "x", C + "y") for one faction group.
#include <string>
#include <string_view>

#include "core/CommandType.h"
#include "core/EntityGroupType.h"
#include "core/IInput.h"
#include "core/InputValue.h"
#include "engine/object/Component.h"

namespace game {

class InputSource : public engine::Component, public IInput {
public:
    // --- Scene settings ---
    EntityGroupType Group = EntityGroupType::Player;
    CommandType Command = CommandType::Move;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Sets the value C + suffix of the source's group.
    void SetValue(std::string_view suffix, float v);
    // The same for one of the command's own parts ("", "up", "x", "y").
    void SetPart(InputValue::Part part, float v);
    // C, C + "up", C + "x" and C + "y" back to 0.
    void ClearValues();
};

}  // namespace game
