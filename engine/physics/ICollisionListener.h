#pragma once
// Implemented by components that want contact reports. The physics world calls every live
// component on a collider's object (and on its body's object, when that is another object) that
// implements this, on the main thread, after its step and before Step returns. A listener may
// destroy objects or disable colliders; the remaining reports then skip whatever is gone.
namespace engine {

class Collider;
struct Collision;

class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    // A pair with at least one trigger: first step it overlaps, each later step, first step apart.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // A solid pair with at least one dynamic body.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace engine
