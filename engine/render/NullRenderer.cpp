/*
 * Accepts every call without drawing: starting always succeeds, frames are ignored, and a
 * screenshot logs a warning and fails.
 */
#include "engine/render/NullRenderer.h"

#include "engine/log/Log.h"

namespace engine {

bool NullRenderer::Start(int, int) { return true; }

void NullRenderer::Draw(const RenderFrame&) {}

bool NullRenderer::Screenshot(const std::string& path, const RenderFrame&) {
    LogWarning("screenshot '" + path + "' not written: the null renderer draws no pixels");
    return false;
}

}  // namespace engine
