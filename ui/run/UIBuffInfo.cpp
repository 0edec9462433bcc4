/*
 * Copies one buff's texts and sprite into whichever widgets exist; a null buff leaves the popup as
 * it was.
 */
#include "ui/run/UIBuffInfo.h"

#include "ui/run/BuffData.h"

namespace game {

void UIBuffInfo::SetBuffInfo(const BuffData* buff) {
    if (!buff) return;
    if (engine::UIImage* i = icon.Get()) i->SetSprite(buff->Icon());
    if (engine::Text* n = buffname.Get()) n->SetText(buff->BuffNameStr());
    if (engine::Text* d = buffdes.Get()) d->SetText(buff->BuffDesStr());
}

}  // namespace game
