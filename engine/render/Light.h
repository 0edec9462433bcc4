#pragma once
// A directional light. The first enabled light lights the world; light travels along its
// object's forward. With no light the world is lit by the ambient colour alone.
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

class Light : public Component {
public:
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    float intensity() const { return m_intensity; }
    void SetIntensity(float i) { m_intensity = i; }

    void OnEnable() override;
    void OnDisable() override;
    // The light the world pass uses, or null.
    static Light* Main();

private:
    Color m_color = Color::white();
    float m_intensity = 1;
};

}  // namespace engine
