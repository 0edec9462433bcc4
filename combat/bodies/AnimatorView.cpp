/*
 * Turns animation requests into Play calls on an animator whose own speed is zero. The setters
 * write a layer's entry and clear the name last played there; FrameUpdate then sees a changed name
 * and starts the state at its cursor, or finds the same name and advances the cursor. FixUpdate
 * drops the hasSetAnim flags that an unforced return to default checks, so it has to run before a
 * logic step's setters. Init sizes both per-layer vectors together, so one bound serves both.
 */
#include "combat/bodies/AnimatorView.h"

#include <algorithm>
#include <cmath>

#include "ComData.pb.h"
#include "combat/base/CombatLog.h"
#include "core/GameEntity.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"

namespace game {

float AnimatorView::AnimData::GetNormalTime() const {
    if (totolframe <= 0) return 0;
    // fmod keeps the sign of the cursor: 45 of 30 frames gives 0.5, while -6 of 30 gives -0.2,
    // which the next line turns into 0.8.
    float t = std::fmod(currectframe, totolframe) / totolframe;
    if (t < 0) t += 1;  // a cursor set below 0 still lands within the pass
    // Adding 1 to a tiny negative value can round to exactly 1, so the upper bound is needed after
    // the wrap too.
    return std::clamp(t, 0.0f, kMaxNormalTime);
}

void AnimatorView::AnimData::UpdateFrame(float dl) {
    // A scale of 0 would stop time for ever; it counts as 1.
    const float scale = animscale > 0 ? animscale : 1;
    // The scale stretches the duration: 0.1 seconds at scale 2 adds 1.5 frames instead of 3.
    currectframe += dl * kFramesPerSecond / scale;
}

void AnimatorView::Init(GameEntity& gameEntity, const rec::ComData* cd) {
    const rec::AnimatorViewData data = cd && cd->has_animatorviewdata() ? cd->animatorviewdata() : rec::AnimatorViewData{};
    m_anim = gameEntity.gameObject().GetComponentInChildren<engine::Animator>();
    m_defaultanims.assign(data.defaulanims().begin(), data.defaulanims().end());
    m_defaultframes.assign(data.defaulanimframes().begin(), data.defaulanimframes().end());
    const int layers = m_anim ? m_anim->layerCount() : 0;
    // The animator runs on this component's clock, never on its own.
    if (engine::Animator* anim = m_anim.Get()) anim->SetSpeed(0);
    if (static_cast<int>(m_defaultanims.size()) < layers || static_cast<int>(m_defaultframes.size()) < layers)
        CombatLog::WarnOnce("animator view of " + gameObject().name() + " has fewer defaults than its " +
                            std::to_string(layers) + " layers; those layers have no default");
    m_animDatas.assign(layers, AnimData{});
    m_currectanims.assign(layers, std::string());
}

void AnimatorView::SetAnimData(int layer, const std::string& animname, float totleframe, float currectframe, float scale) {
    if (layer < 0 || layer >= LayerCount()) return;
    // Forgetting the last played name makes a repeated request for the same state start again at
    // the given cursor instead of running on.
    m_currectanims[layer].clear();
    AnimData& d = m_animDatas[layer];
    d.hasSetAnim = true;
    d.animname = animname;
    d.totolframe = totleframe;
    d.currectframe = currectframe;
    d.animscale = scale;
}

void AnimatorView::Default(int layer) {
    // Does no range check of its own, so callers must pass a valid layer. A layer beyond the
    // default lists gets an empty name and length 0, which Play skips.
    m_currectanims[layer].clear();
    AnimData& d = m_animDatas[layer];
    d.animname = layer < static_cast<int>(m_defaultanims.size()) ? m_defaultanims[layer] : std::string();
    d.totolframe = layer < static_cast<int>(m_defaultframes.size()) ? static_cast<float>(m_defaultframes[layer]) : 0;
    d.currectframe = 0;
    d.animscale = 1;
}

void AnimatorView::SetToDefaultAnim(int layer, bool replease) {
    if (layer < 0 || layer >= LayerCount()) return;
    if (m_animDatas[layer].hasSetAnim && !replease) return;
    Default(layer);
}

void AnimatorView::SetToDefaultAnim() {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        Default(layer);
        m_animDatas[layer].hasSetAnim = false;
    }
}

void AnimatorView::SetFloat(const std::string& name, float value) {
    if (engine::Animator* anim = m_anim.Get()) anim->SetFloat(name, value);
}

void AnimatorView::FixUpdate(float) {
    for (AnimData& d : m_animDatas) d.hasSetAnim = false;
}

void AnimatorView::Play(int layer) {
    engine::Animator* anim = m_anim.Get();
    const AnimData& d = m_animDatas[layer];
    // A layer nothing has named yet plays nothing.
    if (!anim || d.animname.empty()) return;
    anim->Play(d.animname, layer, d.GetNormalTime());
}

void AnimatorView::FrameUpdate(float dt) {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        AnimData& d = m_animDatas[layer];
        if (m_currectanims[layer] != d.animname) {
            // No time is added in this frame, so the first pose shown is the cursor exactly as it
            // was set.
            m_currectanims[layer] = d.animname;
        } else {
            d.UpdateFrame(dt);
        }
        Play(layer);
    }
}

}  // namespace game
