#pragma once
// Skinned building blocks for screen templates, shared by every screen: backdrops, panels,
// labels, captioned buttons with an icon, and progress bars. Positions are from the parent's
// centre, y up. Everything is dressed by UISkin, and every label is coloured to read on what it
// lies on.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "ui/framework/UISkin.h"

namespace engine {
class Button;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class UIWidgets {
public:
    // A child of size at pos from the parent's centre.
    static engine::SceneObject* Child(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                      engine::Vector2 size);
    // Dims everything behind the screen root (which then takes the touches that miss its widgets)
    // and puts a panel of size behind what follows; returns the panel.
    static engine::UIImage& Backdrop(engine::SceneObject& root, engine::Vector2 size, engine::Vector2 pos = {0, 0});
    static engine::UIImage& Panel(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                  engine::Vector2 size, UISkin::Part part = UISkin::Part::Panel,
                                  engine::Color c = UISkin::kPanel);
    // A label that lets touches through, coloured to read on background.
    static engine::Text& Label(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                               engine::Vector2 size, const std::string& text, int fontSize,
                               engine::Color background = UISkin::kPanel);
    // A button in colour c with an icon (a name from the icon table; empty: none) and a caption
    // (empty: the icon alone, centred). onClick may be empty.
    static engine::Button& Button(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                  engine::Vector2 size, engine::Color c, const std::string& icon,
                                  const std::string& caption, std::function<void()> onClick = {});
    // A horizontal bar on a dark track, filled by its fill amount; returns the fill image.
    static engine::UIImage& Bar(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                engine::Vector2 size, engine::Color fill);
};

}  // namespace game
