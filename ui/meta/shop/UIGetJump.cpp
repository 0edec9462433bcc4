/*
 * Chooses a list of sources by item group and lays out pooled rows for it, where rows that hide
 * themselves take up no space.
 */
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
    // The pool is set up while it holds no rows; later calls resize it and reuse them.
    if (m_rows.Count() == 0) m_rows = RowPool(itemmodel, engine::Ref<engine::SceneObject>(parent));
    const auto& rows = m_rows.Resize(static_cast<int>(m_jumplist.size()));
    float y = 0;
    for (size_t i = 0; i < rows.size() && i < m_jumplist.size(); ++i) {
        engine::SceneObject* entry = rows[i].Get();
        if (!entry) continue;
        auto* row = entry->GetComponent<UIGetJumpItem>();
        if (row) row->SetInfo(m_jumplist[i]);
        // SetInfo hides locked sources, so y moves on only for visible rows: with the second of
        // three locked, the others sit at 0 and -120.
        if (!entry->activeSelf()) continue;
        engine::RectTransform::Of(*entry).SetAnchoredPosition({0, y});
        y -= kEntryStep;
    }
}

}  // namespace game
