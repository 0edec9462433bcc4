/*
 * Each of the four animations first puts its target at the starting scale and then has ScaleTo
 * start a delayed tween, so with the default settings the change begins after 0.1 s and ends at
 * 0.6 s.
 */
#include "ui/meta/chapterbox/LevelBoxAnimSettings.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

engine::Tween ScaleTo(engine::RectTransform& rt, engine::Vector3 to, float delay, float seconds, engine::Ease ease) {
    return engine::Tween::Scale(rt.gameObject().transform(), to, seconds).SetDelay(delay).SetEase(ease);
}

}  // namespace

void LevelBoxAnimSettings::PlaySmallAnimation(engine::RectTransform& card) const {
    // The jump happens at once, so the shrinking starts from choosebigscale even if an earlier
    // tween left the card in between.
    card.gameObject().transform().SetLocalScale(choosebigscale);
    ScaleTo(card, choosesmallscale, movesmallstarttime, movesmalltime, movesmalldoease);
}

void LevelBoxAnimSettings::PlayBigAnimation(engine::RectTransform& card) const {
    card.gameObject().transform().SetLocalScale(choosesmallscale);
    ScaleTo(card, choosebigscale, choosebigstarttime, choosebigtime, choosebigdoease);
}

void LevelBoxAnimSettings::PlayTopHide(engine::RectTransform& top) const {
    top.gameObject().transform().SetLocalScale({1, 1, 1});
    ScaleTo(top, {0, 0, 0}, tophidestarttime, tophidetime, hidedoease);
}

void LevelBoxAnimSettings::PlayTopShow(engine::RectTransform& top, std::function<void()> done) const {
    // The scale is zero through the delay too, so nothing shows until the tween begins.
    top.gameObject().transform().SetLocalScale({0, 0, 0});
    ScaleTo(top, {1, 1, 1}, topshowstarttime, topshowtime, showdoease).OnComplete(std::move(done));
}

}  // namespace game
