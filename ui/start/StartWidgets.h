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

namespace engine {
class InputField;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class StartWidgets {
public:
    static inline const engine::Color kBackground{0.07f, 0.1f, 0.18f, 1};
    static inline const engine::Color kCard{0.13f, 0.17f, 0.27f, 0.98f};
    static inline const engine::Color kLight{0.95f, 0.96f, 0.98f, 1};
    static inline const engine::Color kDark{0.08f, 0.09f, 0.12f, 1};
    static inline const engine::Color kAccent{1.0f, 0.66f, 0.2f, 1};
    static inline const engine::Color kSecondary{0.62f, 0.78f, 0.95f, 1};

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
