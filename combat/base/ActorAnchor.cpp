/*
 * Collects a model's anchors by object name when the component wakes, and then serves anchors,
 * effects and sounds from its lists.
 */
#include "combat/base/ActorAnchor.h"

#include "core/SoundClips.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace game {
namespace {
// Depth first over the descendants of t, in child order.
void Collect(engine::Transform& t, std::vector<ActorAnchor::AnchorData>& out) {
    // Starts at the children, so the root's own name is never matched. A matched child is searched
    // too, and stands before the anchors below it.
    for (engine::Transform* child : t.children()) {
        for (int k = 0; k < static_cast<int>(ActorAnchorType::End); ++k) {
            auto type = static_cast<ActorAnchorType>(k);
            if (child->gameObject().name() == ActorAnchorTypeName(type)) out.push_back({type, &child->gameObject()});
        }
        Collect(*child, out);
    }
}
}  // namespace

void ActorAnchor::Awake() {
    Collect(transform(), actorAnchorTypes);
    // Takes the template's clips only when the list is still empty, so clips added before waking
    // are kept.
    if (const SoundClips* sounds = gameObject().GetComponent<SoundClips>(); sounds && audioClips.empty())
        audioClips = sounds->clips;
}

engine::Transform* ActorAnchor::GetTransByAnchor(ActorAnchorType type) const {
    for (const AnchorData& a : actorAnchorTypes)
        if (a.actorAnchorType == type) {
            // The first entry of the type decides: if its object is gone, the result is null.
            if (engine::SceneObject* obj = a.trans.Get()) return &obj->transform();
            return nullptr;
        }
    return nullptr;
}

std::shared_ptr<const rec::PrefabData> ActorAnchor::GetEffect(int index) const {
    // Rejects negatives before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(effects.size())) return nullptr;
    return effects[static_cast<size_t>(index)];
}

GameSound::Clip ActorAnchor::GetSound(int index) const {
    if (index < 0 || index >= static_cast<int>(audioClips.size())) return nullptr;
    return audioClips[static_cast<size_t>(index)];
}

}  // namespace game
