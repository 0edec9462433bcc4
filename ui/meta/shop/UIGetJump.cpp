#include "ui/meta/shop/UIGetJump.h"

#include "data/record/Item.h"
#include "data/record/ItemGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/meta/shop/UIGetJumpItem.h"

namespace game {
namespace {

constexpr float kEntryStep = 120;

}  // namespace

void UIGetJump::SetInfo(const rec::Item& item) {
    const std::optional<ItemGroup> group = Item::GetItemGroup(item);
    if (group == ItemGroup::Gold) m_jumplist = goldjump;
    if (group == ItemGroup::EquipPlus || group == ItemGroup::WeaponPlus) m_jumplist = equipplusjump;
    engine::SceneObject* parent = content.Get();
    if (!parent || !itemmodel) return;
    float y = 0;
    for (JumpType type : m_jumplist) {
        engine::SceneObject* entry = itemmodel(&parent->transform());
        if (!entry) continue;
        entry->SetActive(true);
        auto* row = entry->GetComponent<UIGetJumpItem>();
        if (row) row->SetInfo(type);
        if (!entry->activeSelf()) continue;
        engine::RectTransform::Of(*entry).SetAnchoredPosition({0, y});
        y -= kEntryStep;
    }
}

}  // namespace game
