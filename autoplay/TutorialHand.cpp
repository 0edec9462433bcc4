#include "autoplay/TutorialHand.h"

#include "autoplay/ScreenButtons.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "ui/tutorial/TutorialSteps.h"
#include "ui/tutorial/UITutorial.h"

namespace game {

std::optional<TutorialHand::Pointed> TutorialHand::Find() {
    const UITutorial* overlay = TutorialSteps::Overlay();
    const engine::UIImage* hand = overlay ? overlay->hand.Get() : nullptr;
    if (!hand || !hand->enabled() || !hand->gameObject().activeInHierarchy()) return std::nullopt;
    engine::UISystem::Get().Layout();
    const engine::RectTransform& rt = hand->rectTransform();
    const engine::Canvas* canvas = rt.canvas();
    if (!canvas) return std::nullopt;
    // The hand's pivot is its fingertip.
    const engine::Vector2 point = canvas->CanvasToScreen(rt.LocalToCanvas().Apply({0, 0}));
    // A tap on the mask would dismiss the lesson's highlight rather than follow it.
    engine::SceneObject* hit = ScreenButtons::FrontAt(point);
    if (!hit || hit->transform().IsChildOf(overlay->transform())) return std::nullopt;
    // Named after what takes the press (a reel rather than the picture on it).
    const engine::SceneObject* taker = engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(hit);
    return Pointed{point, (taker ? taker : hit)->name()};
}

}  // namespace game
