#pragma once
// Settings for an object and everything below it: an alpha that multiplies their colours, whether
// their controls take input, and whether their graphics are hit by pointer events at all (a group
// that does not block lets touches fall through to what lies behind). Enabled groups on an object
// and its ancestors combine: alphas multiply, the flags must all be on.
#include "engine/object/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup final : public Component {
public:
    float alpha() const { return m_alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on) { m_interactable = on; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_blocksRaycasts = on; }

    // The combined values for an object (over its own and its ancestors' enabled groups).
    static float AlphaFor(const SceneObject& obj);
    static bool InteractableFor(const SceneObject& obj);
    static bool BlocksRaycastsFor(const SceneObject& obj);
    // Whether the object is active in the hierarchy and InteractableFor holds, in one walk up
    // (controls ask both of every ancestor each frame).
    static bool ActiveAndInteractable(const SceneObject& obj);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

}  // namespace engine
