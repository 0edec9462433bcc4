/*
 * Gives the object a rectangle to clip to as soon as the mask wakes.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask2D::Awake() { RectTransform::Of(gameObject()); }

}  // namespace engine
