#include "engine/anim/AnimPrefabParts.h"

#include "PrefabData.pb.h"
#include "engine/anim/Animator.h"
#include "engine/assets/PrefabInstantiator.h"

namespace engine {

void RegisterAnimPrefabParts() {
    PrefabInstantiator::RegisterPart("animator", [](SceneObject& obj, const rec::PrefabNode& node) {
        if (node.animator().empty()) return;
        // A missing controller still gets an animator, so callers find the component and every
        // call on it is a logged no-op rather than a null dereference.
        Animator* a = obj.GetComponent<Animator>();
        if (!a) a = obj.AddComponent<Animator>();
        a->SetController(AnimatorController::Load(node.animator()));
    });
}

}  // namespace engine
