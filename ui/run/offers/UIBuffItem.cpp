/*
 * Fills one offer row from a buff and, on a click, finds the hermit component on the page object
 * it was given and passes the buff on; without a buff or a living page the click does nothing.
 */
#include "ui/run/offers/UIBuffItem.h"

#include "ui/run/BuffData.h"
#include "ui/run/offers/UIHermit.h"

namespace game {

void UIBuffItem::SetInfo(const BuffData* buff, engine::Ref<engine::SceneObject> page) {
    m_buffdata = buff;
    m_page = page;
    if (!buff) return;
    if (engine::UIImage* i = icon.Get())
        if (auto sprite = buff->Icon()) i->SetSprite(sprite);
    if (engine::Text* t = buffname.Get()) t->SetText(buff->BuffNameStr());
    if (engine::Text* t = buffdes.Get()) t->SetText(buff->BuffDesStr());
}

void UIBuffItem::OnChooseClick() {
    engine::SceneObject* page = m_page.Get();
    UIHermit* hermit = page ? page->GetComponent<UIHermit>() : nullptr;
    if (hermit && m_buffdata) hermit->OnBuffChoose(*m_buffdata);
}

}  // namespace game
