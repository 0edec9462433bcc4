#pragma once
// Base of every behaviour attached to a SceneObject. The hooks below are called by the world at
// the moments their comments give; a component joins the Update or LateUpdate walk only if it
// overrides that hook.
#include <cstdint>
#include <type_traits>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& gameObject() const { return *m_owner; }
    // Inline: kept beside the owner, since components ask for it all the time.
    Transform& transform() const { return *m_transform; }

    bool enabled() const { return m_enabled; }
    // Enabling an enabled component (or disabling a disabled one) does nothing.
    void SetEnabled(bool enabled);
    // Enabled, alive, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // --- Hooks ---
    // Once, when the component first exists on an object that is active in the hierarchy
    // (at once from AddComponent on an active object, else at the object's first activation).
    virtual void Awake() {}
    // Each time the component becomes active and enabled (after Awake the first time).
    virtual void OnEnable() {}
    // Once, in the first Update walk after the component was enabled, before any Update.
    virtual void Start() {}
    // Once per frame, in the order the components were enabled.
    virtual void Update() {}
    // Once per frame after every Update, the frame's tasks and tweens.
    virtual void LateUpdate() {}
    // Each time the component stops being active and enabled, also right before OnDestroy.
    virtual void OnDisable() {}
    // Once, when Destroy marks the component or its object (only if Awake ran).
    virtual void OnDestroy() {}

    enum Hook : uint8_t { HookStart = 1, HookUpdate = 2, HookLateUpdate = 4 };

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class World;
    SceneObject* m_owner = nullptr;
    Transform* m_transform = nullptr;  // the owner's
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_active = false;  // OnEnable ran and OnDisable has not yet
    uint8_t m_hooks = 0;
    uint32_t m_listToken = 0;  // bumped on every enable; stale update-list entries carry an old token
};

// Which hooks a component class overrides, known at compile time.
template <class T>
constexpr uint8_t ComponentHooks() {
    uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) m |= Component::HookStart;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= Component::HookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= Component::HookLateUpdate;
    return m;
}

}  // namespace engine
