#pragma once
// The scene "metascreens": a plain lobby stand-in whose buttons open the settings popup, the idle
// reward popup and the mail screen through the scene's screen manager, with the screen table
// filled by those screens' own libraries.
namespace game {

void RegisterMetaScreensScene();

}  // namespace game
