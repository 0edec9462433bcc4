#pragma once
// Gathers a RenderFrame from the running scene (internal to engine/render): the main camera, the
// main light, every active mesh renderer in view, particle system and trail, and one frame per render
// target view with what stands on its stage (which the main frame leaves out).
#include <utility>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/ViewVolume.h"

namespace engine {

class Camera;
class Transform;

class SceneCollector {
public:
    static RenderFrame Collect(int width, int height);
    static RenderStats Count(const RenderFrame& frame);

private:
    // The frames one gathering fills: the main one first, then one per stage, same order.
    struct Frames {
        std::vector<RenderFrame*> frames;
        std::vector<const Transform*> stages;
        std::vector<ViewVolume> volumes;  // what each frame's camera shows, same order
        // The index of the frame that draws what hangs under t; -1 when that frame has no camera
        // or t stands on the stage of a hidden view.
        int IndexFor(const Transform& t) const;
    };
    static void ReadCamera(const Camera& camera, RenderFrame& frame);
    // One frame per active view into main.targets; the views' stages, in the same order.
    static std::vector<const Transform*> AddTargets(RenderFrame& main);
    static void AddMeshes(const Frames& frames);
    // The flat shadow of an opaque or blended draw on the ground, into the blended list, unless it
    // falls wholly outside the view.
    static void AddGroundShadow(const MeshDraw& d, float pixels, const RenderFrame& frame, const ViewVolume& volume,
                                std::vector<MeshDraw>& shadows);
    static void AddEffects(const Frames& frames);
};

}  // namespace engine
