/*
 * Writes the new account's name and password into the popup's labels, skipping a label that is
 * gone.
 */
#include "ui/start/UIAccountPassword.h"

#include "engine/ui/Text.h"

namespace game {

void UIAccountPassword::SetInfo(const std::string& account, const std::string& password) {
    if (engine::Text* label = accounttext.Get()) label->SetText(account);
    if (engine::Text* label = passwordtext.Get()) label->SetText(password);
}

}  // namespace game
