#pragma once
// The lobby's lesson scripts, run for an AutoTutorialTrigger: the gun (equip a gun, level it, go
// to the level page), talent, rune, task (dispatch), compose, shop and enter-level lessons. Each
// opens under the veil, waits for its feature's announcement and for the lobby to be idle, then
// points at one element at a time and goes on when the player did the pointed thing. A target
// that is not there yet, or that the player cannot see and press, is waited for with the veil and
// the mask off, so the player is never kept under them with nothing to tap.
#include "engine/object/Ref.h"
#include "engine/task/Task.h"

namespace game {

class AutoTutorialTrigger;

class LobbyLessons {
public:
    using Trigger = engine::Ref<AutoTutorialTrigger>;

    // Hint texts.
    static constexpr int kHintPickGun = 12182;
    static constexpr int kHintWeaponSlot = 12183;
    static constexpr int kHintJobStarted = 17284;
    static constexpr int kHintJobDone = 17285;
    // How long the task lesson waits for the dispatch board to show a row.
    static constexpr float kTaskBoardSeconds = 5;

    static engine::Task EquipGun(Trigger self);
    static engine::Task TalentLevelUp(Trigger self);
    static engine::Task ChooseRune(Trigger self);
    static engine::Task Task(Trigger self);
    static engine::Task EquipCompose(Trigger self);
    static engine::Task Shop(Trigger self);
    static engine::Task EnterLevel(Trigger self);

    // Runs beside a lesson for as long as it does: the lit hole stays only over a target the player
    // can see and press. While the target is on another page or under a stacked screen the mask
    // is down (the lobby stays usable), and it comes back over the target once that can be
    // pressed again, unless the lesson has moved on meanwhile.
    static engine::Task KeepHoleOnTarget();
};

}  // namespace game
