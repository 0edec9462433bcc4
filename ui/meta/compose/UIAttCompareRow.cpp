/*
 * Writes three texts into their labels and passes over a label whose reference is null, so a
 * partly wired row still works.
 */
#include "ui/meta/compose/UIAttCompareRow.h"

namespace game {

void UIAttCompareRow::SetInfo(const std::string& caption, const std::string& before, const std::string& after) {
    if (engine::Text* t = name.Get()) t->SetText(caption);
    if (engine::Text* t = left.Get()) t->SetText(before);
    if (engine::Text* t = right.Get()) t->SetText(after);
}

}  // namespace game
