#pragma once
// Shows a 3D subtree inside the canvas: a raw image on this widget's object shows a picture that
// the view's own camera draws every frame, in the same render pass as the window. The subtree
// hangs under content(), on a stage object outside the canvas that only this view's camera draws
// (the main camera leaves it out). The picture follows the widget's size on screen; the stage,
// its subtree and the picture go when the widget is destroyed.
#include <memory>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class RenderTargetView : public Component {
public:
    // --- What the camera sees ---
    // Parent of the subtree; the camera stands at its origin looking along +z. The stage is made
    // on first use (at the latest when the view wakes), so a template can hang things under it
    // before the view's object is first active; null once the view is destroyed.
    Transform* content();
    Camera* camera() const { return m_camera.Get(); }
    // The stage object (root of the subtree the camera draws); null after OnDestroy.
    SceneObject* stage() const { return m_stage.Get(); }
    const RenderTexture* texture() const { return m_texture.get(); }

    // --- Look of the picture (read every frame) ---
    Color clearColor{0, 0, 0, 0};  // clear, so the canvas behind shows through
    Vector3 lightDirection{0.35f, -0.55f, 0.75f};  // the way the light travels
    Color lightColor{1, 1, 1, 1};
    Color ambient{0.45f, 0.45f, 0.5f, 1};

    // The enabled views, in the order they were enabled.
    static std::vector<RenderTargetView*> ActiveViews();
    // The view whose stage holds t (t itself or an ancestor), or null.
    static RenderTargetView* ViewOf(const Transform& t);

    // Where the stages stand, far from any scene's content.
    static constexpr float kStageHeight = -1000;
    // The tag of every stage object: what stands on one is never drawn by the main camera, and
    // only by its own view's camera while the view is active.
    static constexpr const char* kStageTag = "RenderTargetStage";
    // Views whose stage exists (active or not).
    static int StageCount() { return s_stages; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows the widget's size on screen before the frame is drawn.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    void FitToWidget();
    bool m_built = false;
    inline static int s_stages = 0;
    Ref<SceneObject> m_stage, m_content;
    Ref<Camera> m_camera;
    std::unique_ptr<RenderTexture> m_texture;
};

}  // namespace engine
