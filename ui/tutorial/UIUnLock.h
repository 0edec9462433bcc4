#pragma once
// The unlock announcement (UIType UIUnLock, pushed by the tutorial rules when the lobby starts):
// one entry per newly unlocked feature. Filling it stores each feature's unlock step at once, so
// a feature is announced once even when the popup is never closed. Closing it flies each entry's
// icon to where the feature now lives (UIUnLockAnimation).
#include <vector>

#include "data/record/UnLockType.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace game {

class UIUnLockItem;

class UIUnLock : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIUnLock;

    // --- Set by the template: one hidden entry per feature ---
    engine::Ref<UIUnLockItem> talentitem, equipitem, taskitem, shopitem, energyskillitem, hardmodeitem;

    // The announced features in the caller's order.
    std::vector<UnLockType> unlocklists;

    // Shows the entries and stores their unlock steps (saved).
    void SetUnLockInfo(const std::vector<UnLockType>& lists);
    // Opens the flight screen, starts one flight per announced feature and closes the popup.
    void CloseUI();

    // The entry of a feature; null for a value outside the enumeration.
    UIUnLockItem* Entry(UnLockType type) const;
};

}  // namespace game
