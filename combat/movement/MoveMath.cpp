/*
 * Turns flat directions by a limited angle and reads an AI's target and attack range through a
 * generic component reference. The AI readers cast to IAiTarget and yield null or 0 when that
 * fails.
 */
#include "combat/movement/MoveMath.h"

#include <algorithm>

#include "combat/actors/IAiTarget.h"
#include "core/GameComCast.h"
#include "core/IGameCom.h"

namespace game::move {

engine::Vector3 TurnTowards(engine::Vector3 current, engine::Vector3 target, float maxRadians) {
    const engine::Vector3 from = Flat(current), to = Flat(target);
    if (from.sqrMagnitude() < 1e-12f || to.sqrMagnitude() < 1e-12f) return current;
    const float angle = engine::Vector3::SignedAngle(from, to, engine::Vector3::up());
    // Radians become degrees to match angle: 0.1 allows about 5.73 degrees, so a target 30 degrees
    // away is approached by 5.73. A negative limit counts as 0.
    const float limit = std::max(maxRadians, 0.0f) * 57.29578f;
    if (std::abs(angle) <= limit) return to.normalized() * from.magnitude();
    return Turn(from, angle < 0 ? -limit : limit);
}

engine::Ref<engine::Component> AiOf(GameEntity* e) {
    return e ? e->GetGameComponent(GameComType::ActorAi) : nullptr;
}

GameEntity* TargetOf(const engine::Ref<engine::Component>& ai) {
    auto* source = GameComCast::As<IAiTarget>(ai.Get());
    return source ? source->GetTarget().Get() : nullptr;
}

float AttackRangeOf(const engine::Ref<engine::Component>& ai) {
    auto* source = GameComCast::As<IAiTarget>(ai.Get());
    return source ? source->AttackRange() : 0;
}

}  // namespace game::move
