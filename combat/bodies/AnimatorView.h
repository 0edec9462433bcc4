#pragma once
// Drives an entity's animator from the game's own clock: per animator layer it keeps the state to
// show and a frame cursor, advances the cursor at 30 frames per second of scaled frame time, and
// in every rendered frame plays that state at the matching normalised time. Skills set a layer's
// state every logic step of their window; a state set in a step wins over a return to the
// default in the same step, unless the return is forced.
#include <string>
#include <vector>

#include "AnimatorViewData.pb.h"
#include "combat/actors/IAnimatorView.h"
#include "core/GameCom.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class AnimatorView : public GameCom, public IAnimatorView {
public:
    static constexpr float kFramesPerSecond = 30;
    static constexpr float kMaxNormalTime = 0.9999f;

    struct AnimData {
        bool hasSetAnim = false;
        std::string animname;
        float totolframe = 0;
        float currectframe = 0;
        float animscale = 1;
        // Where the cursor stands within one pass, in [0, 0.9999]; 0 for a length of 0 or less.
        float GetNormalTime() const;
        void UpdateFrame(float dl);
    };

    AnimatorView() : GameCom(GameComType::AnimatorView) {}

    // Finds the entity's animator and makes one layer entry per animator layer.
    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    // Marks every layer as not set in the coming step.
    void FixUpdate(float dt) override;
    // Plays every layer at its cursor; a layer set since the last frame starts anew at its cursor.
    void FrameUpdate(float dt) override;
    // Every layer back to its default.
    void GameComStop() override { SetToDefaultAnim(); }

    // Nothing for a layer outside the animator's layers.
    void SetAnimData(int layer, const std::string& animname, float totleframe, float currectframe, float scale);
    // Back to the layer's default, unless the layer was set in this step and replease is false.
    void SetToDefaultAnim(int layer, bool replease);
    void SetToDefaultAnim() override;
    void SetFloat(const std::string& name, float value) override;

    int LayerCount() const { return static_cast<int>(m_animDatas.size()); }
    const AnimData& Layer(int layer) const { return m_animDatas[layer]; }

private:
    void Default(int layer);
    void Play(int layer);

    engine::Ref<engine::Animator> m_anim;
    std::vector<AnimData> m_animDatas;
    std::vector<std::string> m_currectanims;  // per layer, the state last played; empty plays anew
    std::vector<std::string> m_defaultanims;
    std::vector<int> m_defaultframes;
};

}  // namespace game
