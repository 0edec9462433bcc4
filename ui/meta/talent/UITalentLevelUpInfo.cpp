/*
 * Shows the result of a talent level-up in timed steps. SetTalentLevelUpInfo writes all the texts
 * first and then starts Reveal, which hides the parts and brings back the name, the icon and the
 * values in turn. The talent must already be at its new level when this is called, because the old
 * value is read from the level below the current one.
 */
#include "ui/meta/talent/UITalentLevelUpInfo.h"

#include <cmath>

#include "data/talents/TalentDataConfig.h"
#include "data/texts/TextData.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/talent/UITalentItem.h"

namespace game {
namespace {

// Removes every occurrence, searching from the start again after each cut. The cut string must not
// be empty: it would be found at 0 each time, erase nothing and keep the loop running.
std::string Without(std::string text, const std::string& cut) {
    for (size_t at = text.find(cut); at != std::string::npos; at = text.find(cut)) text.erase(at, cut.size());
    return text;
}

void Show(const engine::Ref<engine::Text>& t, bool on) {
    if (engine::Text* label = t.Get()) label->gameObject().SetActive(on);
}

}  // namespace

std::string UITalentLevelUpInfo::ValueText(float value) {
    const float rounded = std::round(value * 10000) / 10000;  // 0.29 stays 29 %, not 28.99
    // The value alone decides the form: 0.05 reads as +5% and 1.5 as +150%, but 1 reads as +1.
    // Rounding to four decimals keeps two decimals of a percentage.
    if (rounded != std::floor(rounded)) return "+" + TalentDataConfig::FloatText(rounded * 100) + "%";
    return "+" + TalentDataConfig::FloatText(rounded);
}

void UITalentLevelUpInfo::SetTalentLevelUpInfo(int slot) {
    TalentDataConfig& talents = TalentDataConfig::GetIns();
    const rec::TalentData* talent = talents.GetTalent(slot);
    if (!talent) return;
    const int lv = talents.Level(slot);
    if (UITalentItem* cell = talentItem.Get()) cell->SetTalentItemInfo(slot);
    // The placeholder and the plus sign come out of the description because ValueText brings its
    // own plus and the number is shown separately or appended.
    std::string des = Without(Without(TextData::GetIns().GetText(talent->desid()), "%s"), "+");
    const std::string now = ValueText(talents.AttArrValue(slot, lv));
    // Level 1 has no earlier value to compare with, so its value joins the description and the old
    // and new labels stay empty.
    if (lv > 1) {
        MetaWidgets::SetText(newValue, now);
        MetaWidgets::SetText(oldValue, ValueText(talents.AttArrValue(slot, lv - 1)));
    } else {
        MetaWidgets::SetText(newValue, "");
        MetaWidgets::SetText(oldValue, "");
        des += now;
        MetaWidgets::Show(arrow, false);
    }
    MetaWidgets::SetText(desName, des);
    engine::Tasks::Start(*this, Reveal(lv));
}

// Each wait starts when the one before it ends, so the delays add up. With the default times the
// name appears at 0.5 s, the icon at 1 s and the description at 1.5 s. The popup can go away
// during any wait, so self is checked after each one before a member is touched.
engine::Task UITalentLevelUpInfo::Reveal(int newLevel) {
    engine::Ref<UITalentLevelUpInfo> self(this);
    UITalentItem* cell = talentItem.Get();
    engine::Ref<engine::Text> name = cell ? cell->talentname : engine::Ref<engine::Text>();
    engine::Ref<engine::SceneObject> cellobj = cell ? engine::Ref<engine::SceneObject>(&cell->gameObject()) : nullptr;
    Show(newValue, false);
    if (engine::Text* n = name.Get()) {
        n->gameObject().SetActive(false);
        // Lowered here by the same height that the later move adds, so the name ends where the
        // template put it.
        n->transform().SetLocalPosition(n->transform().localPosition() - engine::Vector3{0, nameMoveHeigh, 0});
    }
    MetaWidgets::Show(cellobj, false);
    Show(desName, false);
    Show(oldValue, false);
    MetaWidgets::Show(arrow, false);
    MetaWidgets::Show(rotateobj, false);
    MetaWidgets::Show(desobj, false);
    co_await engine::WaitRealSeconds(nameStarTime);
    if (!self) co_return;
    if (engine::Text* n = name.Get()) {
        n->gameObject().SetActive(true);
        engine::Tween::BlendableLocalMoveBy(n->transform(), {0, nameMoveHeigh, 0}, nameMoveTime);
    }
    co_await engine::WaitRealSeconds(itemIconStarTime);
    if (!self) co_return;
    if (engine::SceneObject* c = cellobj.Get()) {
        c->transform().SetLocalPosition(c->transform().localPosition() - engine::Vector3{0, iconMoveHeigh, 0});
        if (awakesound) GameSound::GetIns().PlaySound(awakesound);
        c->SetActive(true);
        // The rotating object appears only once the icon has finished rising. The callback checks
        // its own Ref, as the popup may be gone by then.
        engine::Tween::BlendableLocalMoveBy(c->transform(), {0, iconMoveHeigh, 0}, iconMoveTime).OnComplete([self] {
            if (UITalentLevelUpInfo* s = self.Get()) s->ShowRotateObj();
        });
    }
    co_await engine::WaitRealSeconds(desStarTime);
    if (!self) co_return;
    if (engine::SceneObject* d = desobj.Get()) {
        d->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        d->SetActive(true);
        Show(desName, true);
        // At level 1 these stay hidden, since the value is already part of the description.
        if (newLevel > 1) {
            Show(oldValue, true);
            MetaWidgets::Show(arrow, true);
            Show(newValue, true);
        }
        engine::Tween::Scale(d->transform(), desScaleRate, desScaleTime).SetEase(doease);
    }
    // Waits as long as the scale-up lasts so that the final scale follows it. With the defaults
    // the block goes from 0.5 to 1 and then to 1.2.
    co_await engine::WaitRealSeconds(desScaleTime);
    if (!self) co_return;
    if (engine::SceneObject* d = desobj.Get()) engine::Tween::Scale(d->transform(), backScaleRate, backScaleTime);
}

}  // namespace game
