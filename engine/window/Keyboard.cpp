/*
 * Keeps three flags per key: held lasts until the key is released, while down and up mark changes
 * since the last BeginFrame. SetKey writes them and the getters read them.
 */
#include "engine/window/Keyboard.h"

#include <array>

namespace engine {

namespace {

struct KeyState {
    bool held = false, down = false, up = false;
};
std::array<KeyState, static_cast<int>(Key::Count)> g_keys{};

// Null for Key::Count or a value outside the enum; the getters then answer false and SetKey does
// nothing.
KeyState* Find(Key key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < static_cast<int>(g_keys.size()) ? &g_keys[i] : nullptr;
}

}  // namespace

bool Keyboard::GetKey(Key key) { return Find(key) && Find(key)->held; }
bool Keyboard::GetKeyDown(Key key) { return Find(key) && Find(key)->down; }
bool Keyboard::GetKeyUp(Key key) { return Find(key) && Find(key)->up; }

void Keyboard::SetKey(Key key, bool pressed) {
    KeyState* k = Find(key);
    if (!k || k->held == pressed) return;
    k->held = pressed;
    (pressed ? k->down : k->up) = true;
}

void Keyboard::BeginFrame() {
    for (KeyState& k : g_keys) k.down = k.up = false;
}

void Keyboard::Reset() { g_keys = {}; }

}  // namespace engine
