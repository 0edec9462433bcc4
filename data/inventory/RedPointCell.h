#pragma once
// What a screen cell offers the red-point checkers: the record it shows. A cell component
// implements the getter of its kind (talent, rune, equipment, dispatch or achievement cell) and
// leaves the rest null; a checker that finds no cell of its kind on the context answers for the
// whole page instead. Pointers are valid only during the check.
#include "DispatchTask.pb.h"
#include "Item.pb.h"
#include "TalentDataConfig.pb.h"
#include "TaskDataConfig.pb.h"

namespace game {

class RedPointCell {
public:
    virtual ~RedPointCell() = default;
    virtual const rec::TalentData* RedPointTalent() const { return nullptr; }
    virtual const rec::RuneData* RedPointRune() const { return nullptr; }
    virtual const rec::Item* RedPointEquip() const { return nullptr; }
    virtual const rec::DispatchTask* RedPointDispatchTask() const { return nullptr; }
    virtual const rec::AchievementData* RedPointAchievement() const { return nullptr; }
};

}  // namespace game
