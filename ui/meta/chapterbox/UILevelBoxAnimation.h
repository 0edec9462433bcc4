#pragma once
// The carousel's animations as a script of their own, for a template that animates a box panel
// without the carousel screen: the card animations, and the description hiding (with the reward
// list) and showing again (the reward list returns when it is done).
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/meta/chapterbox/LevelBoxAnimSettings.h"

namespace game {

class UILevelBoxAnimation : public engine::Component, public LevelBoxAnimSettings {
public:
    engine::Ref<engine::RectTransform> rewardcontent;
    float startmoveTime = 0;
    float moveTime = 0;

    void PlayTopHideAnimation(engine::RectTransform& top);
    void PlayTopShowAnimation(engine::RectTransform& top);
    void MoveEndCallBack();
};

}  // namespace game
