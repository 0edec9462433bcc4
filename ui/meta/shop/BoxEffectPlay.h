#pragma once
// On a chest model: the burst that comes out of the chest when it opens.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "ui/framework/UITemplate.h"

namespace game {

class BoxEffectPlay : public engine::Component {
public:
    static constexpr float kEffectRealSeconds = 2;

    engine::Ref<engine::SceneObject> effposition;  // parent of the effect
    UITemplate boxeff;                             // the effect
    float openSoundTime = 0;                       // real seconds before the effect

    // Waits openSoundTime of real time, then shows the effect for 2 s.
    void PlayOpenBoxEff();
    // An animation event hook; the effect needs nothing from it.
    void PlayEffect() {}

private:
    engine::Task OpenBoxEff();
};

}  // namespace game
