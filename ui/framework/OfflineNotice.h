#pragma once
// Whether the player came in on the device's own progress because the sign-in failed. The start
// scene is gone by the time the lobby stands, so the lobby is the one that tells the player, once.
namespace game {

class OfflineNotice {
public:
    static void Raise();
    static void Clear();
    // True once after Raise; the notice is then taken down.
    static bool Take();

private:
    static inline bool s_raised = false;
};

}  // namespace game
