#pragma once
// The on-screen joystick: a board (ring) and a knob inside an area of the HUD, driven by pointer
// events. Writes the values of one command for one group: the direction is the knob's offset,
// turned by the camera's heading and scaled so that the full radius has length 1.
#include <string>

#include "core/InputSource.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class UIImage;
}

namespace game {

enum class JoyType { Button = 0, Absolute = 1, Relative = 2, Swipe = 3 };
enum class RectType { BoardInRect = 0, CenterInRect = 1 };
enum class JoyShowType { AllShow = 0, TouchShow = 1, DontShow = 2 };

class VirtualJoy : public InputSource,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    // --- Scene settings (set before the joystick wakes) ---
    JoyType joyType = JoyType::Absolute;
    RectType rectType = RectType::BoardInRect;
    JoyShowType joyShowType = JoyShowType::AllShow;
    engine::Ref<engine::RectTransform> joyboard;
    engine::Ref<engine::RectTransform> joy;
    // The camera whose heading turns the stick; the main camera when unset.
    engine::Ref<engine::SceneObject> m_camTrans;

    void InputUpdate() override {}
    void InputLateUpdate() override;
    void ResetPressState() override;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override { DragTo(e.position); }
    void OnDrag(engine::PointerEventData& e) override { DragTo(e.position); }
    void OnEndDrag(engine::PointerEventData& e) override { DragTo(e.position); }

    // --- State, for the HUD and tests ---
    engine::Vector2 Dir() const { return m_dir; }
    engine::Vector2 Center() const { return m_center; }
    float Round() const { return m_round; }
    bool Visible() const { return m_visible; }

    void Awake() override;

private:
    void DragTo(engine::Vector2 screen);
    void MoveTo(engine::Vector2 screen);
    void UpdateAxes();
    void ApplyVisibility();
    void PlaceBoard(engine::Vector2 center);
    void PlaceKnob();
    engine::Vector2 ClampToRect(engine::Vector2 p) const;
    engine::Vector2 AreaLocal(engine::Vector2 screen) const;

    engine::Vector2 m_dir;
    engine::Vector2 m_center;
    engine::Vector2 m_joyBasePos;
    engine::Vector2 m_rectMin, m_rectSize;
    float m_round = 0;
    int m_presstate = 0;  // 0 idle, 1 pressed, 2 released this frame
    engine::Ref<engine::UIImage> m_joyboardpic, m_joypic;
    engine::Color m_joyBoardBaseColor, m_joyBaseColor;
    bool m_visible = true;
};

}  // namespace game
