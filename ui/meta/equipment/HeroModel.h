#pragma once
// The hero figures of the equipment screens: the chosen hero as a live entity holding the worn
// gun (the equipment page), and a hero's plain model (the hero chooser). Both hang under a parent
// in the 3D subtree of a render target view.
#include <string>

#include "ItemData.pb.h"
#include "core/GameEntity.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"

namespace game {

class HeroModel {
public:
    // The hero as an entity that only looks: attributes, skills, commands, weapon and animator
    // stay, everything that would move or fight goes; null (logged) without its template.
    static GameEntity* CreateEntity(const rec::ItemData& hero, engine::Transform& parent, engine::Vector3 localPos,
                                    engine::Vector3 worldEuler);
    // Puts the named gun in its hands (none: empty hands) and rebuilds its attributes.
    static void Arm(GameEntity& model, const std::string& weapon);
    // The hero's object template made under parent at localPos; null (logged) without it.
    static engine::SceneObject* CreateFigure(const rec::ItemData& hero, engine::Transform& parent,
                                             engine::Vector3 localPos);
};

}  // namespace game
