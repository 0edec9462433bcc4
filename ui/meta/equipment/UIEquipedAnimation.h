#pragma once
// The equip feedback of the equipment page: a copy of the equipped piece flies from its backpack
// cell to its slot, then the page redraws its backpack and its slots and model. Waits and the
// flight run in the game's scaled time.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/UIItemBoxEquip.h"
#include "ui/framework/UITemplate.h"

namespace game {

class UIActorBoard;

class UIEquipedAnimation : public engine::Component {
public:
    // --- Set by the template (defaults given at creation) ---
    float starttime = 0.2f;
    float movetime = 0.8f;
    float endtime = 0.8f;
    engine::Ease doease = engine::Ease::InQuad;
    float backpackhidetime = 1;
    float edshowtime = 1;
    engine::Ref<engine::RectTransform> animationcontent;
    std::vector<engine::Ref<engine::RectTransform>> equipedlistpos;  // weapon, wing, head, chest, glove, foot
    std::shared_ptr<const engine::AudioClip> equipclip;
    engine::Ref<engine::ScrollRect> scroll;  // the page's own scroll view

    void PlayEquipedAnimation(engine::Ref<UIItemBoxEquip> equip);
    // The slot position a piece of the item type flies to.
    static int SlotIndex(int itemType);
    UIItemBoxEquip* flyingcopy() const { return m_item.Get(); }

    void Awake() override;

private:
    engine::Task PlayMove(int slot);
    engine::Task RefreshEquiped();
    engine::Task RefreshBackpack();
    // Where a rectangle's centre is, in animationcontent's local space.
    engine::Vector2 LocalCentre(const engine::RectTransform& rt) const;

    engine::Ref<UIActorBoard> m_actorboard;
    UITemplate m_itemmodel;
    engine::Ref<UIItemBoxEquip> m_item, m_startitem;
};

}  // namespace game
