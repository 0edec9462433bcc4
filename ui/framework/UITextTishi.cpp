/*
 * Plays a toast's whole life from one SetText call: the text is set, tweens hold the toast and
 * then move and fade it, and a task destroys it afterwards.
 */
#include "ui/framework/UITextTishi.h"

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

// A reference rather than a pointer crosses the wait, since something else may destroy the toast
// first.
engine::Task DestroyAfterRealSeconds(engine::Ref<engine::SceneObject> obj, float seconds) {
    co_await engine::WaitRealSeconds(seconds);
    if (engine::SceneObject* o = obj.Get()) engine::Destroy(o);
}

void FadeOut(engine::Graphic* g) {
    if (!g) return;
    engine::Ref<engine::Graphic> ref(g);
    engine::Tween::Fade(
        ref, [ref] { return ref->color(); }, [ref](engine::Color c) { ref->SetColor(c); }, 0,
        UITextTishi::kFadeSeconds)
        .SetDelay(UITextTishi::kHoldSeconds)
        .SetUpdate(true);
}

}  // namespace

void UITextTishi::SetText(const std::string& tishides) {
    engine::Text* label = tishitext.Get();
    if (label) label->SetText(tishides);
    engine::Tween::LocalMove(transform(), {0, kRise, 0}, kFadeSeconds)
        .SetRelative()
        .SetDelay(kHoldSeconds)
        .SetUpdate(true);
    FadeOut(label);
    engine::Graphic* bg = background.Get();
    if (!bg) bg = gameObject().GetComponent<engine::Graphic>();
    // The fallback above can find the label itself, and one graphic must not get two fades.
    if (bg != label) FadeOut(bg);
    engine::Tasks::Start(*this, DestroyAfterRealSeconds(engine::Ref<engine::SceneObject>(&gameObject()), kLifeSeconds));
}

}  // namespace game
