#pragma once
// The scene "bullettest": the hero with gun1 fires at three monsters, switching to gun2 and gun3
// every four seconds, so that every bullet kind and trajectory flies; the monsters die through
// queued hits and the log tells the kills.
namespace game {

void RegisterBulletTestScene();

}  // namespace game
