#pragma once
// A scripted player: input events read from a text file and sent on the frames it names, through
// the same paths the window feeds (the keyboard state and the pointer sink), so scripted play
// reaches the game exactly as a person's play does. One step a line:
//
//   frame N key down|up KEY         KEY: w a s d up down left right space escape
//   frame N click NAME              pointer down and up at the screen centre of the active
//                                   raycast target whose scene object is named NAME
//   frame N pointer down|move|up X Y   the mouse pointer at screen pixel (X, Y), origin top-left
//   frame N quit                    end the run after this frame
//   await scene NAME                the steps below wait until scene NAME is the active scene
//   await target NAME               the steps below wait until a target named NAME is on screen
//
// Frames count from 0, the first frame the game runs; after an await they count from the frame on
// which it was met, so a script need not guess how long sign-in, loading or a screen's opening
// take. Blank lines and lines starting with '#' are skipped. Steps of one frame run in the order
// written, before that frame's update.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/window/Keyboard.h"

namespace game {

class InputScript {
public:
    // Nothing, and the file name, line number and reason in error, when the text does not parse.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    // Sends every step due at this frame (and any skipped earlier one).
    void RunFrame(long frame);
    bool Done() const;

private:
    enum class Kind { KeyDown, KeyUp, Click, PointerDown, PointerMove, PointerUp, Quit };
    enum class Await { Start, Scene, Target };
    struct Step {
        long frame = 0;
        Kind kind = Kind::KeyDown;
        engine::Key key = engine::Key::Count;
        std::string name;
        engine::Vector2 point;
        int line = 0;
    };
    // The steps after one await, with frames counted from the frame it was met on.
    struct Section {
        Await await = Await::Start;
        std::string name;
        std::vector<Step> steps;  // by frame, in written order within a frame
        int line = 0;
    };
    void Send(const Step& step) const;
    bool Met(const Section& section) const;

    std::vector<Section> m_sections{Section{}};
    size_t m_section = 0;   // the section being played
    size_t m_next = 0;      // its next step
    long m_sectionStart = 0;
    bool m_waitLogged = false;
};

}  // namespace game
