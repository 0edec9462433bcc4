#pragma once
// A localised image: shows the sprite of the current language from its list on the image of its
// own object; a language without an entry shows the image's own sprite (the one it had when the
// widget was created).
#include <memory>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/object/Component.h"
#include "ui/framework/LangPic.h"

namespace game {

class UILocalizationImage : public engine::Component {
public:
    UILocalizationImage() = default;
    explicit UILocalizationImage(std::vector<LangPic> list) : sprites(std::move(list)) {}

    std::vector<LangPic> sprites;

    // The first entry of the language, or null.
    const LangPic* GetLangPic(LangText lang) const;
    // Shows the current language's picture (called on creation and after a language change).
    void SetImage();

    void Awake() override { SetImage(); }

private:
    bool m_ownSaved = false;
    std::shared_ptr<const engine::Image> m_own;
};

}  // namespace game
