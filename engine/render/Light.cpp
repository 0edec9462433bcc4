/*
 * Lights join ActiveList<Light> while enabled; Main takes the front of its live list, or null when
 * empty.
 */
#include "engine/render/Light.h"

#include "engine/render/ActiveList.h"

namespace engine {

void Light::OnEnable() { ActiveList<Light>::Add(*this); }
void Light::OnDisable() { ActiveList<Light>::Remove(*this); }

Light* Light::Main() {
    std::vector<Light*> lights = ActiveList<Light>::Live();
    return lights.empty() ? nullptr : lights.front();
}

}  // namespace engine
