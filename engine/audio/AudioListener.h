#pragma once
// Where the game hears from: spatial sources are attenuated by their distance to the first
// enabled listener. Put one on the camera (or a child of it).
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    // Linear rolloff: 1 up to minDistance, 0 from maxDistance on.
    float Attenuation(Vector3 sourcePosition, float minDistance, float maxDistance) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
