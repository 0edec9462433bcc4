#pragma once
// The automatic player: a test tool that plays a run through the same input a person gives. Each
// frame, before the game updates, it looks at the game through its public state (the hero, the
// monsters, loot on the ground, the end point of a cleared map, the open screens), holds the
// movement keys that AutoSteer chooses, and taps screen buttons: the offers of a run's visitors
// (RunOffers), the first buff offered, the
// energy skill when the gauge is full, and the buttons that carry a run on (the resume offer's
// continue among them). While the tutorial's hand points at something it taps there instead,
// as a new player does under the tutorial's mask. At the finish or failure screen it reports the
// run's RunSummary and presses on to the lobby; there its LobbyPlayer spends what the runs brought,
// and then it starts the next run until it has played the runs it was asked for, and then ends
// the game; when the lobby has too little energy for the next run, it closes the energy shop the
// start opens and ends the game there, saying so. The tutorial level is reported too, but it is not one of the runs asked for.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoSteer.h"
#include "autoplay/LobbyPlayer.h"
#include "autoplay/MoveKeys.h"
#include "autoplay/RunOffers.h"
#include "autoplay/RunSummary.h"
#include "autoplay/StuckGuard.h"

namespace game {

class GameEntity;
class GameMain;

class AutoPlayer {
public:
    // Frames between two looks for buttons: screens open with a short animation, and a person
    // does not tap every frame either.
    static constexpr long kPressEveryFrames = 15;
    // Frames an end screen, and the lobby after the last run, are left to settle before the
    // automatic player acts on them.
    static constexpr long kFramesAfterEnd = 30;

    // Plays this many runs in a row (at least one).
    explicit AutoPlayer(int runs = 1);

    // Looks and acts for this frame; call before the frame's update.
    void RunFrame(long frame);
    // Whether every run asked for reached its finish or failure screen.
    bool Finished() const { return static_cast<int>(m_done.size()) >= m_runs; }
    // Whether the lobby asked to buy energy for the next run: the game then ends without it.
    bool OutOfEnergy() const { return m_outOfEnergy; }
    // The runs played to their end screen, in order.
    const std::vector<RunSummary>& Runs() const { return m_done; }
    // The run in play as it stands; wall time and memory as they are now.
    RunSummary Summary() const;

private:
    void Observe();
    void EndRun(RunSummary::Outcome outcome, long frame);
    void AfterRun(long frame, bool pressNow);
    void Steer();
    // This step's way to go, from what the hero sees now.
    engine::Vector2 Choose(GameMain& root, const GameEntity& hero);
    void PressButtons();
    void UseEnergySkill();
    // Closes the lobby's energy shop, opened when a start found too little energy, and ends the game.
    bool CloseEnergyShop(long frame);
    std::optional<RunSummary::Outcome> EndScreen() const;

    int m_runs;
    std::vector<RunSummary> m_done;
    RunSummary m_summary;
    MoveKeys m_keys;
    LobbyPlayer m_lobby;  // between runs, what the runs brought is spent before the next start
    StuckGuard m_stuck;
    AutoSteer::Situation m_situation;  // what Steer saw last
    engine::Vector2 m_choice;                  // the way chosen at the last look
    const GameEntity* m_choiceHero = nullptr;  // the hero it was chosen for
    std::optional<long> m_seenSteps;           // the logic step count at the last look
    RunOffers m_offers;
    std::optional<long> m_endFrame;   // when the run in hand reached its end screen
    std::optional<long> m_quitFrame;  // when the last run was back in the lobby
    // Where the run in hand began: its first frame with a hero, in logic steps and wall time.
    std::optional<long> m_startStep;
    std::chrono::steady_clock::time_point m_wallStart;
    bool m_outOfEnergy = false;
    std::string m_scene;     // the active scene, and frames seen in it
    long m_sceneFrames = 0;
};

}  // namespace game
