#pragma once
// Writes a rune's notice state into the loaded progress record (0 not reached, 1 newly reached,
// 2 seen) and saves it.
namespace game {

class RuneNotice {
public:
    static constexpr int kNew = 1;
    static constexpr int kSeen = 2;

    // Nothing before a sign-in.
    static void Set(int indexId, int state);
};

}  // namespace game
