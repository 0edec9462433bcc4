#pragma once
// One floating damage number: a behaviour on its object under the HUD layer. The result type
// picks the text, colour and animation state; the number stays over the hit point while the
// camera moves. The object's animation is expected to destroy it when it ends.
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

    // Takes the label below this object when none is set.
    void Awake() override;
    void SetData(engine::Vector3 pos, const DamageData& damage);
    // Places the label over the start position.
    void SetTextPos();
    void LateUpdate() override { SetTextPos(); }

    engine::Ref<engine::Text> textpro;

    // What SetData chose (the label's text and colour, the animation state; "" for none).
    const std::string& State() const { return m_state; }

private:
    void Show(const std::string& text, engine::Color color, std::string state);

    engine::Vector3 m_startPos;
    std::string m_state;
};

}  // namespace game
