#pragma once
// Registers the component classes of the level flow with engine::ComponentRegistry (the level
// component is created by its kind's name). Call once at start-up.
namespace game {

void RegisterLevelFlowComponents();

}  // namespace game
