#pragma once
// Builds a scene's standard screen set-up: a canvas scaled from 750 x 1334 with its layers (the
// HUD layer hudtrans, the screen layer uipara, then the damage flash, the hint panel and the
// transition veil above every screen), the toast and item cell templates, and the scene's UIManager
// over them.
// Scenes call Build from their scene builder; the pieces are public for scenes that assemble
// their own.
#include <functional>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "ui/framework/UIScreenEntry.h"
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"

namespace game {

class UIDamageScreen;
class UIManager;
class UITextInfo;

class UIManagerBuilder {
public:
    static constexpr float kReferenceWidth = 750;
    static constexpr float kReferenceHeight = 1334;

    // The canvas, layers and overlays, and the manager with this table and default screen.
    // configure runs before the manager wakes (its creation steps see what it sets).
    static UIManager* Build(UIType defaultuitype, std::vector<UIScreenEntry> uiobjs,
                            const std::function<void(UIManager&)>& configure = {});

    // A full-screen input block with a dimmer and a turning loading mark as its children.
    static engine::SceneObject* CreateVeil(engine::Transform& parent);
    // The toast: a dark bar with a centred white label.
    static UITemplate ToastTemplate();
    // The hint panel at the bottom centre: hidden below the screen, shown 260 units up.
    static UITextInfo* CreateHintPanel(engine::Transform& parent);
    // The full-screen flash with a red border picture.
    static UIDamageScreen* CreateDamageFlash(engine::Transform& parent);
};

}  // namespace game
