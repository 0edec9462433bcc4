#pragma once
// The timed sequence of the compose result (on the same screen as UIQualityUpSuccess): the three
// pieces shake and gather in the middle, then the success panel builds up row by row, or the
// failure panel fades its description in and offers the video retry. Times are game seconds.
#include <memory>
#include <optional>
#include <vector>

#include "Item.pb.h"
#include "core/GameSound.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UITemplate.h"

namespace game {

class UIItemBoxEquip;
class EquipQualityUpAction;
class UIQualityUpSuccess;

class UIQualityUpAnimation : public engine::Component {
public:
    // --- Template ---
    engine::Ref<engine::RectTransform> successcontent, failurecontent, animcontent, effpos;
    // Entries 0-2 hold the three merge cells; entry 3 is the centre they gather at.
    std::vector<engine::Ref<engine::RectTransform>> equiplistpos;
    UITemplate effobj;
    float playefftime = 1.5f;
    float startshaketime = 0.1f;
    float startmovetime = 1;
    float startshowtime = 0.6f;
    float eachshaketime = 0.01f;
    int shakecount = 60;
    engine::Vector2 hshakeextent{5, 5};
    engine::Vector2 vshakeextent{2, 2};
    GameSound::Clip startclip, endclip, failureclip, attclip;
    float onesoundtime = 0.1f;
    float twosoundtime = 0.5f;
    float upstarttime = 0.1f;
    float upmovetime = 0.4f;
    engine::Ease updoease = engine::Ease::InQuad;
    float boxstarttime = 0.1f;
    float boxmovetime = 0.4f;
    engine::Ease boxdoease = engine::Ease::InQuad;
    float startnametime = 0.6f;
    engine::Ref<engine::SceneObject> failuretext;
    engine::Ref<engine::Text> failuredestext;
    float startdestime = 0.4f;
    float destime = 0.5f;
    engine::Ease textdoease = engine::Ease::Linear;
    float failurebtnshowtime = 0.5f;
    engine::Ref<engine::SceneObject> successtext, oldnewrect, changerect;
    engine::Ref<engine::RectTransform> maxLevelchangerect, attchangerect, newattrect;
    float oneplaysound = 2.5f;
    float twoplaysound = 0.5f;
    float threeplaysound = 0.5f;
    float oldnewtime = 0.5f;
    float changetime = 0.5f;
    float maxlevelchangetime = 0.5f;
    float attchangetime = 0.5f;
    float newatttime = 0.5f;
    float successbtnshowtime = 0.5f;
    float bigtime = 0.5f;
    engine::Ease scaledoease = engine::Ease::Linear;

    // old: the main piece before the roll; the action's consumed pieces fill the other cells.
    void SetInfo(const rec::Item& old, std::shared_ptr<EquipQualityUpAction> action);
    // Back to the merge panel and the whole sequence again.
    void ResetInfo();
    // The closing buttons are up: the sequence has ended.
    bool finished() const;

    void Awake() override;

private:
    UIQualityUpSuccess* Board() const { return m_board.Get(); }
    bool Success() const;
    void StopAll();
    engine::Task Play();
    engine::Task PlayEff();
    engine::Task StartShake(engine::Ref<engine::RectTransform> rect);
    engine::Task PlayUpQualityMove();
    engine::Task PlayUpQualitySound();
    engine::Task PlaySuccess();
    engine::Task PlayAttChangeSound();
    engine::Task PlayFailure();
    engine::Task Grow(engine::Ref<engine::RectTransform> rect, float delaySeconds);

    std::vector<engine::Ref<UIItemBoxEquip>> m_itemboxlist;
    engine::Ref<UIQualityUpSuccess> m_board;
    std::shared_ptr<EquipQualityUpAction> m_elua;
    std::optional<rec::Item> m_oldequip;
    std::vector<engine::TaskHandle> m_running;
};

}  // namespace game
