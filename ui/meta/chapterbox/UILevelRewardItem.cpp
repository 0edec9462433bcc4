/*
 * Copies the box into the card and rewrites both labels, so box() does not depend on the caller's
 * pointer; a chapter without a name gives an empty label, not the previous one.
 */
#include "ui/meta/chapterbox/UILevelRewardItem.h"

#include <string>

#include "data/chapterboxes/LevelRewardData.h"
#include "ui/meta/lobby/UILevelBoard.h"

namespace game {

void UILevelRewardItem::SetLevelRewardItemInfo(const rec::LevelRewardData* box) {
    m_lrd.reset();
    if (box) m_lrd = *box;
    std::string layer, name;
    if (box) {
        layer = std::to_string(box->passlevel());
        name = UILevelBoard::ChapterName(*box, LevelRewardData::Mode(*box)).value_or("");
    }
    if (engine::Text* t = layerText.Get()) t->SetText(layer);
    if (engine::Text* t = nameText.Get()) t->SetText(name);
}

}  // namespace game
