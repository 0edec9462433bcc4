#pragma once
// The keys the game reads, held and changed this frame. The window's event pump feeds it; tests
// and headless drivers may feed it too. Main thread only.
namespace engine {

enum class Key { Up, Down, Left, Right, W, A, S, D, Space, Escape, Count };

class Keyboard {
public:
    // Held now.
    static bool GetKey(Key key);
    // Went down (up) since the frame began; a tap inside one frame reports both.
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // --- Feeding ---
    // A repeated press of a held key changes nothing.
    static void SetKey(Key key, bool pressed);
    // Forgets the previous frame's changes (the runner calls it before reading events).
    static void BeginFrame();
    // Every key up, no changes (tests).
    static void Reset();
};

}  // namespace engine
