#pragma once
// Internal: Bullet's discrete world less the passes this engine has no use for. No body is given
// a swept-collision threshold, so the predictive-contact pass, which integrates every moving body
// once more only to compare its motion with a threshold of zero, is left out.
#include <btBulletDynamicsCommon.h>

namespace engine {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar timeStep) override;
};

}  // namespace engine
