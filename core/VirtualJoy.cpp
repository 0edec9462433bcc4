/*
 * Turns pointer events into a knob offset and writes it as command values. A press places the
 * board and zeroes the offset, drags recompute it through MoveTo and UpdateAxes, and a release
 * raises "up" until the next InputLateUpdate clears it. m_presstate ties these together: drags
 * count only at 1, and the late clean-up acts only at 2. Awake has to run first, since it measures
 * the radius and the rectangle in which the board's centre may move.
 */
#include "core/VirtualJoy.h"

#include <algorithm>

#include "core/CommandName.h"
#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIImage.h"

namespace game {

void VirtualJoy::Awake() {
    if (!m_camTrans)
        if (engine::Camera* cam = engine::Camera::main()) m_camTrans = &cam->gameObject();
    engine::RectTransform* area = engine::RectTransform::Find(gameObject());
    engine::RectTransform* board = joyboard.Get();
    engine::RectTransform* knob = joy.Get();
    if (area && board && knob) {
        m_joyBasePos = board->anchoredPosition();
        engine::Vector2 s = area->size();
        // The rectangle limits the board's centre, so the whole board stays inside only if its
        // size is taken off. An area of 400 by 300 with a board of 100 by 100 leaves 300 by 200,
        // that is x from -150 to 150 and y from -100 to 100. CenterInRect lets the centre reach
        // the area's edge.
        if (rectType == RectType::BoardInRect) s -= board->size();
        // A board larger than its area would give a negative size; 0 pins it to the middle on that
        // axis.
        s = {std::max(0.0f, s.x), std::max(0.0f, s.y)};
        m_rectMin = s * -0.5f;
        m_rectSize = s;
        m_round = (board->size().x - knob->size().y) * 0.5f;
        m_joyboardpic = board->gameObject().GetComponent<engine::UIImage>();
        m_joypic = knob->gameObject().GetComponent<engine::UIImage>();
    }
    // The colours are read before the first ApplyVisibility, which may replace them with clear.
    if (engine::UIImage* pic = m_joyboardpic.Get()) m_joyBoardBaseColor = pic->color();
    if (engine::UIImage* pic = m_joypic.Get()) m_joyBaseColor = pic->color();
    m_center = m_joyBasePos;
    m_presstate = 0;
    ApplyVisibility();
}

// Reads m_presstate, so callers set that first. AllShow is visible in every state, TouchShow only
// while pressed, DontShow never. Hiding swaps the colours for clear and leaves the objects active.
void VirtualJoy::ApplyVisibility() {
    bool hidden = (m_presstate != 1 && joyShowType != JoyShowType::AllShow) ||
                  (m_presstate == 1 && joyShowType == JoyShowType::DontShow);
    m_visible = !hidden;
    if (engine::UIImage* pic = m_joyboardpic.Get()) pic->SetColor(hidden ? engine::Color::clear() : m_joyBoardBaseColor);
    if (engine::UIImage* pic = m_joypic.Get()) pic->SetColor(hidden ? engine::Color::clear() : m_joyBaseColor);
}

engine::Vector2 VirtualJoy::ClampToRect(engine::Vector2 p) const {
    return {engine::Mathf::Clamp(p.x, m_rectMin.x, m_rectMin.x + m_rectSize.x),
            engine::Mathf::Clamp(p.y, m_rectMin.y, m_rectMin.y + m_rectSize.y)};
}

// The area's local point measured from its centre.
engine::Vector2 VirtualJoy::AreaLocal(engine::Vector2 screen) const {
    engine::RectTransform* area = engine::RectTransform::Find(gameObject());
    engine::Vector2 local;
    if (!area || !area->ScreenPointToLocalPoint(screen, local)) return {};
    // The local point is relative to the pivot. With pivot x 0 and a width of 400, a touch on the
    // left edge is 0 locally and becomes -200 from the centre.
    engine::Vector2 pivot = area->pivot();
    return local + engine::Vector2{(pivot.x - 0.5f) * area->size().x, (pivot.y - 0.5f) * area->size().y};
}

void VirtualJoy::PlaceBoard(engine::Vector2 center) {
    m_center = center;
    if (engine::RectTransform* board = joyboard.Get()) board->SetAnchoredPosition(center);
}

void VirtualJoy::PlaceKnob() {
    if (engine::RectTransform* knob = joy.Get()) knob->SetAnchoredPosition(m_dir);
}

void VirtualJoy::OnPointerDown(engine::PointerEventData& e) {
    bool follows = joyType == JoyType::Relative || joyType == JoyType::Swipe;
    // Relative and Swipe bring the board to the finger, as far as the rectangle allows; the other
    // types keep it at its resting place.
    PlaceBoard(follows ? ClampToRect(AreaLocal(e.position)) : m_joyBasePos);
    // A press reports no direction, even away from the board's centre; the first drag gives one.
    m_dir = {};
    PlaceKnob();
    SetValue("", 1);
    UpdateAxes();
    m_presstate = 1;
    ApplyVisibility();
}

void VirtualJoy::DragTo(engine::Vector2 screen) {
    if (m_presstate != 1) return;
    MoveTo(screen);
    UpdateAxes();
}

void VirtualJoy::OnPointerUp(engine::PointerEventData& e) {
    MoveTo(e.position);
    m_dir = {};
    PlaceBoard(m_joyBasePos);
    PlaceKnob();
    SetValue("up", 1);  // the axes keep the last direction through the release frame
    m_presstate = 2;
    ApplyVisibility();
}

void VirtualJoy::MoveTo(engine::Vector2 screen) {
    // A button has no direction: its knob stays put, and UpdateAxes leaves its axes unwritten.
    if (joyType == JoyType::Button) return;
    engine::RectTransform* board = joyboard.Get();
    engine::Vector2 local;
    m_dir = board && board->ScreenPointToLocalPoint(screen, local) ? local : engine::Vector2{};
    float len = m_dir.magnitude();
    if (len > m_round) {
        if (joyType == JoyType::Swipe) {
            engine::Vector2 old = m_center;
            // The board trails the finger by the overshoot. With a radius of 60 and the finger 100
            // away, it moves 40 towards the finger, or less where the rectangle stops it.
            engine::Vector2 moved = ClampToRect(old + m_dir.normalized() * (len - m_round));
            PlaceBoard(moved);
            m_dir += moved - old;
            m_dir = engine::Vector2::ClampMagnitude(m_dir, m_round);
        } else {
            m_dir = engine::Vector2::ClampMagnitude(m_dir, m_round);
        }
    }
    PlaceKnob();
}

void VirtualJoy::UpdateAxes() {
    if (joyType == JoyType::Button) return;
    engine::SceneObject* cam = m_camTrans.Get();
    // Without a camera the heading counts as 0.
    engine::Vector2 v = TurnByHeading(m_dir, cam ? cam->transform().eulerAngles().y : 0.0f);
    // A joystick without its images has radius 0 and reports no direction.
    SetValue("x", m_round > 0 ? v.x / m_round : 0.0f);
    SetValue("y", m_round > 0 ? v.y / m_round : 0.0f);
}

// Ends a release: what OnPointerUp wrote lasts until this call, then the values return to 0.
void VirtualJoy::InputLateUpdate() {
    if (m_presstate != 2) return;
    SetValue("", 0);
    SetValue("up", 0);
    m_dir = {};
    PlaceKnob();
    UpdateAxes();
    // ApplyVisibility is not needed here, since states 2 and 0 look the same.
    m_presstate = 0;
}

// Also ends a press in progress: with the state at 0, further drags are ignored until the next
// press.
void VirtualJoy::ResetPressState() {
    m_presstate = 0;
    m_dir = {};
    PlaceBoard(m_joyBasePos);
    PlaceKnob();
    ApplyVisibility();
}

}  // namespace game
