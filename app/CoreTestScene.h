#pragma once
// The scene "coretest": builds one entity from the template "coretest_entity" of the shared bundle
// and lets the root step its components, which log the order of the kinds' lists once.
namespace game {

void RegisterCoreTestScene();

}  // namespace game
