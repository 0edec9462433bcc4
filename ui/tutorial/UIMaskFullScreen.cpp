/*
 * Draws a dark sheet with a rectangular opening and lets touches pass only through that opening.
 * Update copies the hole's position and size and marks the mesh dirty on a change, and
 * OnPopulateMesh then builds from the copies. Touch tests ask the hole rectangle directly, so they
 * do not wait for a rebuild.
 */
#include "ui/tutorial/UIMaskFullScreen.h"

namespace game {

bool UIMaskFullScreen::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    const engine::RectTransform* hole = arrow.Get();
    return !hole || !hole->ContainsScreenPoint(screenPoint);
}

void UIMaskFullScreen::Update() {
    const engine::RectTransform* hole = arrow.Get();
    if (!hole) return;
    const engine::Vector2 pos = hole->anchoredPosition();
    const engine::Vector2 dim = hole->sizeDelta();
    if (pos == center && dim == size) return;
    center = pos;
    size = dim;
    SetVerticesDirty();
}

void UIMaskFullScreen::OnPopulateMesh(engine::UIMesh& mesh) {
    const engine::RectTransform& rt = rectTransform();
    const engine::Vector2 pivot = rt.pivot();
    const engine::Vector2 whole = rt.size();
    // Edges relative to the pivot: a 1000 wide mask with pivot 0.5 runs from -500 to 500, and a
    // hole centred at 100 with width 200 runs from 0 to 200.
    const float L = -pivot.x * whole.x, B = -pivot.y * whole.y;
    const float R = (1 - pivot.x) * whole.x, T = (1 - pivot.y) * whole.y;
    const float HL = center.x - size.x / 2, HB = center.y - size.y / 2;
    const float HR = center.x + size.x / 2, HT = center.y + size.y / 2;
    const engine::Color C = color();
    // Round_dark makes only the outer left and right edges transparent; the top and bottom bands
    // keep the full colour.
    const engine::Color E = colortype == ColorType::Round_dark ? engine::Color{C.r, C.g, C.b, 0} : C;

    mesh.Clear();
    // Left band (fading toward the left edge), top band, right band, bottom band.
    const struct {
        engine::Vector2 p;
        engine::Color c;
    } vertices[16] = {
        {{L, B}, E},   {{L, T}, E},   {{HL, T}, C},  {{HL, B}, C},  {{HL, HT}, C}, {{HL, T}, C},
        {{HR, T}, C},  {{HR, HT}, C}, {{HR, B}, C},  {{HR, T}, C},  {{R, T}, E},   {{R, B}, E},
        {{HL, B}, C},  {{HL, HB}, C}, {{HR, HB}, C}, {{HR, B}, C},
    };
    for (const auto& v : vertices) mesh.AddVertex(v.p, v.c);
    // Four corners and two triangles per band. The side bands take the full height and the others
    // only the hole's width, so no bands overlap and darken the sheet twice.
    for (uint32_t band = 0; band < 4; ++band) {
        const uint32_t i = band * 4;
        mesh.AddTriangle(i, i + 1, i + 2);
        mesh.AddTriangle(i + 2, i + 3, i);
    }
}

}  // namespace game
