/*
 * Builds the loading screen and runs the switch to the next scene. RegisterScene gives the scene
 * manager a builder that sets up the UI and hangs the screen under it. Update then advances the
 * wait, draws both bars and, when the wait is full, starts loading the scene named by ToScene in
 * GameMain, which must be set by then. Once m_load is set, later frames only redraw the bars.
 */
#include "ui/framework/UILoading.h"

#include <algorithm>

#include "core/GameMain.h"
#include "data/texts/TextData.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/BuildHelpers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIManagerBuilder.h"
#include "ui/framework/UIScreenTemplate.h"

namespace game {
namespace {

constexpr int kTipText = 10108;
const engine::Vector2 kBarSize{600, 28};
constexpr float kBarY = -420;

engine::SceneObject* Stretched(engine::Transform& parent, const std::string& name) {
    engine::SceneObject* obj = UIScreenTemplate::CreateChild(parent, name);
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    // Anchors in opposite corners with a zero size delta keep the object exactly as large as its
    // parent, whatever the resolution.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    return obj;
}

// A bar image that grows from the left edge of its parent.
engine::UIImage* BarImage(engine::Transform& parent, const std::string& name, engine::Vector2 size, engine::Color color) {
    engine::SceneObject* obj = UIScreenTemplate::CreateChild(parent, name);
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    // Anchor and pivot both lie on the left edge, so a new width moves only the right end; with a
    // centred pivot the bar would grow both ways.
    rt.SetAnchors({0, 0.5f}, {0, 0.5f});
    rt.SetPivot({0, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition({0, 0});
    auto* image = obj->AddComponent<engine::UIImage>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// A dark screen with the tip above a bar near the bottom.
void BuildLoadingScreen(engine::Transform& parent) {
    engine::SceneObject* root = Stretched(parent, "UILoading");
    root->AddComponent<engine::UIImage>()->SetColor({0.06f, 0.08f, 0.13f, 1});
    engine::SceneObject* frame = UIScreenTemplate::CreateChild(root->transform(), "barframe");
    engine::RectTransform& frt = engine::RectTransform::Of(*frame);
    frt.SetSizeDelta(kBarSize + engine::Vector2{8, 8});
    frt.SetAnchoredPosition({0, kBarY});
    frame->AddComponent<engine::UIImage>()->SetColor({0.2f, 0.23f, 0.3f, 1});
    engine::SceneObject* track = UIScreenTemplate::CreateChild(frame->transform(), "bar");
    engine::RectTransform::Of(*track).SetSizeDelta(kBarSize);

    auto* screen = root->AddComponent<UILoading>();
    screen->fill = BarImage(track->transform(), "fill", kBarSize, {1.0f, 0.62f, 0.15f, 1});
    // Created after fill and so drawn over it, as a lighter stripe a third of the bar's height.
    screen->progressPic = BarImage(track->transform(), "progressPic", {kBarSize.x, kBarSize.y / 3},
                                   {1.0f, 0.85f, 0.55f, 1});
    engine::SceneObject* tip = UIScreenTemplate::CreateChild(root->transform(), "tipsText");
    engine::RectTransform& trt = engine::RectTransform::Of(*tip);
    trt.SetSizeDelta({600, 48});
    trt.SetAnchoredPosition({0, kBarY + 60});
    screen->tipsText = &engine::AddLabel(trt, TextData::GetIns().GetText(kTipText), 30, engine::Color{1, 1, 1, 1},
                                         engine::TextAnchor::MiddleCenter);
}

}  // namespace

void UILoading::OnEnable() { engine::Log("startloading!"); }

void UILoading::OnDisable() { engine::Log("endloading!"); }

void UILoading::Start() {
    // The full width (600 from the template) has to be read before the first Update, because
    // SetBarWidth overwrites the size it comes from.
    if (engine::UIImage* pic = progressPic.Get()) progrespicSize = engine::RectTransform::Of(pic->gameObject()).sizeDelta();
}

void UILoading::Update() {
    // The cap keeps the wait's share of the bar at 50 percent even after a long frame: 0.9 s plus
    // 0.4 s counts as 1. The test below then sees exactly the limit.
    m_delay = std::min(m_delay + engine::Time::unscaledDeltaTime(), kWaitRealSeconds);
    float width = Percent() / 100 * progrespicSize.x;
    SetBarWidth(progressPic, width);
    SetBarWidth(fill, width);
    if (m_load || m_delay < kWaitRealSeconds) return;
    GameMain& root = GameMain::GetIns();
    // A scene nobody registered would never load: the player is taken back to the lobby instead
    // of being left at a full bar.
    if (!engine::SceneManager::Get().Has(root.ToScene)) {
        engine::LogError("loading: no scene named \"" + root.ToScene + "\"; back to the lobby");
        root.ToScene = UIManager::kLobbyScene;
        root.ChooseGameData.reset();
    }
    // Runs after ToScene is settled, the lobby fallback included, and just before the load starts.
    root.LoadingEnd();
    m_load = engine::SceneManager::Get().LoadSceneAsync(root.ToScene);
}

// Half a second into the wait gives 25, which is 150 of 600 units; with the wait over and the load
// at 0.4 it gives 70, or 420 units. The factor 50 for the wait relies on kWaitRealSeconds being 1:
// a wait of 2 would fill the bar before the load began.
float UILoading::Percent() const { return m_delay * 50 + (m_load ? m_load->progress() * 50 : 0.0f); }

void UILoading::SetBarWidth(engine::Ref<engine::UIImage>& image, float width) {
    engine::UIImage* img = image.Get();
    if (!img) return;
    engine::RectTransform& rt = engine::RectTransform::Of(img->gameObject());
    // Only the width changes, since the two bars sharing this method have different heights.
    rt.SetSizeDelta({width, rt.sizeDelta().y});
}

void UILoading::RegisterScene() {
    engine::SceneManager::Get().Register("loading", [] {
        UIManager* ui = UIManagerBuilder::Build(UIType::UIMain, {});
        if (engine::SceneObject* para = ui ? ui->uipara.Get() : nullptr) BuildLoadingScreen(para->transform());
    });
}

}  // namespace game
