/*
 * Works out world poses from the chain of local ones, keeps the results, and maintains the parent
 * and child links. A getter that keeps a value also marks the ancestors through Watch, so a later
 * local change can send ForgetWorldPose down just the branches that hold something. World setters
 * convert into the parent's space and store local values only. Changes to the links stamp the root
 * of the tree they affect, so the order of stamping and unlinking matters.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

namespace engine {
namespace {
// An axis scaled to about zero cannot be undone, so it gives 0 instead of an infinity or NaN: 6
// over 2 is 3, 6 over 0 is 0.
Vector3 SafeInverseScale(Vector3 p, Vector3 s) {
    auto div = [](float v, float d) { return std::fabs(d) < 1e-12f ? 0.0f : v / d; };
    return {div(p.x, s.x), div(p.y, s.y), div(p.z, s.z)};
}

// Drawn by pre-increment, so the first stamp is 1 and 0 stays free; BulletScene stores 0 for a
// pose it has yet to sync.
uint64_t g_lastStamp = 0;
}  // namespace

Transform::Transform(SceneObject& owner) : m_owner(owner), m_stamp(++g_lastStamp) {}

void Transform::Watch() const {
    // Stops at the first watched transform, since everything above it is watched already.
    for (const Transform* t = this; t && (t->m_kept & kWatched) == 0; t = t->m_parent) t->m_kept |= kWatched;
}

void Transform::ForgetWorldPose() {
    m_kept = 0;
    m_stamp = ++g_lastStamp;
    // A child that keeps nothing has nothing kept below it either, so its whole branch is skipped.
    for (Transform* c : m_children)
        if (c->m_kept != 0) c->ForgetWorldPose();
}

Vector3 Transform::WorkOutPosition() const {
    m_worldPosition = m_parent->TransformPoint(m_localPosition);
    // Without this mark, a later move of an ancestor would not reach the value kept here.
    m_parent->Watch();
    m_kept |= kPosition;
    return m_worldPosition;
}

void Transform::SetPosition(Vector3 p) {
    if (m_parent) {
        SetLocalPosition(m_parent->InverseTransformPoint(p));
    } else if (m_kept == 0) {
        m_localPosition = p;  // nothing kept to forget: spares the bit comparison
    } else {
        SetLocalPosition(p);
    }
}

Quaternion Transform::WorkOutRotation() const {
    m_worldRotation = m_parent->rotation() * m_localRotation;
    m_parent->Watch();
    m_kept |= kRotation;
    return m_worldRotation;
}

void Transform::SetRotation(Quaternion q) {
    if (m_parent) {
        // World rotation is parent times local, so the parent's inverse goes on the left;
        // normalizing stops rounding errors from building up.
        SetLocalRotation((m_parent->rotation().Inverse() * q).normalized());
    } else if (m_kept == 0) {
        m_localRotation = q;  // nothing kept to forget: spares the bit comparison
    } else {
        SetLocalRotation(q);
    }
}

Vector3 Transform::lossyScale() const {
    if (!m_parent) return m_localScale;
    if ((m_kept & kScale) == 0) {
        m_worldScale = Vector3::Scale(m_parent->lossyScale(), m_localScale);
        m_parent->Watch();
        m_kept |= kScale;
    }
    return m_worldScale;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::SetForward(Vector3 dir) {
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir));
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 d = worldTarget - position();
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = m_localRotation * Vector3::Scale(local, m_localScale) + m_localPosition;
    return m_parent ? m_parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = m_parent ? m_parent->InverseTransformPoint(world) : world;
    return SafeInverseScale(m_localRotation.Inverse() * (p - m_localPosition), m_localScale);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // Starts at the new parent itself, so parenting a transform to itself is refused too; a null
    // parent skips the loop.
    for (Transform* t = parent; t; t = t->m_parent) {
        if (t == this) {
            LogError("Transform.SetParent: refusing a parent that is a child of " + m_owner.name());
            return;
        }
    }
    // Read before detaching, because afterwards the old parent no longer counts towards these
    // values.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // Undoes the product in lossyScale: a world scale of 6 under a parent of 2 becomes a local
        // 3.
        m_localScale = SafeInverseScale(worldScale, ps);
    }
    NoteTreeChange();
    PoseChanged();
    m_owner.OnHierarchyChanged();
}

void Transform::DetachFromParent() {
    if (!m_parent) return;
    // Must come before the unlink, while root() still finds the old tree; SetParent stamps the new
    // one afterwards.
    NoteTreeChange();
    auto& c = m_parent->m_children;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    m_parent = nullptr;
    PoseChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : m_children) {
        if (!c->m_owner.IsAlive() || c->m_owner.name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // Siblings may share a name: if the first "a" has no "b" below it, the search goes on to
        // the next "a".
        if (Transform* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

const Transform* Transform::root() const {
    const Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

Transform* Transform::root() { return const_cast<Transform*>(std::as_const(*this).root()); }

bool Transform::IsChildOf(const Transform& other) const {
    // Begins with this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    const auto& c = m_parent->m_children;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& c = m_parent->m_children;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    // The index counts places in the list without this transform. With four children,
    // SetAsLastSibling passes 4, three remain after the erase, and the clamp to 3 inserts at the
    // end.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
    NoteTreeChange();
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

}  // namespace engine
