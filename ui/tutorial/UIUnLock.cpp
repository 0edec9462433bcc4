/*
 * Announces newly unlocked features and hands their icons over to the flight screen. SetUnLockInfo
 * keeps the list, stores the unlock steps and shows the matching entries; CloseUI later walks the
 * same list, pairing each entry's icon with a lobby target from the flight table. SetUnLockInfo
 * therefore has to run before CloseUI, or there is nothing to fly.
 */
#include "ui/tutorial/UIUnLock.h"

#include <string>

#include "combat/actors/EnergyAttribute.h"
#include "core/GameMain.h"
#include "data/record/PrefileData.h"
#include "data/record/TutorialStep.h"
#include "data/texts/TextData.h"
#include "engine/log/Log.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/lobby/UILevelBoard.h"
#include "ui/meta/lobby/UIPageBtn.h"
#include "ui/tutorial/TutorialSteps.h"
#include "ui/tutorial/UITutorialSkillShow.h"
#include "ui/tutorial/UIUnLockAnimation.h"
#include "ui/tutorial/UIUnLockItem.h"

namespace game {
namespace {

// Where each feature's icon flies: a lobby page button's icon, or (page -1) the level page's
// normal-mode icon; and whether the landing is the mode icon's pulse.
struct Flight {
    int page;
    bool isskill;
};

// FlightOf uses the numeric value of UnLockType as the index here, so the rows must keep the
// enumeration's order. With six rows, values 0 to 5 find a row and others give null.
constexpr Flight kFlights[] = {
    {ScrollPage::Talent, false},    // Talent
    {ScrollPage::Equipment, false}, // Equip
    {ScrollPage::Tasks, false},     // Task
    {ScrollPage::Shop, false},      // Shop
    {ScrollPage::Equipment, true},  // Energy
    {-1, true},                     // HardMode
};

const Flight* FlightOf(UnLockType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(std::size(kFlights)) ? &kFlights[i] : nullptr;
}

// Gives null when a link on the way to the icon is absent; CloseUI then starts no flight for that
// feature.
engine::RectTransform* Target(const Flight& f) {
    if (f.page < 0) {
        ScrollPage* pages = TutorialSteps::LobbyPages();
        UILevelBoard* level = pages ? pages->uilevelboard() : nullptr;
        return level ? level->normalmodeicon.Get() : nullptr;
    }
    UIPageBtn* btn = TutorialSteps::PageButton(f.page);
    engine::UIImage* icon = btn ? btn->icon.Get() : nullptr;
    return icon ? &engine::RectTransform::Of(icon->gameObject()) : nullptr;
}

}  // namespace

UIUnLockItem* UIUnLock::Entry(UnLockType type) const {
    switch (type) {
        case UnLockType::Talent: return talentitem.Get();
        case UnLockType::Equip: return equipitem.Get();
        case UnLockType::Task: return taskitem.Get();
        case UnLockType::Shop: return shopitem.Get();
        case UnLockType::Energy: return energyskillitem.Get();
        case UnLockType::HardMode: return hardmodeitem.Get();
    }
    return nullptr;
}

void UIUnLock::SetUnLockInfo(const std::vector<UnLockType>& lists) {
    unlocklists = lists;
    PrefileData* record = PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr;
    std::string announced;
    for (UnLockType type : lists) {
        const TutorialStep step = UnLockStep(type);
        if (step == TutorialStep::Null) {
            engine::LogWarning("UIUnLock: unknown feature " + std::to_string(static_cast<int>(type)) + " is not announced");
            continue;
        }
        // Storing comes before the entry lookup, so a feature whose entry is not set in the
        // template still counts as announced.
        if (record) record->SetTutorialStepState(step, 1, true);
        announced += " " + TutorialStepName(step);
        UIUnLockItem* entry = Entry(type);
        if (!entry) continue;
        // The energy skill depends on the chosen hero, so its icon and name are filled in here;
        // with no skill found, the entry keeps its template look.
        if (type == UnLockType::Energy) {
            std::shared_ptr<const rec::EnergyAttributeData> skill = UITutorialSkillShow::HeroEnergySkill();
            if (skill) entry->SetInfo(EnergyAttribute::Icon(*skill), TextData::GetIns().GetText(skill->skillnameid()));
        }
        entry->gameObject().SetActive(true);
    }
    if (!announced.empty()) engine::Log("unlock: announced" + announced);
}

void UIUnLock::CloseUI() {
    // The flight screen must be pushed before the Top lookup below, which is how this method gets
    // hold of it.
    UIAddEvent add(UIType::UIUnLockAni, UIAddType::Push);
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(add);
    if (UIUnLockAnimation* ani = TutorialSteps::Top<UIUnLockAnimation>()) {
        for (UnLockType type : unlocklists) {
            const Flight* f = FlightOf(type);
            UIUnLockItem* entry = Entry(type);
            engine::UIImage* icon = entry ? entry->icon.Get() : nullptr;
            engine::RectTransform* target = f ? Target(*f) : nullptr;
            if (icon && target) ani->MoveIcon(*icon, target->transform().position(), f->isskill);
        }
        // This has to follow the loop: before it no flight has been counted yet, and the screen
        // would close at once.
        ani->CloseIfIdle();
    }
    OnUIClose();
}

}  // namespace game
