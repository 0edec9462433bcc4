#pragma once
// What the lobby scene puts into its screen manager's shared slots: the red point template, the
// button font materials, the item cell templates, the reward fly-in (its library registers the
// template) and the tutorial overlay (its library installs it; a named stand-in otherwise).
#include <vector>

#include "ui/framework/UIFontMaterial.h"
#include "ui/framework/UITemplate.h"

namespace game {

class UIManager;

class LobbySlots {
public:
    // A red dot (RedPointItem with its redPoint child) for the corner of a button.
    static UITemplate RedPoint();
    // Index 3: a label of a button that can be used; index 6: one that cannot.
    static std::vector<UIFontMaterial> FontMaterials();
    // A labelled cell in the skin's colours, standing in until the item cells are built.
    static UITemplate CellPlaceholder(const char* name);
    // Fills every slot of the lobby's manager (call before it wakes).
    static void Fill(UIManager& ui);
};

}  // namespace game
