#pragma once
// The automatic player: a test tool that plays a run through the same input a person gives. Each
// frame, before the game updates, it looks at the game through its public state (the hero, the
// monsters, loot on the ground, the end point of a cleared map, the open screens), holds the
// movement keys that AutoSteer chooses, and taps screen buttons: the first buff offered, the
// energy skill when the gauge is full, and the buttons that carry a run on. It ends the run
// shortly after the finish or failure screen opens and reports a RunSummary.
#include <chrono>
#include <optional>

#include "autoplay/MoveKeys.h"
#include "autoplay/RunSummary.h"
#include "autoplay/StuckGuard.h"

namespace game {

class AutoPlayer {
public:
    // Frames between two looks for buttons: screens open with a short animation, and a person
    // does not tap every frame either.
    static constexpr long kPressEveryFrames = 15;
    // Frames the end screen stays before the run is ended, so that it settles.
    static constexpr long kFramesAfterEnd = 30;

    AutoPlayer();

    // Looks and acts for this frame; call before the frame's update.
    void RunFrame(long frame);
    // Whether the finish or failure screen was reached.
    bool Finished() const { return m_summary.outcome != RunSummary::Outcome::Unfinished; }
    // The summary as it stands (final once Finished); wall time counted up to now.
    RunSummary Summary() const;

private:
    void Observe();
    void Steer();
    void PressButtons();
    void UseEnergySkill();
    std::optional<RunSummary::Outcome> EndScreen() const;

    RunSummary m_summary;
    MoveKeys m_keys;
    StuckGuard m_stuck;
    std::optional<long> m_endFrame;
    std::chrono::steady_clock::time_point m_wallStart;
};

}  // namespace game
