/*
 * Plays the level-up effects as separate tasks with their own waits. PlayAnimation starts five of
 * them, and the shake and scale tasks start further ones for the single shakes and pulses. The
 * record must already hold the new level, because the text tasks take the old one as level - 1.
 * After a wait, references are read again, as the object may be gone by then.
 */
#include "ui/meta/equipment/UIEquipPlusAnimation.h"

#include <cmath>

#include "core/GameSound.h"
#include "data/record/DataRandom.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "ui/meta/equipment/UIEquipInfo.h"
#include "ui/meta/kit/MetaWidgets.h"

namespace game {

void UIEquipPlusAnimation::Awake() { m_uiequipinfo = gameObject().GetComponent<UIEquipInfo>(); }

void UIEquipPlusAnimation::PlayAnimation() {
    // On an inactive popup nothing starts, and the new texts written by LevelInfo stay.
    if (!gameObject().activeInHierarchy()) return;
    engine::Tasks::Start(*this, PlaySound());
    engine::Tasks::Start(*this, PlayShake());
    engine::Tasks::Start(*this, PlayScale());
    engine::Tasks::Start(*this, ChangeLevelText());
    engine::Tasks::Start(*this, ChangeAttText());
}

engine::Task UIEquipPlusAnimation::PlaySound() {
    co_await engine::WaitSeconds(oneplaysoundtime);
    if (clip) GameSound::GetIns().PlaySound(clip);
    co_await engine::WaitSeconds(twoplaysoundtime);
    if (clip) GameSound::GetIns().PlaySound(clip);
}

engine::Task UIEquipPlusAnimation::PlayShake() {
    co_await engine::WaitSeconds(oneshaketime);
    engine::Tasks::Start(*this, StartShake());
    // A shake takes the place it finds as its rest position, so the second must begin after the
    // first has ended. By default a shake lasts 6 x 0.03 = 0.18 seconds and the gap is 0.25.
    co_await engine::WaitSeconds(twoshaketime);
    engine::Tasks::Start(*this, StartShake());
}

engine::Task UIEquipPlusAnimation::PlayScale() {
    co_await engine::WaitSeconds(onestartbigchangetime);
    engine::Tasks::Start(*this, StartScale(equipbox));
    engine::Tasks::Start(*this, StartScale(leveltext));
    co_await engine::WaitSeconds(twostartbigchangetime);
    engine::Tasks::Start(*this, StartScale(baseatt));
}

engine::Task UIEquipPlusAnimation::ChangeLevelText() {
    UIEquipInfo* info = m_uiequipinfo.Get();
    const rec::Item* piece = info ? info->Piece() : nullptr;
    if (!piece) co_return;
    const int level = piece->equip().level();
    MetaWidgets::SetText(info->leveltext, info->LevelLine(level - 1));
    co_await engine::WaitSeconds(leveltextchangetime);
    if (UIEquipInfo* now = m_uiequipinfo.Get()) MetaWidgets::SetText(now->leveltext, now->LevelLine(level));
}

engine::Task UIEquipPlusAnimation::ChangeAttText() {
    UIEquipInfo* info = m_uiequipinfo.Get();
    const rec::Item* piece = info ? info->Piece() : nullptr;
    if (!piece || info->attrows().empty()) co_return;
    const int level = piece->equip().level();
    MetaWidgets::SetText(info->attrows()[0], info->BaseAttLine(level - 1));
    co_await engine::WaitSeconds(atttextchangetime);
    // The rows are tested again, since SetInfo may have emptied the list during the wait.
    if (UIEquipInfo* now = m_uiequipinfo.Get(); now && !now->attrows().empty())
        MetaWidgets::SetText(now->attrows()[0], now->BaseAttLine(level));
}

std::vector<engine::Vector2> UIEquipPlusAnimation::ShakePositions() const {
    std::vector<engine::Vector2> out;
    // A count of 6 gives 6 offsets, 2.5 gives 3, and 0 gives none. In each extent x is the reach
    // to the negative side and y the reach to the positive.
    for (int k = 1; static_cast<float>(k - 1) < shakecount; ++k)
        out.push_back({DataRandom::Value(-hshakeextent.x, hshakeextent.y), DataRandom::Value(-vshakeextent.x, vshakeextent.y)});
    return out;
}

engine::Task UIEquipPlusAnimation::StartShake() {
    engine::RectTransform* rect = shakerect.Get();
    if (!rect) co_return;
    const engine::Vector2 start = rect->anchoredPosition();
    engine::Ref<engine::RectTransform> ref = shakerect;
    for (engine::Vector2 offset : ShakePositions()) {
        // The offset is added to the rest position, not to the last one, so the shake cannot
        // drift.
        if (engine::RectTransform* r = ref.Get()) r->SetAnchoredPosition(start + offset);
        co_await engine::WaitSeconds(eachshaketime);
    }
    if (engine::RectTransform* r = ref.Get()) r->SetAnchoredPosition(start);
}

engine::Task UIEquipPlusAnimation::StartScale(engine::Ref<engine::RectTransform> rect) {
    engine::RectTransform* r = rect.Get();
    if (!r) co_return;
    engine::Tween::Scale(r->transform(), bigchangescale, bigchangetime);
    // Counted from the start of the growth: by default that ends at 0.12 and the shrinking runs
    // from 0.15 to 0.27 seconds.
    co_await engine::WaitSeconds(startbigresettime);
    if (engine::RectTransform* again = rect.Get()) engine::Tween::Scale(again->transform(), 1.0f, bigresettime);
}

}  // namespace game
