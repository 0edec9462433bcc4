#pragma once
// The level-up feedback of the equipment info: two sounds, two shakes of the popup, scale pulses
// of the piece, the level line and the main attribute row, and the old level and value turning
// into the new ones. Every wait runs in the game's scaled time.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransform.h"

namespace game {

class UIEquipInfo;

class UIEquipPlusAnimation : public engine::Component {
public:
    // --- Set by the template ---
    std::shared_ptr<const engine::AudioClip> clip;
    float oneplaysoundtime = 0, twoplaysoundtime = 0.25f;
    engine::Ref<engine::RectTransform> shakerect;
    float eachshaketime = 0.03f;
    float shakecount = 6;
    engine::Vector2 hshakeextent{8, 8}, vshakeextent{6, 6};
    float oneshaketime = 0, twoshaketime = 0.25f;
    engine::Ref<engine::RectTransform> equipbox, leveltext;
    engine::Vector3 bigchangescale{1.25f, 1.25f, 1};
    float bigchangetime = 0.12f, startbigresettime = 0.15f, bigresettime = 0.12f;
    float onestartbigchangetime = 0, twostartbigchangetime = 0.2f;
    float leveltextchangetime = 0.3f, atttextchangetime = 0.4f;
    engine::Ref<engine::RectTransform> baseatt;  // set by the popup: its first attribute row

    void PlayAnimation();
    // The shake offsets of one shake: one per started position of shakecount, each within the
    // extents (x in [-h.x, h.y], y in [-v.x, v.y]).
    std::vector<engine::Vector2> ShakePositions() const;

    void Awake() override;

private:
    engine::Task PlaySound();
    engine::Task PlayShake();
    engine::Task PlayScale();
    engine::Task ChangeLevelText();
    engine::Task ChangeAttText();
    engine::Task StartShake();
    engine::Task StartScale(engine::Ref<engine::RectTransform> rect);

    engine::Ref<UIEquipInfo> m_uiequipinfo;
};

}  // namespace game
