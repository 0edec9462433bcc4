#pragma once
// The scene "uitest": lit primitives (box, sphere, capsule, cylinder) on a floor made at run time,
// a particle effect and a trail, under a camera and a directional light; over them a canvas with
// an image, a button, a slider, a scroll view, an input field and labels in English and Chinese.
// It shows at a glance that the world pass, the canvas pass and the widgets work together.
namespace game {

void RegisterUiTestScene();

}  // namespace game
