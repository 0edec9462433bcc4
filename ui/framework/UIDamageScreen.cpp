/*
 * Restarts the picture's alpha pulse on each hit and hides the picture once the tween completes.
 */
#include "ui/framework/UIDamageScreen.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace game {

void UIDamageScreen::DamageScreen() {
    auto* image = gameObject().GetComponent<engine::Graphic>();
    if (!image) return;
    engine::Ref<engine::Graphic> ref(image);
    // Finishing the running flash switches the widget off; it is switched on again right after.
    engine::Tween::CompleteAll(ref);
    gameObject().SetActive(true);
    image->SetColor({1, 1, 1, 1});
    engine::Ref<UIDamageScreen> self(this);
    // At the defaults the five passes go 1 to 0.5, back to 1 and so on, ending at 0.5 after 5 x
    // 0.2 = 1 second. The switch-off then hides the half-faded picture.
    m_flash = engine::Tween::Fade(
                  ref, [ref] { return ref->color(); }, [ref](engine::Color c) { ref->SetColor(c); }, minfade, time)
                  .SetLoops(count, engine::LoopType::Yoyo)
                  .SetUpdate(true)
                  .OnComplete([self] {
                      if (UIDamageScreen* s = self.Get()) s->HideDamageSrceen();
                  });
}

void UIDamageScreen::HideDamageSrceen() { gameObject().SetActive(false); }

}  // namespace game
