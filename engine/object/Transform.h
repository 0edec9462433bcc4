#pragma once
// Position, rotation and scale of a SceneObject relative to its parent, and the hierarchy itself.
// World values are computed from the parent chain when asked and kept until the local pose of this
// transform or of one above it changes, or it moves to another parent.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return m_owner; }

    // --- Local pose ---
    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { Assign(m_localPosition, p); }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q) { Assign(m_localRotation, q); }
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { Assign(m_localScale, s); }

    // --- World pose ---
    // Inline where the answer is at hand (a top-level transform, or a value kept since the last
    // change): game code asks for these many times a frame.
    Vector3 position() const {
        if (!m_parent) return m_localPosition;
        return (m_kept & kPosition) ? m_worldPosition : WorkOutPosition();
    }
    void SetPosition(Vector3 p);
    Quaternion rotation() const {
        if (!m_parent) return m_localRotation;
        return (m_kept & kRotation) ? m_worldRotation : WorkOutRotation();
    }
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
    void Rotate(Vector3 localEulerDegrees) { SetLocalRotation(m_localRotation * Quaternion::Euler(localEulerDegrees)); }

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

    // A number that changes whenever the world pose (position, rotation or scale) may have
    // changed; equal stamps mean every world value reads back as it did. Never reused.
    uint64_t poseStamp() const {
        if ((m_kept & kWatched) == 0) Watch();
        return m_stamp;
    }

private:
    friend class SceneObject;
    friend class Scene;
    friend class World;
    void DetachFromParent();
    void PoseChanged() {
        if (m_kept != 0) ForgetWorldPose();
    }
    // Writing back the very same bits (a signed zero counts as different) changes nothing, so
    // the kept values stay.
    template <class T>
    void Assign(T& field, const T& value) {
        if (m_kept != 0 && std::memcmp(&field, &value, sizeof(T)) != 0) ForgetWorldPose();
        field = value;
    }
    void ForgetWorldPose();
    // The world values of a transform with a parent, worked out from the chain and kept.
    Vector3 WorkOutPosition() const;
    Quaternion WorkOutRotation() const;
    // Marks this transform and those above it as having world values below them that depend on
    // them, so a change here reaches those values.
    void Watch() const;

    SceneObject& m_owner;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;  // owned by the scene, listed here in sibling order
    uint64_t m_treeStamp = 0;  // on a root: when its hierarchy last changed
    inline static uint64_t s_treeClock = 0;

    // The kept world values, valid where m_kept has their bit. A transform with any bit set has
    // its parent's kWatched (or more) set too, so forgetting stops where nothing is kept.
    enum : uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kWatched = 8 };
    mutable uint8_t m_kept = 0;
    mutable Vector3 m_worldPosition;
    mutable Quaternion m_worldRotation;
    mutable Vector3 m_worldScale;
    uint64_t m_stamp;
};

}  // namespace engine
