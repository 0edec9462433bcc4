/*
 * Builds skinned widgets in code on top of Child, which makes a named object and gives it its size
 * and place. Panel adds an image to such an object, Label a text, and Button and Bar combine these
 * into small trees. Colours and shapes come from UISkin. Decorative images give up raycasts, so
 * touches reach the button or the dimmed root beneath them.
 */
#include "ui/framework/UIWidgets.h"

#include "engine/ui/BuildHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIScreenTemplate.h"

namespace game {

engine::SceneObject* UIWidgets::Child(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                      engine::Vector2 size) {
    engine::SceneObject* obj = UIScreenTemplate::CreateChild(parent, name);
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return obj;
}

engine::UIImage& UIWidgets::Backdrop(engine::SceneObject& root, engine::Vector2 size, engine::Vector2 pos) {
    // A root that already has an image keeps that one, which is only recoloured and made to take
    // touches.
    auto* dim = root.GetComponent<engine::UIImage>();
    if (!dim) dim = root.AddComponent<engine::UIImage>();
    dim->SetColor(UISkin::kDim);
    dim->SetRaycastTarget(true);
    return Panel(root.transform(), "backdrop", pos, size, UISkin::Part::Card, UISkin::kPanel);
}

engine::UIImage& UIWidgets::Panel(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                  engine::Vector2 size, UISkin::Part part, engine::Color c) {
    auto* image = Child(parent, name, pos, size)->AddComponent<engine::UIImage>();
    image->SetRaycastTarget(false);
    return UISkin::Dress(*image, part, c);
}

engine::Text& UIWidgets::Label(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                               engine::Vector2 size, const std::string& text, int fontSize, engine::Color background) {
    engine::SceneObject* obj = Child(parent, name, pos, size);
    return engine::AddLabel(engine::RectTransform::Of(*obj), text, fontSize, UISkin::TextOn(background),
                            engine::TextAnchor::MiddleCenter);
}

engine::Button& UIWidgets::Button(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                  engine::Vector2 size, engine::Color c, const std::string& icon,
                                  const std::string& caption, std::function<void()> onClick) {
    engine::SceneObject* obj = Child(parent, name, pos, size);
    auto* image = obj->AddComponent<engine::UIImage>();
    auto* button = obj->AddComponent<engine::Button>();
    UISkin::DressButton(*button, *image, c);
    // An empty function is not added, because calling one throws.
    if (onClick) button->onClick().AddListener(std::move(onClick));
    // The icon's measures follow the button's height. For a 320 by 90 button with icon and
    // caption, side is 55.8 and x is -160 + 27.9 + 19.8 = -112.3, which leaves 19.8 between the
    // button's left edge and the icon.
    const float side = size.y * 0.62f;
    const bool captioned = !caption.empty();
    if (!icon.empty()) {
        const float x = captioned ? -size.x / 2 + side / 2 + size.y * 0.22f : 0;
        auto* glyph = Child(obj->transform(), "icon", {x, 0}, {side, side})->AddComponent<engine::UIImage>();
        glyph->SetSprite(UIIcons::Picture(icon));
        glyph->SetPreserveAspect(true);
        glyph->SetRaycastTarget(false);
    }
    if (captioned) {
        // The caption gives up 0.8 of the icon's side on the left and moves right by half of that,
        // so it is centred in what remains. In the same 320 by 90 button inset is 44.64, the
        // label's centre 22.32 and its width 263.36, with 12 kept off as a margin.
        const float inset = icon.empty() ? 0 : side * 0.8f;
        engine::Text& label = Label(obj->transform(), "label", {inset / 2, 0}, {size.x - inset - 12, size.y}, caption,
                                    size.y >= 80 ? 32 : 26, c);
        label.SetFontStyle(engine::Text::FontStyle::Bold);
    }
    return *button;
}

engine::UIImage& UIWidgets::Bar(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                engine::Vector2 size, engine::Color fill) {
    engine::UIImage& track = Panel(parent, name + "frame", pos, size, UISkin::Part::Bar, UISkin::kTrack);
    // The fill lies on the track at the same size and carries the plain name; the track has frame
    // added to its name.
    auto* image = Child(track.transform(), name, {0, 0}, size)->AddComponent<engine::UIImage>();
    image->SetRaycastTarget(false);
    UISkin::Dress(*image, UISkin::Part::Bar, fill);
    image->SetType(engine::UIImage::Type::Filled);
    image->SetFillMethod(engine::UIImage::FillMethod::Horizontal);
    return *image;
}

}  // namespace game
