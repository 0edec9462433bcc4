#pragma once
// The reload bar: a behaviour on the bar object; its fill runs from 0 to 1 over the reload time
// (scaled game time). board and bar are its images when the bar lives on a canvas; a bar whose
// template gives it no images draws a plain look of its own (a dark board under a yellow fill).
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class UIImage;
}

namespace game {

class ReloadBar : public engine::Component {
public:
    // Stops a running fill, empties the bar and fills it over seconds.
    void StartReload(float seconds);
    float Fill() const { return m_fill; }

    engine::Ref<engine::UIImage> board;
    engine::Ref<engine::UIImage> bar;

    static constexpr float kWidth = 80;  // HUD units of the plain look
    static constexpr float kHeight = 8;

private:
    void BuildLook();
    void SetFill(float fill);
    float m_fill = 0;
    engine::Tween m_tween;
};

}  // namespace game
