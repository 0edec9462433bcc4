#include "core/InputSource.h"

#include "core/CommandName.h"
#include "core/GameMain.h"

namespace game {

void InputSource::OnEnable() { GameMain::GetIns().GetGameInputSystem().AddInput(this); }

void InputSource::OnDisable() {
    if (GameMain::Exists()) GameMain::GetIns().GetGameInputSystem().RemoveInput(this);
}

void InputSource::SetValue(const std::string& suffix, float v) {
    GameMain::GetIns().GetGameInputSystem().SetValue(Group, CommandName(Command) + suffix, v);
}

void InputSource::ClearValues() {
    for (const char* suffix : {"", "up", "x", "y"}) SetValue(suffix, 0);
}

}  // namespace game
