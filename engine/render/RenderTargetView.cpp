#include "engine/render/RenderTargetView.h"

#include <cmath>

#include "engine/object/World.h"
#include "engine/render/ActiveList.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Transform* RenderTargetView::content() const {
    SceneObject* c = m_content.Get();
    return c ? &c->transform() : nullptr;
}

std::vector<RenderTargetView*> RenderTargetView::ActiveViews() { return ActiveList<RenderTargetView>::Live(); }

RenderTargetView* RenderTargetView::ViewOf(const Transform& t) {
    const Transform* top = &t;
    while (top->parent()) top = top->parent();
    for (RenderTargetView* v : ActiveViews())
        if (SceneObject* s = v->stage(); s && &s->transform() == top) return v;
    return nullptr;
}

void RenderTargetView::Awake() {
    SceneObject* stage = SceneObject::Create(gameObject().name() + " stage");
    stage->transform().SetPosition({0, kStageHeight, 0});
    m_stage = stage;
    SceneObject* eye = SceneObject::CreateChild("camera", stage->transform());
    m_camera = eye->AddComponent<Camera>();
    m_content = SceneObject::CreateChild("content", stage->transform());
    m_texture = std::make_unique<RenderTexture>(1, 1, gameObject().name());
    RawImage* raw = gameObject().GetComponent<RawImage>();
    if (!raw) raw = gameObject().AddComponent<RawImage>();
    raw->SetTexture(m_texture->image());
    FitToWidget();
}

void RenderTargetView::OnEnable() { ActiveList<RenderTargetView>::Add(*this); }

void RenderTargetView::OnDisable() { ActiveList<RenderTargetView>::Remove(*this); }

void RenderTargetView::LateUpdate() { FitToWidget(); }

void RenderTargetView::FitToWidget() {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || !m_texture) return;
    UIRect r = rt->GetScreenRect();
    const int w = static_cast<int>(std::lround(r.width)), h = static_cast<int>(std::lround(r.height));
    if (w < 1 || h < 1) return;  // not laid out yet: keep the last size
    if (w != m_texture->width() || h != m_texture->height()) m_texture->Resize(w, h);
    if (Camera* c = m_camera.Get()) c->SetTargetSize(m_texture->width(), m_texture->height());
}

void RenderTargetView::OnDestroy() {
    World::Get().Destroy(m_stage.Get());
    if (RawImage* raw = gameObject().GetComponent<RawImage>()) raw->SetTexture(nullptr);
    m_texture.reset();
}

}  // namespace engine
