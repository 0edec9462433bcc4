#pragma once
// Registers the canvas component classes with the ComponentRegistry under their class names, so
// objects built from data can carry them. Call once at start-up.
namespace engine {

void RegisterUIComponents();

}  // namespace engine
