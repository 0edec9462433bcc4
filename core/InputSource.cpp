/*
 * Keeps a source listed in the game's input system from OnEnable to OnDisable and forwards its
 * writes there under its own Group and Command.
 */
#include "core/InputSource.h"

#include <optional>

#include "core/CommandName.h"
#include "core/GameMain.h"

namespace game {

void InputSource::OnEnable() { GameMain::GetIns().GetGameInputSystem().AddInput(this); }

void InputSource::OnDisable() {
    // GetIns is reached only while the game main exists, so a late disable does not ask for one
    // that is gone.
    if (GameMain::Exists()) GameMain::GetIns().GetGameInputSystem().RemoveInput(this);
}

void InputSource::SetValue(std::string_view suffix, float v) {
    // The command's own parts go straight to their places; sources set them every frame.
    GameInputSystem& input = GameMain::GetIns().GetGameInputSystem();
    // For a command named C, "up" goes to the Released place, while "foo" is stored by name as
    // "Cfoo".
    if (std::optional<InputValue::Part> part = InputValue::PartOf(suffix))
        input.SetValue(Group, Command, *part, v);
    else
        input.SetValue(Group, CommandName(Command) + std::string(suffix), v);
}

void InputSource::SetPart(InputValue::Part part, float v) {
    GameMain::GetIns().GetGameInputSystem().SetValue(Group, Command, part, v);
}

void InputSource::ClearValues() {
    GameInputSystem& input = GameMain::GetIns().GetGameInputSystem();
    for (int p = 0; p < InputValue::kPartCount; ++p) input.SetValue(Group, Command, static_cast<InputValue::Part>(p), 0);
}

}  // namespace game
