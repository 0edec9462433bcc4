/*
 * Looks up the picture for the current language index and puts it on the UIImage of the same
 * object, falling back to the sprite saved on the first call.
 */
#include "ui/framework/UILocalizationImage.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/UIImage.h"
#include "data/texts/TextData.h"

namespace game {

const LangPic* UILocalizationImage::GetLangPic(LangText lang) const {
    for (const LangPic& p : sprites)
        if (p.lang == lang) return &p;
    return nullptr;
}

void UILocalizationImage::SetImage() {
    auto* image = gameObject().GetComponent<engine::UIImage>();
    if (!image) return;
    // Saved once, before the first replacement: on later calls the image may already show a
    // language picture, which must not become the fallback.
    if (!m_ownSaved) {
        m_own = image->sprite();
        m_ownSaved = true;
    }
    const LangPic* p = GetLangPic(TextData::GetLangIndex());
    // An entry whose pic is null counts as no entry.
    image->SetSprite(p && p->pic ? p->pic : m_own);
}

}  // namespace game
