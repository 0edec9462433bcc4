/*
 * Keeps only the release step of Bullet's predictive-contact pass.
 */
#include "engine/physics/DynamicsWorld.h"

namespace engine {

void DynamicsWorld::createPredictiveContacts(btScalar) { releasePredictiveContacts(); }

}  // namespace engine
