/*
 * Wraps the shared description animations so that the reward list is switched off before the
 * description shrinks and on again once it has grown back.
 */
#include "ui/meta/chapterbox/UILevelBoxAnimation.h"

#include "ui/meta/kit/MetaWidgets.h"

namespace game {

void UILevelBoxAnimation::PlayTopHideAnimation(engine::RectTransform& top) {
    if (engine::RectTransform* list = rewardcontent.Get()) list->gameObject().SetActive(false);
    PlayTopHide(top);
}

void UILevelBoxAnimation::PlayTopShowAnimation(engine::RectTransform& top) {
    // The tween may outlast this script, so its callback holds a reference that can turn up empty.
    engine::Ref<UILevelBoxAnimation> self(this);
    PlayTopShow(top, [self] {
        if (UILevelBoxAnimation* s = self.Get()) s->MoveEndCallBack();
    });
}

void UILevelBoxAnimation::MoveEndCallBack() {
    if (engine::RectTransform* list = rewardcontent.Get()) list->gameObject().SetActive(true);
}

}  // namespace game
