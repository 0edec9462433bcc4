#pragma once
// Fits its rectangle to the screen's safe area, in the units of the screen manager's canvas (or
// of its parent without one). A safe area wider than 9:16 becomes a 9:16 column centred on the
// screen. The area is read when the widget is created and applied when it starts; nothing per
// frame.
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/UIDrawList.h"

namespace game {

class UISafeArea : public engine::Component {
public:
    static constexpr float kPortraitAspect = 9.0f / 16.0f;

    engine::UIRect screenArea;  // pixels
    engine::UIRect safeArea;    // pixels, origin bottom-left
    engine::Vector2 sizedelta;  // reference size in canvas units
    engine::Vector2 newsize;
    engine::Vector2 newpos;

    // A safe area wider than 9:16 as a centred 9:16 column of its height (its x offset dropped).
    static engine::UIRect ClampToPortrait(engine::UIRect safe);
    // The safe area mapped into a reference rectangle of size `reference`: size and lower-left corner.
    static void MapToCanvas(const engine::UIRect& screen, const engine::UIRect& safe, engine::Vector2 reference,
                            engine::Vector2& size, engine::Vector2& corner);

    void Awake() override;
    void Start() override;
};

}  // namespace game
