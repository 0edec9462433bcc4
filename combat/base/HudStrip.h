#pragma once
// One plain coloured strip of a HUD bar (a board, a fill, a trail): a child image that lets
// touches through. Bars whose template gives them no images of their own build their look from
// these.
namespace engine {
class Transform;
class UIImage;
struct Color;
}  // namespace engine

namespace game {

class HudStrip {
public:
    // At the parent's centre; with leftAligned, anchored and pivoted at its left middle, so that
    // its width grows to the right.
    static engine::UIImage& Make(engine::Transform& parent, const char* name, const engine::Color& color, bool leftAligned);
};

}  // namespace game
