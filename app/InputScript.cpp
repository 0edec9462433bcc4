/*
 * Reads a timed input script and plays it into the running game. Parse cuts the text into
 * sections, a new one at each await, and sorts the steps of a section by frame; Load does the same
 * for a file. RunFrame, meant to be called with a rising frame number, sends the due steps of the
 * current section and moves on when the next section's scene or target appears. Send passes keys
 * to the Keyboard state, pointer events to PointerInput and clicks to ScreenButtons. The position
 * held in m_section and m_next does not go back to the start, so a script object plays once.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

#include "autoplay/ScreenButtons.h"
#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/window/PointerInput.h"

namespace game {
namespace {

constexpr int kMousePointer = -1;  // the id the window gives the mouse

// Names must match exactly, in lower case. GameOptions::Usage lists the same ten, so a key added
// here belongs there too.
constexpr std::pair<const char*, engine::Key> kKeys[] = {
    {"w", engine::Key::W},       {"a", engine::Key::A},         {"s", engine::Key::S},
    {"d", engine::Key::D},       {"up", engine::Key::Up},       {"down", engine::Key::Down},
    {"left", engine::Key::Left}, {"right", engine::Key::Right}, {"space", engine::Key::Space},
    {"escape", engine::Key::Escape},
};

std::optional<engine::Key> KeyNamed(const std::string& name) {
    for (const auto& [n, key] : kKeys)
        if (name == n) return key;
    return std::nullopt;
}

template <class T>
bool Number(const std::string& s, T& out) {
    // Both tests are needed: "10px" reads as 10 without an error, but p stops short of the end.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty() || w[0][0] == '#') continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why + ": " + line;
            return std::nullopt;
        };
        if (w[0] == "await") {
            if (w.size() != 3 || (w[1] != "scene" && w[1] != "target")) return fail("expected 'await scene|target NAME'");
            // Later steps go into this new section through m_sections.back(). The list begins with
            // one Start section, so steps before the first await have a place as well.
            script.m_sections.push_back(Section{w[1] == "scene" ? Await::Scene : Await::Target, w[2], {}, number});
            continue;
        }
        Step step;
        step.line = number;
        // The size test must stand first, since w[1] and, further down, w[2] are read without
        // another check.
        if (w.size() < 3 || w[0] != "frame" || !Number(w[1], step.frame) || step.frame < 0)
            return fail("expected 'frame N' and a step");
        const std::string& what = w[2];
        if (what == "key" && w.size() == 5 && (w[3] == "down" || w[3] == "up")) {
            std::optional<engine::Key> key = KeyNamed(w[4]);
            if (!key) return fail("unknown key " + w[4]);
            step.kind = w[3] == "down" ? Kind::KeyDown : Kind::KeyUp;
            step.key = *key;
        } else if (what == "quit" && w.size() == 3) {
            step.kind = Kind::Quit;
        } else if (what == "click" && w.size() == 4) {
            step.kind = Kind::Click;
            step.name = w[3];
        } else if (what == "pointer" && w.size() == 6 && (w[3] == "down" || w[3] == "move" || w[3] == "up")) {
            if (!Number(w[4], step.point.x) || !Number(w[5], step.point.y)) return fail("bad pointer position");
            step.kind = w[3] == "down" ? Kind::PointerDown : w[3] == "up" ? Kind::PointerUp : Kind::PointerMove;
        } else {
            return fail("unknown step");
        }
        script.m_sections.back().steps.push_back(std::move(step));
    }
    // Lines may be written out of frame order, but RunFrame stops at the first step that is not
    // yet due, so it needs them sorted. A stable sort keeps a key down ahead of the key up written
    // after it for the same frame.
    for (Section& section : script.m_sections)
        std::stable_sort(section.steps.begin(), section.steps.end(),
                         [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<InputScript> script = Parse(text.str(), error);
    if (!script) error = path + ": " + error;
    return script;
}

// Example: the script is "frame 0 click Play", "await scene Level", "frame 10 key down w". The
// click goes out at frame 0; if Level is first seen active at frame 120, m_sectionStart becomes
// 120 and the key goes down at frame 130. The loop runs again once an await is met, so a step at
// frame 0 of the new section is sent in the same call.
void InputScript::RunFrame(long frame) {
    for (;;) {
        const std::vector<Step>& steps = m_sections[m_section].steps;
        for (; m_next < steps.size() && steps[m_next].frame + m_sectionStart <= frame; ++m_next) Send(steps[m_next]);
        // The next await is not looked at until the present section has sent its last step. In the
        // last section this return also keeps m_section a valid index.
        if (m_next < steps.size() || m_section + 1 >= m_sections.size()) return;
        const Section& waiting = m_sections[m_section + 1];
        if (!Met(waiting)) {
            if (!m_waitLogged) engine::Log("input script line " + std::to_string(waiting.line) + ": waiting for " + waiting.name);
            m_waitLogged = true;
            return;
        }
        engine::Log("input script: " + waiting.name + " is up");
        ++m_section;
        m_next = 0;
        m_sectionStart = frame;
        m_waitLogged = false;
    }
}

// A script that ends in an await is not done until that await is met, even with no steps after it.
bool InputScript::Done() const {
    return m_section + 1 >= m_sections.size() && m_next >= m_sections[m_section].steps.size();
}

bool InputScript::Met(const Section& section) const {
    switch (section.await) {
        case Await::Start: return true;
        case Await::Scene: return engine::SceneManager::Get().ActiveSceneName() == section.name;
        case Await::Target: return ScreenButtons::FindTarget(section.name).has_value();
    }
    return false;
}

void InputScript::Send(const Step& step) const {
    using engine::PointerEvent;
    switch (step.kind) {
        case Kind::KeyDown: engine::Keyboard::SetKey(step.key, true); break;
        case Kind::KeyUp: engine::Keyboard::SetKey(step.key, false); break;
        case Kind::PointerDown: engine::PointerInput::Send({PointerEvent::Down, step.point, kMousePointer}); break;
        case Kind::PointerMove: engine::PointerInput::Send({PointerEvent::Move, step.point, kMousePointer}); break;
        case Kind::PointerUp: engine::PointerInput::Send({PointerEvent::Up, step.point, kMousePointer}); break;
        // This is a request and does not stop the script: steps still due at this frame are sent
        // after it.
        case Kind::Quit:
            engine::Log("input script: quit");
            engine::Platform::RequestQuit();
            break;
        // A missed click is logged and passed over without a second try, so a target that may
        // appear late needs an await before its click.
        case Kind::Click:
            if (ScreenButtons::Click(step.name)) {
                engine::Log("input script: clicked " + step.name);
            } else {
                engine::LogWarning("input script line " + std::to_string(step.line) + ": no active target named " +
                                   step.name + " on screen; nothing clicked");
            }
            break;
    }
}

}  // namespace game
