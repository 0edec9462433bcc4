/*
 * Draws one talent slot as a locked or a learned cell and handles the tap on it. SetTalentItemInfo
 * has to come first, since it stores the slot that the tap, the red point and the rune check all
 * look up again. Level 0 means not learned: such a cell shows the lock, and a tap gives a hint
 * instead of the detail popup.
 */
#include "ui/meta/talent/UITalentItem.h"

#include "data/inventory/RedPointManager.h"
#include "data/talents/TalentDataConfig.h"
#include "data/texts/TextData.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/kit/MetaRedPoint.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/talent/RuneNotice.h"
#include "ui/meta/talent/UITalentInfo.h"

namespace game {

// Looked up from the slot at each call, so the answer follows the cell when it is given another
// slot.
const rec::TalentData* UITalentItem::RedPointTalent() const { return TalentDataConfig::GetIns().GetTalent(m_slot); }

// Both branches set the level text, icon, lock, name, name colour and badge, so a cell can be
// refilled from locked to learned or back with nothing left over.
void UITalentItem::SetTalentItemInfo(int slot) {
    m_slot = slot;
    TalentDataConfig& talents = TalentDataConfig::GetIns();
    const rec::TalentData* talent = talents.GetTalent(slot);
    const TextData& texts = TextData::GetIns();
    const int lv = talents.Level(slot);
    if (!talent || lv <= 0) {
        MetaWidgets::SetText(level, "");
        if (engine::UIImage* i = icon.Get()) i->SetEnabled(false);
        MetaWidgets::Show(lockpic, true);
        MetaWidgets::SetText(talentname, "   " + texts.GetText(kLockedText));
        // A soft colour rather than a dark one: the cell's ground is dark.
        if (engine::Text* t = talentname.Get()) t->SetColor(MetaWidgets::kSoftText);
        MetaWidgets::Show(runebadge, false);
        return;
    }
    // With a maxlevel of 10, level 9 shows the number and level 10 shows the max text.
    MetaWidgets::SetText(level, lv < talent->maxlevel()
                                    ? TextData::Fill(texts.GetText(kLevelText), {{"%s", std::to_string(lv)}})
                                    : texts.GetText(kMaxText));
    if (engine::UIImage* i = icon.Get()) {
        i->SetEnabled(true);
        i->SetSprite(UIIcons::Picture(talent->iconname()));
    }
    MetaWidgets::Show(lockpic, false);
    MetaWidgets::SetText(talentname, talents.TalentNameStr(slot));
    if (engine::Text* t = talentname.Get()) t->SetColor(MetaWidgets::kText);
    const rec::RuneData* rune = talents.ChosenRune(slot);
    MetaWidgets::Show(runebadge, rune != nullptr);
    // With no chosen rune the old sprite stays in place, unseen, because the badge hidden above is
    // the icon's parent.
    if (engine::UIImage* r = runeicon.Get(); r && rune) r->SetSprite(UIIcons::Picture(rune->iconname()));
}

void UITalentItem::OnClickTalentItem() {
    TalentDataConfig& talents = TalentDataConfig::GetIns();
    // The same level test that draws the lock, so an unlearned talent never opens the popup.
    if (talents.Level(m_slot) <= 0) {
        if (UIManager* ui = UIManager::Ins.Get()) ui->PushUITextTiShi(TextData::GetIns().GetText(kLockedText));
        return;
    }
    if (UITalentInfo* info = MetaWidgets::Open<UITalentInfo>(UIAddType::Push)) info->SetTalentInfo(m_slot);
}

void UITalentItem::SetRedPoint() {
    m_redpointitem = MetaRedPoint::Ensure(m_redpointitem, redpointpos, {RedPointType::TalenItem},
                                          engine::Ref<engine::SceneObject>(&gameObject()));
}

// Marks only runes that are reached and whose state is still 0, so one noticed earlier does not
// turn new again. At level 5, runes unlocking at 3 and 5 qualify and one unlocking at 8 is left
// alone.
void UITalentItem::SetRuneRedPointState() {
    TalentDataConfig& talents = TalentDataConfig::GetIns();
    const rec::TalentData* talent = talents.GetTalent(m_slot);
    if (!talent) return;
    for (const rec::RuneData& rune : talent->runedatas())
        if (rune.unlocklevel() <= talents.Level(m_slot) && TalentDataConfig::RuneRedPointState(rune) == 0)
            RuneNotice::Set(rune.indexid(), RuneNotice::kNew);
}

}  // namespace game
