/*
 * Writes the remaining and total monster counts to a label and keeps the remaining one for
 * GetLastNum.
 */
#include "ui/run/UILastMonster.h"

#include <string>

namespace game {

void UILastMonster::Awake() {
    if (engine::Text* label = numtext.Get()) label->SetText("0/0");
}

void UILastMonster::SetText(int lastnum, int allnum) {
    // Stored even without a label.
    m_lastnum = lastnum;
    if (engine::Text* label = numtext.Get()) label->SetText(std::to_string(lastnum) + "/" + std::to_string(allnum));
}

}  // namespace game
