#pragma once
// Everything a backend needs to draw one frame, gathered from the scene by the render system:
// the camera, the light, the meshes, the effects and the canvas. Backends read it and keep none of
// it past the frame (except caches keyed by mesh and picture).
#include <memory>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/EffectGeometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderMath.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;  // never null
    Matrix4x4 model;                            // local to world
    bool transparent = false;                   // drawn after the opaque ones, blended
    // Blended, but in any order among the draws so marked (flat ground shadows of one colour):
    // they come right after the opaque ones and batch freely.
    bool anyOrder = false;
};

struct RenderFrame {
    int width = 0, height = 0;  // the frame's pixels (the logical screen)
    Color clearColor;

    // The world pass runs only with a camera. The view takes the world to camera space (x right,
    // y up, z forward: left-handed like the world); the projection takes that to OpenGL's clip
    // space, so the picture comes out unmirrored and front faces stay clockwise on screen.
    bool hasCamera = false;
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 cameraPosition;

    Vector3 lightDirection{0, -1, 0};  // the way the light travels
    Color lightColor = Color::black();  // colour times intensity; black without a light
    Color ambient;

    std::vector<MeshDraw> meshes;         // opaque in scene order, then any-order blended, then the rest far to near
    std::vector<EffectGeometry> effects;  // particles and trails, world space
    const UIDrawList* canvas = nullptr;   // drawn over the world; may be null

    // Set on a frame drawn into a picture (RenderTexture) rather than the window: its size is
    // the picture's, and the canvas may show the picture in the same frame.
    std::shared_ptr<const Image> target;
    // Frames of the cameras that draw into pictures, drawn before this one by the same world
    // pass; each has a camera, a target and no canvas.
    std::vector<RenderFrame> targets;
};

struct RenderStats {
    long frames = 0;  // frames drawn since the renderer started
    int meshDraws = 0;
    int meshTriangles = 0;
    int effectTriangles = 0;
    int canvasBatches = 0;
    int canvasTriangles = 0;
    int targetPasses = 0;  // frames drawn into pictures
    int drawCalls = 0;     // what the backend issued for the whole frame (batched draws count once)
};

}  // namespace engine
