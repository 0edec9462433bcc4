#pragma once
// An input source: writes named values per faction group into the input system.
namespace game {

class IInput {
public:
    virtual ~IInput() = default;
    // Reads the device and writes values; at the start of every simulated frame.
    virtual void InputUpdate() = 0;
    // Resets released values; in every frame update, after the commands were cleared.
    virtual void InputLateUpdate() = 0;
    // Forgets press state (a re-created hero must see a fresh press, not a carried-over hold).
    virtual void ResetPressState() {}
};

}  // namespace game
