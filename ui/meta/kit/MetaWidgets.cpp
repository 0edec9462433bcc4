/*
 * Builds the small pieces that the meta screens are assembled from. Child and Fill create
 * rectangles, Picture and Label put an image or text on them, and NamedButton, Caption and
 * Fallback combine these with the shared skin. Font styling and the top screen come from the
 * current UIManager, and both cope with there being none. Screens are opened by an event on the
 * game's event bus.
 */
#include "ui/meta/kit/MetaWidgets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "core/GameMain.h"
#include "engine/ui/BuildHelpers.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIScreenTemplate.h"

namespace game {

engine::RectTransform& MetaWidgets::Child(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                          engine::Vector2 size) {
    engine::RectTransform& rt = engine::RectTransform::Of(*UIScreenTemplate::CreateChild(parent, name));
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
}

engine::RectTransform& MetaWidgets::Fill(engine::Transform& parent, const std::string& name) {
    engine::RectTransform& rt = engine::RectTransform::Of(*UIScreenTemplate::CreateChild(parent, name));
    // With the anchors on the parent's corners, the size delta is the difference from the parent's
    // size, so zero makes the rectangle follow the parent when it is resized.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    return rt;
}

engine::UIImage& MetaWidgets::Picture(engine::RectTransform& rt, engine::Color c, bool takesTouches) {
    auto* img = rt.gameObject().AddComponent<engine::UIImage>();
    img->SetColor(c);
    // Pictures ignore touches unless asked, so decoration does not swallow taps meant for
    // something beneath it.
    img->SetRaycastTarget(takesTouches);
    return *img;
}

engine::Text& MetaWidgets::Label(engine::RectTransform& rt, const std::string& text, int size, engine::TextAnchor align,
                                 engine::Color c) {
    engine::Text& t = engine::AddLabel(rt, text, size, c, align);
    t.SetSupportRichText(true);
    return t;
}

engine::Button& MetaWidgets::NamedButton(engine::RectTransform& rt, engine::Color c, std::function<void()> onClick) {
    // The image must take touches here, as it is the area that receives the button's clicks.
    engine::UIImage& image = Picture(rt, c, true);
    auto* button = rt.gameObject().AddComponent<engine::Button>();
    UISkin::DressButton(*button, image, c);
    // An empty std::function throws when called, so it is not added as a listener.
    if (onClick) button->onClick().AddListener(std::move(onClick));
    return *button;
}

engine::Text& MetaWidgets::Caption(engine::RectTransform& button, const std::string& text, int size, int fontMaterial) {
    engine::Text& label = Label(Fill(button.transform(), "label"), text, size);
    // The font material goes on first, so that the dark text colour chosen below has the last
    // word.
    ApplyFont(label, fontMaterial);
    // A light button gets dark text whatever the font material says, so the caption stays legible.
    const auto* image = button.gameObject().GetComponent<engine::UIImage>();
    // At an alpha of 0.3 or less the backdrop shows through, so the button's own colour says
    // little about legibility and the font material's styling stays.
    if (image && image->color().a > 0.3f && UISkin::TextOn(image->color()) == UISkin::kDarkText)
        label.SetColor(UISkin::kDarkText);
    return label;
}

void MetaWidgets::OpenScreen(UIType type, UIAddType how) {
    UIAddEvent add(type, how);
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(add);
}

UIRes MetaWidgets::TopScreen() {
    const UIManager* ui = UIManager::Ins.Get();
    return ui ? ui->GetTopUIRes() : UIRes{};
}

void MetaWidgets::ApplyFont(engine::Text& label, int fontMaterial) {
    if (const UIManager* ui = UIManager::Ins.Get()) ui->ApplyFontMaterial(label, fontMaterial);
}

engine::UIImage& MetaWidgets::Fallback(engine::RectTransform& rt, engine::Color c, const std::string& name, int size) {
    engine::UIImage& img = UISkin::Dress(Picture(rt, c), UISkin::Part::Card, c);
    // The name sits on a child of its own, stretched over the picture. A colour with alpha 0.2,
    // for instance, gets kText instead of a text colour matched to it.
    Label(Fill(rt.transform(), "fallbackname"), name, size, engine::TextAnchor::MiddleCenter,
          c.a > 0.3f ? UISkin::TextOn(c) : kText);
    return img;
}

// The cache is keyed by the exact channel values and keeps its images until the program ends, so
// it suits a small set of fixed colours. Channels are expected in 0 to 1, as they are scaled to
// bytes.
std::shared_ptr<const engine::Image> MetaWidgets::Dot(engine::Color c) {
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<const engine::Image>> made;
    auto key = std::make_tuple(c.r, c.g, c.b, c.a);
    if (auto it = made.find(key); it != made.end()) return it->second;
    auto img = std::make_shared<engine::Image>();
    img->name = "dot";
    img->width = img->height = 32;
    img->rgba.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
            // Coverage falls from 1 to 0 over the last pixel of the radius, which smooths the
            // edge. Pixel (2, 8) is about 15.44 from the centre and gets 0.06, while the corner
            // (0, 0) at 21.9 is clamped to 0.
            float inside = std::clamp(15.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* p = &img->rgba[static_cast<size_t>((y * 32 + x) * 4)];
            p[0] = static_cast<uint8_t>(c.r * 255);
            p[1] = static_cast<uint8_t>(c.g * 255);
            p[2] = static_cast<uint8_t>(c.b * 255);
            // Only alpha carries the shape; the colour is the same in every pixel, so filtering at
            // the rim brings in no foreign colour.
            p[3] = static_cast<uint8_t>(inside * c.a * 255);
        }
    }
    return made[key] = img;
}

}  // namespace game
