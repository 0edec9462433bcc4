#pragma once
// Gathers a RenderFrame from the running scene (internal to engine/render): the main camera, the
// main light, every active mesh renderer, particle system and trail.
#include "engine/render/RenderFrame.h"

namespace engine {

class SceneCollector {
public:
    static RenderFrame Collect(int width, int height);
    static RenderStats Count(const RenderFrame& frame);

private:
    // Fills the frame's camera fields from the main camera; false when there is none.
    static bool ReadCamera(RenderFrame& frame);
    static void AddMeshes(RenderFrame& frame);
    static void AddEffects(RenderFrame& frame);
};

}  // namespace engine
