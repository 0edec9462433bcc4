/*
 * Slides the hint panel in with a single tween held in tw and snaps it back on hiding. Showing and
 * hiding both complete the running slide before placing the panel, since a live slide would move
 * it again.
 */
#include "ui/framework/UITextInfo.h"

#include "engine/object/SceneObject.h"
#include "engine/task/Tasks.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// Holds a Ref across the wait, so a panel destroyed meanwhile is skipped.
engine::Task HideAfter(engine::Ref<UITextInfo> panel, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (UITextInfo* p = panel.Get()) p->HideTextInfor();
}

}  // namespace

void UITextInfo::Awake() { PlaceAt(hidepos); }

void UITextInfo::PlaceAt(engine::Vector3 pos) { engine::RectTransform::Of(gameObject()).SetAnchoredPosition3D(pos); }

void UITextInfo::ShowTextInfor(std::shared_ptr<const engine::Image> iconpic, const std::string& inforstr) {
    gameObject().SetActive(true);
    tw.Complete();
    if (engine::UIImage* image = icon.Get()) image->SetSprite(iconpic ? iconpic : defaultpic);
    if (engine::Text* label = infor.Get()) label->SetText(inforstr);
    // The slide starts where its getter finds the panel; without this a repeated hint would start
    // at showpos and not move.
    PlaceAt(hidepos);
    engine::Ref<engine::RectTransform> rt(&engine::RectTransform::Of(gameObject()));
    tw = engine::Tween::To<engine::Vector3>(
             rt, [rt] { return rt->anchoredPosition3D(); },
             [rt](engine::Vector3 p) { rt->SetAnchoredPosition3D(p); }, showpos, kSlideSeconds)
             .SetEase(engine::Ease::InOutBack)
             .SetUpdate(true);
}

void UITextInfo::HideTextInfor() {
    tw.Complete();
    PlaceAt(hidepos);
}

// Each call starts its own wait and cancels no earlier one, so the first to end hides whichever
// hint is showing.
void UITextInfo::InvokeHide(float time) {
    engine::Tasks::Start(*this, HideAfter(engine::Ref<UITextInfo>(this), time));
}

}  // namespace game
