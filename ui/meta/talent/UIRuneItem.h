#pragma once
// One rune cell of the talent detail popup: the rune's icon once the talent reached it, else the
// level it unlocks at, and its name. A tap selects it in the popup and marks a new rune as seen.
#include "TalentDataConfig.pb.h"
#include "data/inventory/RedPointCell.h"
#include "data/inventory/RedPointItem.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class UITalentInfo;

class UIRuneItem : public engine::Component, public RedPointCell {
public:
    static constexpr int kUnlockLevelText = 12002;

    // --- Set by the template ---
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::Text> unlockleveltext, runename;
    engine::Ref<engine::RectTransform> redpointpos;

    // Rune index (1-based) of the slot's talent, shown in popup.
    void SetRuneItemInfo(int slot, int index, UITalentInfo& popup);
    void OnClickItem();
    void SetRedPoint();

    const rec::RuneData* m_runedata = nullptr;  // points into the loaded talent table
    int m_runeindex = 0;
    const rec::RuneData* RedPointRune() const override { return m_runedata; }

private:
    int m_slot = -1;
    engine::Ref<UITalentInfo> m_uitalentinfo;
    engine::Ref<RedPointItem> m_redpointitem;
};

}  // namespace game
