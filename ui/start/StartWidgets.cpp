/*
 * Makes the objects that the start flow's screens are put together from. Child and Stretched place
 * an empty object, Panel and Label add a picture or text to one, and Button, Input and Card
 * combine these and apply the shared skin. The objects belong to the scene under the given parent,
 * and the returned pointers are for further wiring.
 */
#include "ui/start/StartWidgets.h"

#include "data/texts/TextData.h"
#include "engine/ui/BuildHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISkin.h"
#include "ui/framework/UIWidgets.h"

namespace game {

engine::SceneObject* StartWidgets::Stretched(engine::Transform& parent, const std::string& name) {
    engine::SceneObject* obj = UIScreenTemplate::CreateChild(parent, name);
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    // Anchors on opposite corners with a zero size delta make the rectangle follow the parent at
    // any size.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    return obj;
}

engine::SceneObject* StartWidgets::Child(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                         engine::Vector2 size) {
    return UIWidgets::Child(parent, name, pos, size);
}

engine::UIImage* StartWidgets::Panel(engine::SceneObject& obj, engine::Color color, bool blocksTouches) {
    auto* image = obj.AddComponent<engine::UIImage>();
    image->SetColor(color);
    // With false, touches pass through the picture to whatever lies behind it.
    image->SetRaycastTarget(blocksTouches);
    return image;
}

engine::Text* StartWidgets::Label(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                  engine::Vector2 size, const std::string& text, int fontSize, engine::Color color) {
    engine::SceneObject* obj = Child(parent, name, pos, size);
    return &engine::AddLabel(engine::RectTransform::Of(*obj), text, fontSize, color, engine::TextAnchor::MiddleCenter);
}

engine::SceneObject* StartWidgets::Button(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                          engine::Vector2 size, int textId, engine::Color color,
                                          std::function<void()> onClick) {
    engine::SceneObject* obj = Child(parent, name, pos, size);
    // The image comes first because DressButton needs it, and it must take touches or the button
    // would get no clicks.
    engine::UIImage* image = Panel(*obj, color, true);
    auto* button = obj->AddComponent<engine::Button>();
    button->onClick().AddListener(std::move(onClick));
    UISkin::DressButton(*button, *image, color);
    // Buttons at least 90 high get size 40 text, lower ones 30: the start button, 100 high, gets
    // 40 and an 80 high button gets 30.
    engine::Text* label = Label(obj->transform(), "label", {0, 0}, size, TextData::GetIns().GetText(textId),
                                size.y >= 90 ? 40 : 30, kDark);
    label->SetFontStyle(engine::Text::FontStyle::Bold);
    return obj;
}

engine::InputField* StartWidgets::Input(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                        bool isPassword) {
    engine::SceneObject* obj = Child(parent, name, pos, {420, 64});
    UISkin::Dress(*Panel(*obj, kLight, true), UISkin::Part::Field, kLight);
    auto* field = obj->AddComponent<engine::InputField>();
    // 396 inside a field of 420 leaves a margin of 12 units at the left and right.
    engine::SceneObject* textObj = Child(obj->transform(), "text", {0, 0}, {396, 64});
    engine::Text& text =
        engine::AddLabel(engine::RectTransform::Of(*textObj), "", 30, kDark, engine::TextAnchor::MiddleLeft);
    field->SetTextComponent(&text);
    if (isPassword) field->SetContentType(engine::InputField::ContentType::Password);
    return field;
}

std::string StartWidgets::Typed(const engine::Ref<engine::InputField>& field) {
    const engine::InputField* f = field.Get();
    return f ? f->text() : std::string();
}

engine::SceneObject* StartWidgets::Card(engine::SceneObject& root, engine::Vector2 size) {
    // The dimmer is made before the card so that it lies behind it. The card's panel takes touches
    // as well, so a tap on its empty area stops there.
    engine::SceneObject* dim = Stretched(root.transform(), "dim");
    Panel(*dim, {0, 0, 0, 0.6f}, true);
    engine::SceneObject* card = Child(root.transform(), "card", {0, 0}, size);
    UISkin::Dress(*Panel(*card, kCard, true), UISkin::Part::Card, kCard);
    return card;
}

}  // namespace game
