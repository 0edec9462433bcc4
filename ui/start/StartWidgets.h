#pragma once
// The building blocks of the start flow's screens: panels, labels, labelled buttons and input
// fields, in the start scene's colours (light text on dark panels, dark text on light buttons).
// Positions are anchored at the parent's centre, y up.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "ui/framework/UISkin.h"

namespace engine {
class InputField;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class StartWidgets {
public:
    // The start flow's names for the shared skin's colours.
    static inline const engine::Color kBackground = UISkin::kBackground;
    static inline const engine::Color kCard = UISkin::kPanel;
    static inline const engine::Color kLight{0.95f, 0.96f, 0.98f, 1};
    static inline const engine::Color kDark = UISkin::kDarkText;
    static inline const engine::Color kAccent = UISkin::kAccent;
    static inline const engine::Color kSecondary = UISkin::kSecondary;

    // A child covering its parent.
    static engine::SceneObject* Stretched(engine::Transform& parent, const std::string& name);
    static engine::SceneObject* Child(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                      engine::Vector2 size);
    static engine::UIImage* Panel(engine::SceneObject& obj, engine::Color color, bool blocksTouches);
    static engine::Text* Label(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                               engine::Vector2 size, const std::string& text, int fontSize, engine::Color color);
    // A coloured button with its text (from the text table) in the dark colour.
    static engine::SceneObject* Button(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                       engine::Vector2 size, int textId, engine::Color color, std::function<void()> onClick);
    // A light field with dark text; a password field shows stars.
    static engine::InputField* Input(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                     bool isPassword);
    // What the field holds; empty when it is gone.
    static std::string Typed(const engine::Ref<engine::InputField>& field);
    // A full-screen dimmer that takes every touch, with a centred card of the size; returns the card.
    static engine::SceneObject* Card(engine::SceneObject& root, engine::Vector2 size);
};

}  // namespace game
