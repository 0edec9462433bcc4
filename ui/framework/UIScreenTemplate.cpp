/*
 * Builds screen roots and the one animator controller they share. The controller comes from a
 * record filled in memory: three timed states, each leading to a looping resting state. CreateRoot
 * makes an inactive object, stretches it and adds its components, leaving activation to the
 * caller.
 */
#include "ui/framework/UIScreenTemplate.h"

#include "AnimatorControllerData.pb.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIDestroyAction.h"
#include "ui/framework/UIScreenFade.h"

namespace game {
namespace {

// A state that lasts kStateSeconds and then rests in `then`.
void AddTimedState(rec::AnimatorLayer& layer, const char* name, const char* then) {
    // The layer owns the added state, and the state its transition, so neither pointer is to be
    // deleted.
    rec::AnimatorState* s = layer.add_states();
    s->set_name(name);
    s->set_length(UIScreenTemplate::kStateSeconds);
    rec::AnimatorTransition* t = s->add_transitions();
    t->set_destination(then);
    t->set_hasexittime(true);
    // Exit time is a fraction of the state's length, so 1 means after the full 0.2 seconds.
    t->set_exittime(1);
}

void AddRestingState(rec::AnimatorLayer& layer, const char* name) {
    rec::AnimatorState* s = layer.add_states();
    s->set_name(name);
    // The length has no effect on the fade, which ignores time in resting states.
    s->set_length(1);
    s->set_loop(true);
}

std::shared_ptr<const engine::AnimatorController> MakeController() {
    rec::AnimatorControllerData data;
    data.set_name("uiscreen");
    rec::AnimatorLayer* layer = data.add_layers();
    layer->set_name("Base");
    // A root that is activated without playing a state is therefore fully visible and takes
    // pointer events.
    layer->set_defaultstate(UIScreenTemplate::kShown);
    AddRestingState(*layer, UIScreenTemplate::kShown);
    AddRestingState(*layer, UIScreenTemplate::kHidden);
    AddRestingState(*layer, UIScreenTemplate::kDestroyed);
    AddTimedState(*layer, UIScreenTemplate::kShow, UIScreenTemplate::kShown);
    AddTimedState(*layer, UIScreenTemplate::kHide, UIScreenTemplate::kHidden);
    AddTimedState(*layer, UIScreenTemplate::kDestroy, UIScreenTemplate::kDestroyed);
    return engine::AnimatorController::FromRecord(data);
}

engine::SceneObject* NewObject(engine::Transform* parent, std::string name) {
    engine::SceneObject* obj = parent ? engine::SceneObject::CreateChild(std::move(name), *parent)
                                      : engine::SceneObject::Create(std::move(name));
    // Switched off before any component is added, so none wakes on a half-built root.
    obj->SetActive(false);
    return obj;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> UIScreenTemplate::Controller() {
    // Built on the first call and kept for the life of the program; later calls return the same
    // controller.
    static std::shared_ptr<const engine::AnimatorController> controller = MakeController();
    return controller;
}

engine::SceneObject* UIScreenTemplate::CreateRoot(engine::Transform* parent, std::string name) {
    engine::SceneObject* obj = NewObject(parent, std::move(name));
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    // Anchors on opposite corners with a zero size delta make the root follow its parent's size.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    obj->AddComponent<engine::CanvasGroup>();
    auto* anim = obj->AddComponent<engine::Animator>();
    anim->SetController(Controller());
    // Unscaled time lets screens open and close while game time is stopped.
    anim->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    obj->AddComponent<UIScreenFade>();
    obj->AddComponent<UIDestroyAction>();
    return obj;
}

// Unlike CreateRoot, this does not switch the object off; it relies on an inactive root to hold
// back waking.
engine::SceneObject* UIScreenTemplate::CreateChild(engine::Transform& parent, std::string name) {
    engine::SceneObject* obj = engine::SceneObject::CreateChild(std::move(name), parent);
    engine::RectTransform::Of(*obj).SetAnchoredPosition({0, 0});
    return obj;
}

}  // namespace game
