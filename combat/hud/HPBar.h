#pragma once
// The floating HP bar of an actor: a behaviour on the bar object under the HUD layer. The green
// image shows the current life at once, the red one trails it with a short tween; the label shows
// the life rounded up. The bar follows its target on screen and hides 1.5 s after the last change
// unless it is always shown (the hero's). Where frames are not drawn the bar is not placed; its
// life, timer and showing keep running all the same.
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class HPBar : public engine::Component {
public:
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kTrailSeconds = 0.5f;
    static constexpr float kScreenLift = 30;  // HUD units above the projected point
    static constexpr float kLabelMinHeight = 14;  // the plain look shows the number from this height

    // Sizes the bar (width x height) and both images to the percent, follows target at heightAbove.
    void InitHpBar(float life, float percent, float width, float height, engine::SceneObject* target, float heightAbove);
    // Shows the bar for a while with the new life; the green image jumps, the red one trails from
    // where it stands. An unchanged percent sets both images to its width.
    void SetPercent(float life, float percent);
    // Places the bar over its target (only where frames are drawn: nothing else reads the place).
    void UpdatePos();
    // Follows the target, counts the visibility down (scaled frame time) and hides the bar.
    void LateUpdate() override;

    engine::Ref<engine::UIImage> red;
    engine::Ref<engine::UIImage> green;
    engine::Ref<engine::Text> text;
    bool AllwaysShow = false;

    float OldPercent() const { return m_oldpct; }
    float ToPercent() const { return m_topct; }
    float ShowTime() const { return m_showtime; }

private:
    // A template that carries only this behaviour gets the plain look: a dark backing, the red
    // trailing image and the green one, left-aligned so that they shrink towards the left, and the
    // life value over them on bars tall enough to hold it.
    void BuildLook();
    void SetLabel(float life);
    void SetWidth(engine::UIImage* image, float width);

    float m_oldpct = 1;
    float m_topct = 1;
    engine::Tween m_tw;
    engine::Vector2 m_baseSize;
    float m_showtime = 0;
    engine::Ref<engine::SceneObject> m_target;
    engine::Ref<engine::UIImage> m_back;  // the plain look's backing, when it was built
    float m_height = 0;
    bool m_plainLabel = false;  // the label is the plain look's own
};

}  // namespace game
