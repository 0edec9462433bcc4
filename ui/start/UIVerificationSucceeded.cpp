/*
 * Writes the message into the label; without a label nothing happens.
 */
#include "ui/start/UIVerificationSucceeded.h"

#include "engine/ui/Text.h"

namespace game {

void UIVerificationSucceeded::SetInfo(const std::string& text) {
    if (engine::Text* label = destext.Get()) label->SetText(text);
}

}  // namespace game
