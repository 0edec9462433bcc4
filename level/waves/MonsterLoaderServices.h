#pragma once
// The world services a spawner reaches for: the monster factory, navigation sampling, the hero,
// the game camera's projection, the HUD counter, the monster arrow and the spawn effects. Plain
// callables so tests can stand in for any of them; Default() wires the game's own.
#include <functional>
#include <optional>
#include <string>

#include "combat/base/MonsterPower.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace game {

class GameEntity;
class ILastMonster;

struct MonsterLoaderServices {
    // A monster of the template at the point (faction Monster, hostile to Player, no rotation);
    // null when it cannot be made.
    std::function<GameEntity*(const std::string& name, MonsterPower rank, float attack, float hp, engine::Vector3 pos)>
        createMonster;
    // The nearest walkable point within radius of point, if any.
    std::function<std::optional<engine::Vector3>(engine::Vector3 point, float radius)> samplePosition;
    // The hero's scene object; null when there is no hero.
    std::function<engine::Ref<engine::SceneObject>()> hero;
    // The point in the game camera's viewport (0..1 on screen); nothing without a camera.
    std::function<std::optional<engine::Vector3>(engine::Vector3 world)> worldToViewport;
    // The counter of the topmost run HUD; null when that screen is not up.
    std::function<ILastMonster*()> lastMonsterCounter;
    // The nearest-monster arrow: requested (an existing arrow stays as it is) and removed.
    std::function<void(engine::Ref<engine::SceneObject> hero, engine::Ref<engine::SceneObject> monster)> setMonsterArrow;
    std::function<void()> destroyMonsterArrow;
    // Shows the named effect template at the point for a short while; a missing one shows nothing.
    std::function<void(const std::string& name, engine::Vector3 pos)> showEffect;

    static MonsterLoaderServices Default();
};

}  // namespace game
