#pragma once
// The automatic player's visit to the lobby between two runs: it spends what the runs brought as a
// sensible player does, through the lobby's own buttons (taps sent down the real pointer path).
// A visit runs a fixed list of errands in order: claim the chapter boxes and the idle reward, claim
// the achievements, level the talents up and pick a rune, put on the best piece and level the
// worn pieces up, and once every normal chapter is cleared switch the level page to hard mode.
// An errand is a short list of taps; a tap whose button does not show up within a few beats is
// skipped, so a page still locked or a button gone costs only a moment. The result popups the
// taps open are closed on the way, and while a tutorial lesson runs the errands wait for it. The
// visit ends back on the level page, ready for its start.
#include <cstddef>
#include <string>

namespace game {

class LobbyPlayer {
public:
    // Beats a tap waits for its button before it is skipped.
    static constexpr int kPatience = 8;
    // Beats a running lesson may show no hand before the screen it left open is closed.
    static constexpr int kLessonPatience = 16;

    // A new visit: every errand is run again from the first.
    void Begin();
    // Looks and taps at one press beat; false once the visit's errands are all done.
    bool Step();
    bool Done() const;
    // The tutorial's hand was followed this beat: the lesson leads, and it has just moved on.
    void HandSeen();

private:
    // The next button to tap in the errand in hand, and the taps already made on it.
    void StepTap();
    void NextTap();
    void NextErrand();

    size_t m_errand = 0;
    size_t m_tap = 0;
    int m_taps = 0;
    int m_waited = 0;
    int m_unpointed = 0;  // beats of a running lesson without its hand
    bool m_started = false;
};

}  // namespace game
