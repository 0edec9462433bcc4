#pragma once
// What the screen manager needs of the message box screen (UIType UIPrompt): its message label.
// Implemented by the message box's screen component (which derives from engine::Component too).
#include <string>

namespace game {

class IUIPrompt {
public:
    virtual ~IUIPrompt() = default;
    virtual void SetDesText(const std::string& text) = 0;
};

}  // namespace game
