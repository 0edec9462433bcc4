#pragma once
// One talent cell of the talent page (and of the level-up result popup): its icon or lock, level,
// name and the badge of its chosen rune. A tap on a learned talent opens its detail popup.
#include "TalentDataConfig.pb.h"
#include "data/inventory/RedPointCell.h"
#include "data/inventory/RedPointItem.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class UITalentItem : public engine::Component, public RedPointCell {
public:
    static constexpr int kLevelText = 10500;
    static constexpr int kLockedText = 11017;
    static constexpr int kMaxText = 11024;

    // --- Set by the template ---
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::SceneObject> lockpic;   // shown over the icon while the talent is not learned
    engine::Ref<engine::Text> level, talentname;
    engine::Ref<engine::UIImage> runeicon;
    engine::Ref<engine::SceneObject> runebadge;  // the rune icon's parent
    engine::Ref<engine::RectTransform> redpointpos;

    // Shows the talent of the slot.
    void SetTalentItemInfo(int slot);
    void OnClickTalentItem();
    void SetRedPoint();
    // Runes the talent reached and that were never noticed become new (saved at each).
    void SetRuneRedPointState();

    int Slot() const { return m_slot; }
    const rec::TalentData* RedPointTalent() const override;

private:
    int m_slot = -1;
    engine::Ref<RedPointItem> m_redpointitem;
};

}  // namespace game
