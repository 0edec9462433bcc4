/*
 * Shows one rune of a talent and passes taps on to the popup. SetRuneItemInfo must run first, as
 * it stores the rune and the popup that OnClickItem uses.
 */
#include "ui/meta/talent/UIRuneItem.h"

#include "data/inventory/RedPointManager.h"
#include "data/talents/TalentDataConfig.h"
#include "data/texts/TextData.h"
#include "ui/framework/UIIcons.h"
#include "ui/meta/kit/MetaRedPoint.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/talent/RuneNotice.h"
#include "ui/meta/talent/UITalentInfo.h"

namespace game {

void UIRuneItem::SetRuneItemInfo(int slot, int index, UITalentInfo& popup) {
    TalentDataConfig& talents = TalentDataConfig::GetIns();
    const rec::TalentData* talent = talents.GetTalent(slot);
    m_slot = slot;
    m_runeindex = index;
    m_uitalentinfo = &popup;
    // The index counts from 1 but the table from 0: index 1 reads entry 0. Index 0, an index past
    // the end or an unknown talent gives null, and the widgets then stay unchanged.
    m_runedata = talent && index >= 1 && index <= talent->runedatas_size() ? &talent->runedatas(index - 1) : nullptr;
    if (!m_runedata) return;
    MetaWidgets::SetText(runename, TalentDataConfig::RuneNameStr(*m_runedata));
    // Reaching the level itself is enough: a rune of level 5 is open at talent level 5 and locked
    // at 4.
    const bool reached = talents.Level(slot) >= m_runedata->unlocklevel();
    if (engine::UIImage* i = icon.Get()) {
        i->gameObject().SetActive(reached);
        i->SetSprite(UIIcons::Picture(m_runedata->iconname()));
    }
    if (engine::Text* t = unlockleveltext.Get()) {
        t->gameObject().SetActive(!reached);
        t->SetText(TextData::Fill(TextData::GetIns().GetText(kUnlockLevelText),
                                  {{"%s", std::to_string(m_runedata->unlocklevel())}}));
    }
}

void UIRuneItem::OnClickItem() {
    if (UITalentInfo* popup = m_uitalentinfo.Get()) popup->OnClickRuneItemCallBack(*this);
    // Only a new rune goes on, so tapping a locked or already seen one does not save the record
    // again.
    if (!m_runedata || TalentDataConfig::RuneRedPointState(*m_runedata) != RuneNotice::kNew) return;
    RuneNotice::Set(m_runedata->indexid(), RuneNotice::kSeen);
    // Comes after the state is written, so the refresh sees the rune as seen. Both the rune's
    // point and the talent cell's point depend on it.
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::RuneItem);
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::TalenItem);
}

void UIRuneItem::SetRedPoint() {
    m_redpointitem = MetaRedPoint::Ensure(m_redpointitem, redpointpos, {RedPointType::RuneItem},
                                          engine::Ref<engine::SceneObject>(&gameObject()));
}

}  // namespace game
