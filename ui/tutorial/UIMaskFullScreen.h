#pragma once
// The tutorial overlay's dark mask: a full-screen mesh of four bands around a rectangular hole
// (the child rectangle `arrow`, anchored at the mask's pivot so its anchored position is its
// centre in the mask's space). Touches outside the hole are taken; touches inside it go through
// to whatever lies below, so the player can only tap the element under the hole.
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

class UIMaskFullScreen : public engine::MeshGraphic {
public:
    enum class ColorType { All_dark = 0, Round_dark = 1 };

    // --- Scene settings ---
    engine::Ref<engine::RectTransform> arrow;  // the hole
    ColorType colortype = ColorType::All_dark;

    // The hole as the mesh was last built, in the mask's space.
    engine::Vector2 center{0, 0};
    engine::Vector2 size{100, 100};

    // The mask takes the touch only outside the hole; without a hole it takes every touch.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;
    // Rebuilds the mesh when the hole moved or changed size.
    void Update() override;

protected:
    void OnPopulateMesh(engine::UIMesh& mesh) override;
};

}  // namespace game
