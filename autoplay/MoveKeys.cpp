#include "autoplay/MoveKeys.h"

#include <cmath>

#include "core/CommandName.h"
#include "engine/window/Keyboard.h"

namespace game {
namespace {

// sin(22.5 degrees): a component beyond it presses its key, which splits the circle into eight.
constexpr float kPress = 0.3827f;

}  // namespace

MoveKeys MoveKeys::For(engine::Vector2 worldDir, float cameraHeadingDegrees) {
    MoveKeys keys;
    if (std::abs(worldDir.x) < 1e-4f && std::abs(worldDir.y) < 1e-4f) return keys;
    const engine::Vector2 local = TurnByHeading(worldDir.normalized(), -cameraHeadingDegrees);
    keys.up = local.y > kPress;
    keys.down = local.y < -kPress;
    keys.right = local.x > kPress;
    keys.left = local.x < -kPress;
    return keys;
}

void MoveKeys::Apply() const {
    engine::Keyboard::SetKey(engine::Key::W, up);
    engine::Keyboard::SetKey(engine::Key::S, down);
    engine::Keyboard::SetKey(engine::Key::A, left);
    engine::Keyboard::SetKey(engine::Key::D, right);
}

}  // namespace game
