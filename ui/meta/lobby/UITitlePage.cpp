/*
 * Fills the page's title from its text id whenever ResetInfo is called.
 */
#include "ui/meta/lobby/UITitlePage.h"

#include "data/texts/TextData.h"

namespace game {

void UITitlePage::ResetInfo() {
    if (engine::Text* t = title.Get()) t->SetText(TextData::GetIns().GetText(titleId));
}

}  // namespace game
