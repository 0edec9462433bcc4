#pragma once
// One floating damage number: a behaviour on its object under the HUD layer. The result type
// picks the text, colour and animation state; the number stays over the hit point while the
// camera moves. The object's animation is expected to destroy it when it ends; a template without
// an animation gets the plain look instead: a bold label that rises, fades and removes itself.
// Where frames are not drawn the label is neither placed, raised nor faded; the plain look still
// ends itself on time.
#include <string>

#include "combat/base/DamageData.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}

namespace game {

class DamageText : public engine::Component {
public:
    static constexpr int kMissTextId = 17006;
    static constexpr int kNormalStates = 5;  // "Normal0" .. "Normal4"
    static constexpr float kPlainSeconds = 0.9f;  // the plain look's life
    static constexpr float kPlainRise = 70;       // HUD units it rises over that time
    static constexpr int kPlainFontSize = 30;
    static constexpr int kPlainCritFontSize = 40;

    // Takes the label below this object when none is set; builds the plain label when there is none.
    void Awake() override;
    void SetData(engine::Vector3 pos, const DamageData& damage);
    // Places the label over the start position.
    void SetTextPos();
    // Keeps the label over the hit point; the plain look also rises, fades and ends itself.
    void LateUpdate() override;
    // Plays faster from now on (older numbers hurry away when a new one shows).
    void SetSpeed(float speed);

    engine::Ref<engine::Text> textpro;

    // What SetData chose (the label's text and colour, the animation state; "" for none).
    const std::string& State() const { return m_state; }

private:
    void Show(const std::string& text, engine::Color color, std::string state);
    // The plain look at t (0..1) of its life: risen over the start position, faded in the second half.
    void RiseAndFade(float t);

    engine::Vector3 m_startPos;
    std::string m_state;
    bool m_plain = false;  // no animation: the plain look's motion runs
    float m_age = 0;
    float m_speed = 1;
    engine::Color m_color{1, 1, 1, 1};
};

}  // namespace game
