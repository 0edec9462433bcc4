/*
 * Gives a canvas widget its own 3D stage and keeps the picture at the widget's size. Build makes
 * the stage, camera, content and texture once, from content() or Awake, whichever comes first.
 * Enabling and disabling switch the stage together with the view's place in the active list, which
 * SceneCollector walks to gather the extra frames.
 */
#include "engine/render/RenderTargetView.h"

#include <cmath>

#include "engine/object/World.h"
#include "engine/render/ActiveList.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Transform* RenderTargetView::content() {
    Build();
    SceneObject* c = m_content.Get();
    return c ? &c->transform() : nullptr;
}

std::vector<RenderTargetView*> RenderTargetView::ActiveViews() { return ActiveList<RenderTargetView>::Live(); }

RenderTargetView* RenderTargetView::ViewOf(const Transform& t) {
    // Stages are root objects, so comparing roots is enough. Only enabled views are searched: a
    // transform on a disabled view's stage gives null.
    const Transform* top = t.root();
    for (RenderTargetView* v : ActiveViews())
        if (SceneObject* s = v->stage(); s && &s->transform() == top) return v;
    return nullptr;
}

void RenderTargetView::Awake() { Build(); }

void RenderTargetView::Build() {
    if (m_built || !IsAlive()) return;
    m_built = true;
    SceneObject* stage = SceneObject::Create(gameObject().name() + " stage");
    stage->SetTag(kStageTag);
    stage->SetActive(false);  // until the view is enabled
    stage->transform().SetPosition({0, kStageHeight, 0});
    // SceneCollector looks for stage tags only while this count is above 0, so it must match the
    // stages that exist.
    ++s_stages;
    m_stage = stage;
    SceneObject* eye = SceneObject::CreateChild("camera", stage->transform());
    m_camera = eye->AddComponent<Camera>();
    m_content = SceneObject::CreateChild("content", stage->transform());
    // A 1 x 1 picture stands in until the widget has been laid out.
    m_texture = std::make_unique<RenderTexture>(1, 1, gameObject().name());
    RawImage* raw = gameObject().GetComponent<RawImage>();
    if (!raw) raw = gameObject().AddComponent<RawImage>();
    raw->SetTexture(m_texture->image());
    FitToWidget();
}

// The stage sleeps while its widget is hidden, so what stands on it neither moves nor draws.
void RenderTargetView::OnEnable() {
    ActiveList<RenderTargetView>::Add(*this);
    if (SceneObject* s = m_stage.Get()) s->SetActive(true);
}

void RenderTargetView::OnDisable() {
    ActiveList<RenderTargetView>::Remove(*this);
    if (SceneObject* s = m_stage.Get()) s->SetActive(false);
}

void RenderTargetView::LateUpdate() { FitToWidget(); }

void RenderTargetView::FitToWidget() {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || !m_texture) return;
    UIRect r = rt->GetScreenRect();
    const int w = static_cast<int>(std::lround(r.width)), h = static_cast<int>(std::lround(r.height));
    if (w < 1 || h < 1) return;  // not laid out yet: keep the last size
    if (w != m_texture->width() || h != m_texture->height()) m_texture->Resize(w, h);
    // Uses the texture's size because Resize clamps it: a widget 5000 wide gives a texture and
    // camera target 4096 wide.
    if (Camera* c = m_camera.Get()) c->SetTargetSize(m_texture->width(), m_texture->height());
}

void RenderTargetView::OnDestroy() {
    // A view destroyed before it was built never raised the count.
    if (m_built) --s_stages;
    m_built = true;  // never built again
    World::Get().Destroy(m_stage.Get());
    if (RawImage* raw = gameObject().GetComponent<RawImage>()) raw->SetTexture(nullptr);
    m_texture.reset();
}

}  // namespace engine
