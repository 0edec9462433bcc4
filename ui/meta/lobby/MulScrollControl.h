#pragma once
// Shares drags between an inner scroll list and the page scroller around it: a drag across the
// list's own direction goes to the enclosing scroll view (and to its page scroller's drag
// handlers), a drag along it moves the list.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class MulScrollControl : public engine::Component,
                         public engine::IDragHandler,
                         public engine::IBeginDragHandler,
                         public engine::IEndDragHandler {
public:
    engine::Ref<engine::ScrollRect> anotherScrollRect;  // unset: the nearest scroll view among the parents
    bool thisIsUpAndDown = true;
    engine::Ref<engine::ScrollRect> thisScrollRect;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Awake() override;

private:
    void EnableBoth();
};

}  // namespace game
