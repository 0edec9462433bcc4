#pragma once
// Position, rotation and scale of a SceneObject relative to its parent, and the hierarchy itself.
// World values are computed from the parent chain when asked.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return m_owner; }

    // --- Local pose ---
    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_localPosition = p; }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q) { m_localRotation = q; }
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { m_localRotation = Quaternion::Euler(e); }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_localScale = s; }

    // --- World pose ---
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    // Turns the object so that its forward points along dir (no change for a zero direction).
    void SetForward(Vector3 dir);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }
    void Rotate(Vector3 localEulerDegrees) { m_localRotation = m_localRotation * Quaternion::Euler(localEulerDegrees); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

    // --- Hierarchy ---
    Transform* parent() const { return m_parent; }
    // Re-parents; with worldPositionStays the world pose is kept, else the local pose.
    // Refuses (and logs) a parent that would make a cycle.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    // A descendant by name; "a/b" walks a path of children.
    Transform* Find(std::string_view path) const;
    // The top of the hierarchy this transform hangs in (itself when it has no parent).
    Transform* root();
    const Transform* root() const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    const std::vector<Transform*>& children() const { return m_children; }
    // Grows whenever the hierarchy this transform hangs in changes shape or liveness: an object
    // joins it, leaves it or moves among its siblings, is switched on or off or destroyed, or
    // gains, loses, enables or disables a component. A walk over a tree that depends only on those
    // keeps the value it saw and looks again once it differs. Kept on the root.
    uint64_t treeStamp() const { return root()->m_treeStamp; }
    // Marks the hierarchy changed; the object layer calls this on every such change.
    void NoteTreeChange() { root()->m_treeStamp = ++s_treeClock; }

private:
    friend class SceneObject;
    friend class Scene;
    friend class World;
    void DetachFromParent();
    uint64_t m_treeStamp = 0;  // on a root: when its hierarchy last changed
    inline static uint64_t s_treeClock = 0;
    SceneObject& m_owner;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;  // owned by the scene, listed here in sibling order
};

}  // namespace engine
